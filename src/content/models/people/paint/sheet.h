#pragma once

#include "content/art/painter.h"
#include "content/models/people/layout.h"
#include "content/models/people/look.h"

namespace kerb::figure {

/// Paints one region of a person's picture in that region's own millimetres, with y up.
/// Only one sheet of a picture can be in use at a time.
class Sheet {
public:
    using Points = std::vector<Vec2>;

    /// `picture` is a square of `pixels`.
    Sheet(Painter& picture, float pixels, const Region& part);

    Sheet& Use(Brush brush);
    Sheet& Fill(Color color) { return Band(region.bottom, region.top, color); }
    /// All the way round, between two heights.
    Sheet& Band(float low, float high, Color color);
    /// Between two heights, from `fromColor` to `toColor`.
    Sheet& Fade(float from, Color fromColor, float to, Color toColor);
    Sheet& Box(Vec2 low, Vec2 high, Color color, float cornerRadius = 0);
    Sheet& Oval(Vec2 center, Vec2 radii, Color color);
    Sheet& Glow(Vec2 center, Vec2 radii, Color color);
    Sheet& Line(const Points& points, float thickness, Color color);
    Sheet& Shape(const Points& corners, Color color);
    Sheet& Shape(const Points& corners, std::function<Color(Vec2 point)> colorAt);
    /// A shape on the middle line, given by its half from that line and back to it.
    Sheet& Centered(Points half, Color color);
    Sheet& Icon(std::string_view name, Vec2 center, float size, Color color);
    /// Prints on what is painted already.
    Sheet& Print(Pattern pattern, Color color, float upTo = 2000);

private:
    Vec2 At(Vec2 point) const { return {point.x + region.Margin(), region.top - point.y}; }
    Points At(Points points) const;

    Painter& painter;
    Region region;
};

/// A smooth curve through `points`.
Sheet::Points Smooth(const Sheet::Points& points);

/// A square picture of one person, or of one layer of it.
struct Portrait {
    Painter& painter;
    float pixels;

    /// How to let the skin show again: a layer is erased, and a whole look painted over with this colour.
    Brush uncover = Brush::Erase;
    Color bare = kWhite;

    Sheet On(const Region& region) const { return {painter, pixels, region}; }
};

// The layers, in the order they lie on each other. All but the skin leave the rest of the picture clear.
void PaintSkin(const Portrait& portrait, const Face& face, Sex sex);
void PaintTop(const Portrait& portrait, const Top& top, Sex sex);
void PaintBottom(const Portrait& portrait, const Bottom& bottom);
void PaintShoes(const Portrait& portrait, const Shoes& shoes);
void PaintHair(const Portrait& portrait, const Hair& hair);
void PaintBeard(const Portrait& portrait, const Beard& beard);

void PaintLook(const Portrait& portrait, const Look& look);

/// `grid` × `grid` portraits of `cellPixels` each, numbered row by row from the top left.
TexturePtr PortraitAtlas(int grid, int cellPixels, std::function<void(const Portrait&, size_t cell)> paint);

}  // namespace kerb::figure
