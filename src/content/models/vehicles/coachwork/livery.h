// A vehicle's one picture: five views of its body, its lenses and its plate. Its alpha holds the gloss.
#pragma once

#include <functional>
#include <string_view>

#include "content/models/vehicles/coachwork/body_skin.h"
#include "platform/render/material.h"

namespace kerb {

class Painter;

/// The parts of the picture that are not views of the body.
enum class LiveryCell { HeadLens, TailLens, ClearLens, BrokenLens, RoofSign, Plate };

Rect UvCellOf(LiveryCell cell);
/// A white texel with that sheen.
Vec2 UvOfSheen(Sheen sheen);
/// Where a point of a body of these bounds lies in the picture.
Vec2 UvOnBody(const Bounds& body, BodyView view, Vec3 position);
/// `color` with the alpha that gives it that sheen.
Color WithSheen(Color color, Sheen sheen);

/// Paints on a vehicle in its own units, in the axes of the present view.
class Livery {
public:
    Livery(Painter& target, int pixels, const Bounds& bodyBounds)
        : painter(target), size(pixels), body(bodyBounds) {}

    Livery& On(BodyView newView);
    Livery& OnSides(const std::function<void()>& paint);
    /// Both sides and both ends.
    Livery& AllAround(const std::function<void()>& paint);
    /// Holds for what follows; it begins as Sheen::Paint.
    Livery& Use(Sheen newSheen);

    Livery& Box(Interval x, Interval y, Color color, float rounding = 0);
    /// From edge to edge of the view.
    Livery& Band(Interval y, Color color) { return Box({-20, 20}, y, color); }
    Livery& Checkers(Interval x, Interval y, int rows, Color color);
    Livery& Disc(Vec2 center, float radius, Color color);
    Livery& Shape(const Outline& outline, Color color);
    Livery& Line(const Outline& points, float thickness, Color color);
    Livery& Loop(Outline outline, float thickness, Color color);
    /// Reads the right way round in every view; `height` is that of its capitals.
    Livery& Text(std::string_view text, Vec2 center, float height, Color color);
    Livery& Icon(std::string_view name, Vec2 center, float height, Color color);
    /// A dark pane in its surround.
    Livery& Window(const Outline& corners, Color surround, float rounding = 0.1f);

private:
    Vec2 ToPixels(Vec2 point) const;
    float ToPixels(float length) const;
    Outline ToPixels(Outline outline) const;

    Painter& painter;
    int size;
    Bounds body;
    BodyView view = BodyView::Right;
    Sheen sheen = Sheen::Paint;
};

/// The material of a body, painted when first seen at `pixels` a side.
MaterialPtr MakeBodyMaterial(const VehicleDesign& design, int pixels);

}  // namespace kerb
