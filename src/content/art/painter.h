// The painting kit: smooth-edged shapes, gradients and lettering, painted into a picture, with the noise
// of noise.h for blotches and grit.
//
//     const TexturePtr sign = PaintTexture(256, 64, [](Painter& p) {
//         p.Fill(kBlack).Frame({4, 4, 248, 56}, 3, kWhite, 10).Text("TAXI", {128, 32}, 40, Rgb(0xFFC629));
//     });
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "content/art/noise.h"
#include "platform/math/color.h"
#include "platform/render/texture.h"
#include "platform/ui/font.h"

namespace kerb {

/// What a shape is filled with: a plain colour, or a colour for each point.
struct Paint {
    Paint(Color plain) : color(plain) {}
    explicit Paint(std::function<Color(Vec2 point)> colorAt) : shade(std::move(colorAt)) {}

    Color color;
    std::function<Color(Vec2)> shade;
};

Paint LinearGradient(Vec2 from, Color fromColor, Vec2 to, Color toColor);
Paint RadialGradient(Vec2 center, float radius, Color inner, Color outer);

/// How new paint meets what is there.
enum class Brush {
    Over,
    Multiply,  ///< darkens; alpha stays
    Tint,      ///< as Over, but alpha stays: paints only on what is already there
    Replace,   ///< takes the paint's colour and alpha as they are, for masks kept in alpha
    Erase,     ///< removes as much as the paint's alpha
};

/// Points count from the top left, in pixels unless Within() says otherwise. Angles run clockwise from up.
class Painter {
public:
    Painter(int pixelsWide, int pixelsHigh, Color background = kClear);

    /// From now on paints only inside `pixels`, which then runs from (0, 0) to `units`: a cell of an atlas.
    /// Without `units` it stays in pixels.
    Painter& Within(Rect pixels, Vec2 units = {0, 0});
    /// Back to the whole picture.
    Painter& Whole(Vec2 units = {0, 0});
    Painter& Use(Brush newBrush);
    /// While on, a shape that leaves the area at one edge comes back in at the other, so the picture tiles.
    Painter& Tiling(bool on = true);

    Painter& Fill(const Paint& paint);
    Painter& Box(Rect box, const Paint& paint, float cornerRadius = 0);
    /// An outline on the inside of `box`.
    Painter& Frame(Rect box, float thickness, const Paint& paint, float cornerRadius = 0);
    /// A box whose edge fades over `blur` to either side: a shadow or a glow.
    Painter& SoftBox(Rect box, float blur, const Paint& paint, float cornerRadius = 0);
    Painter& Disc(Vec2 center, float radius, const Paint& paint);
    Painter& Ellipse(Vec2 center, Vec2 radii, const Paint& paint);
    /// Full at the centre, fading smoothly to nothing at the rim.
    Painter& Glow(Vec2 center, Vec2 radii, const Paint& paint);
    /// `radius` runs to the middle of the stroke.
    Painter& Ring(Vec2 center, float radius, float thickness, const Paint& paint);
    Painter& Arc(Vec2 center, float radius, float thickness, float fromAngle, float toAngle,
                 const Paint& paint);
    /// Lines have round ends and joints.
    Painter& Line(Vec2 from, Vec2 to, float thickness, const Paint& paint);
    Painter& Polyline(const std::vector<Vec2>& points, float thickness, const Paint& paint);
    /// A line that leaves `from` toward `bend` and comes into `to` from there.
    Painter& Curve(Vec2 from, Vec2 bend, Vec2 to, float thickness, const Paint& paint);
    /// Any outline that does not cross itself.
    Painter& Polygon(const std::vector<Vec2>& corners, const Paint& paint);

    /// One line of text whose capitals are centred on `at` in height. They are about 0.73 of `size` tall.
    Painter& Text(std::string_view text, Vec2 at, float size, const Paint& paint, Font font = Font::Bold,
                  Align align = Align::Center);
    /// The largest centred text that fits into `box`.
    Painter& FitText(std::string_view text, Rect box, const Paint& paint, Font font = Font::Bold);
    /// A Material Icons symbol such as "local_taxi", in a square of `size`.
    Painter& Icon(std::string_view name, Vec2 center, float size, const Paint& paint);
    /// Another picture, stretched over `box`.
    Painter& Picture(const Bitmap& picture, Rect box, Color tint = kWhite);

    /// Lightens and darkens the area by up to `amount` (0.1 is plain to see), in blotches that tile.
    Painter& Mottle(float amount, int cells, int octaves = 3, uint32_t seed = 0);
    /// The same for each pixel by itself: the grit of asphalt or plaster.
    Painter& Grain(float amount, uint32_t seed = 0);

    /// Clear pixels take on the colour beside them, so that filtering leaves no dark fringe.
    Bitmap Finish() const;

private:
    /// A range of whole pixels; the right and bottom edges are excluded.
    struct Span {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    Vec2 ToPixels(Vec2 point) const { return origin + point * scale; }
    float ToPixels(float length) const { return length * std::min(scale.x, scale.y); }
    std::vector<Vec2> ToPixels(std::vector<Vec2> points) const;
    template <class Coverage>
    Painter& Cover(Vec2 low, Vec2 high, const Paint& paint, Coverage coverageAt);
    template <class Factor>
    Painter& Relight(Factor factorAt);
    Painter& Stamp(const GlyphImage& glyph, Vec2 pen, const Paint& paint);
    void Deposit(Color& pixel, Color paint, float coverage) const;

    int width;
    int height;
    std::vector<Color> pixels;
    Span area;
    Vec2 origin{0, 0};
    Vec2 scale{1, 1};
    Brush brush = Brush::Over;
    bool wraps = false;
};

/// A texture that `paint` paints, on a clear ground, when it is first needed.
TexturePtr PaintTexture(int width, int height, std::function<void(Painter&)> paint, Sampling sampling = {});
/// The same for a picture that does not repeat, such as one for the interface.
TexturePtr PaintPicture(int width, int height, std::function<void(Painter&)> paint);

}  // namespace kerb
