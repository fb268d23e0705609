/*
 * Turns drawing calls in a region's millimetres, with y up, into calls on a painter whose y runs
 * down, and stacks the layers of a person's look. A sheet keeps no pixels: it aims the shared
 * painter at its region, and each call converts its points and returns the sheet for chaining.
 * Brush and window therefore live in the painter, and making another sheet changes both. PaintLook
 * lays skin, clothes and hair straight onto one picture but brings in the beard as a separate one.
 * PortraitAtlas runs such a painting function once for each cell it is asked for, with a fresh
 * painter.
 */
#include "content/models/people/paint/sheet.h"

#include "content/models/kit/outline.h"

namespace kerb::figure {
namespace {

/// How much of the pattern's colour lies at a point.
float Ink(Pattern pattern, Vec2 p) {
    // Soft-edged bars centred on the multiples of `period`, found from the distance to the nearest
    // one. Stripes have full ink up to 9 from a centre and none beyond 13: at y = 60 the nearest
    // centre is 52, 8 away, so the ink is 1.
    const auto bar = [](float at, float period, float width) {
        return SmoothStep(width / 2 + 2, width / 2 - 2,
                          std::abs(Repeat(at + period / 2, period) - period / 2));
    };
    // From the nearest of a staggered grid of spots.
    const auto fromSpot = [p](float period) {
        // Odd rows shift by half a period. With a period of 56, the row centred on y = 28 has
        // spots at x = 0 and 56, and the next, at y = 84, has them at 28 and 84. A spot must stay
        // within half a period of its centre, or its cell's edge cuts it off.
        const float stagger = Repeat(std::floor(p.y / period), 2) * period / 2;
        return Vec2(Repeat(p.x + stagger + period / 2, period), Repeat(p.y, period)) - period / 2;
    };
    switch (pattern) {
        case Pattern::Stripes: return bar(p.y, 52, 22);
        case Pattern::Pinstripes: return 0.5f * bar(p.x, 30, 5);
        case Pattern::Plaid:
            return 0.42f * (bar(p.x + 45, 90, 42) + bar(p.y, 90, 42)) +
                   0.15f * (bar(p.x, 90, 5) + bar(p.y + 45, 90, 5));
        case Pattern::Dots: return SmoothStep(13, 9, Length(fromSpot(56)));
        case Pattern::Flowers: {
            // Five petals make the radius swing between 15 and 33, with one petal pointing up. The
            // second factor leaves a hole in the middle.
            const Vec2 d = fromSpot(96);
            const float petal = 24 + 9 * std::cos(5 * std::atan2(d.x, d.y));
            return SmoothStep(petal + 2, petal - 2, Length(d)) * SmoothStep(5, 9, Length(d));
        }
        // The long period leaves a single band in reach: the neighbours of the one at 1300 lie at
        // -700 and 3300.
        case Pattern::Band: return bar(p.y - 1300, 2000, 84);
        case Pattern::Camouflage: {
            // Each seed gives its own blots. Taking the larger value below, not the sum, keeps the
            // ink at 1 or less where they overlap.
            const auto blot = [p](uint32_t seed) {
                return SmoothStep(0.53f, 0.56f, TileNoise(p / 1000.0f, 14, 2, seed));
            };
            return std::max(blot(1), 0.5f * blot(2));
        }
        case Pattern::Chequer:
            // The difference works as an exclusive or: ink lies where a column or a row is set,
            // but not both. Inside the band from 1254 to 1326 that makes two rows of squares 36
            // wide, parted at 1290.
            return bar(p.y - 1290, 2000, 72) * std::abs(bar(p.x, 72, 36) - bar(p.y - 1308, 72, 36));
        default: return 0;
    }
}

}  // namespace

// `area` is in fractions of the picture, so `pixels` scales it. The second argument gives that
// window its size in millimetres, margins included. Setting the brush keeps an Erase left by an
// earlier sheet from carrying over.
Sheet::Sheet(Painter& picture, float pixels, const Region& part) : painter(picture), region(part) {
    const Rect& area = region.area;
    painter.Use(Brush::Over)
        .Within({area.x * pixels, area.y * pixels, area.width * pixels, area.height * pixels},
                {region.width + 2 * region.Margin(), region.top - region.bottom});
}

Sheet& Sheet::Use(Brush brush) {
    painter.Use(brush);
    return *this;
}

Sheet& Sheet::Band(float low, float high, Color color) {
    return Box({-region.width, low}, {2 * region.width, high}, color);
}

Sheet& Sheet::Fade(float from, Color fromColor, float to, Color toColor) {
    // The painter wants the upper edge, so the greater height is used and `from` may lie above or
    // below `to`. The gradient still runs from the one to the other.
    painter.Box({0, region.top - std::max(from, to), 2 * region.width, std::abs(to - from)},
                LinearGradient(At({0, from}), fromColor, At({0, to}), toColor));
    return *this;
}

Sheet& Sheet::Box(Vec2 low, Vec2 high, Color color, float cornerRadius) {
    // With y turned over, the upper left corner is made of the low x and the high y.
    const Vec2 corner = At(Vec2(low.x, high.y));
    painter.Box({corner.x, corner.y, high.x - low.x, high.y - low.y}, color, cornerRadius);
    return *this;
}

Sheet& Sheet::Oval(Vec2 center, Vec2 radii, Color color) {
    painter.Ellipse(At(center), radii, color);
    return *this;
}

Sheet& Sheet::Glow(Vec2 center, Vec2 radii, Color color) {
    painter.Glow(At(center), radii, color);
    return *this;
}

Sheet& Sheet::Line(const Points& points, float thickness, Color color) {
    painter.Polyline(At(points), thickness, color);
    return *this;
}

Sheet& Sheet::Shape(const Points& corners, Color color) {
    painter.Polygon(At(corners), color);
    return *this;
}

Sheet& Sheet::Shape(const Points& corners, std::function<Color(Vec2)> colorAt) {
    // Undoes At(), so colorAt sees the same coordinates as the corners. It is held by reference
    // and must not be called after this returns.
    painter.Polygon(At(corners), Paint([&](Vec2 p) {
                        return colorAt({p.x - region.Margin(), region.top - p.y});
                    }));
    return *this;
}

Sheet& Sheet::Centered(Points half, Color color) {
    // Mirrors the points in reverse, without the first and last, which lie on the middle line and
    // would be doubled. {0, -93}, {10, -93}, {5, -110}, {0, -113} gains {-5, -110} and {-10, -93}.
    // At least two points are needed, or the unsigned index wraps.
    for (size_t i = half.size() - 2; i > 0; --i) half.push_back({-half[i].x, half[i].y});
    return Shape(half, color);
}

Sheet& Sheet::Icon(std::string_view name, Vec2 center, float size, Color color) {
    painter.Icon(name, At(center), size, color);
    return *this;
}

Sheet& Sheet::Print(Pattern pattern, Color color, float upTo) {
    if (pattern == Pattern::Plain) return *this;
    // Heights above `upTo` stay unprinted. The brush goes back to Over afterwards, whatever it was
    // before.
    painter.Use(Brush::Tint)
        .Box({0, std::max(0.0f, region.top - upTo), 2 * region.width, region.top - region.bottom},
             Paint([&](Vec2 p) {
                 return color.WithAlpha(Clamp01(Ink(pattern, {p.x - region.Margin(), region.top - p.y})));
             }))
        .Use(Brush::Over);
    return *this;
}

Sheet::Points Sheet::At(Points points) const {
    for (Vec2& point : points) point = At(point);
    return points;
}

Sheet::Points Smooth(const Sheet::Points& points) {
    Sheet::Points curve;
    // The spline yields Vec3 points; their z is dropped here.
    for (const Vec3& point : SplineThrough(AcrossZ(points, kZero), 4)) curve.emplace_back(point);
    return curve;
}

void PaintLook(const Portrait& portrait, const Look& look) {
    // Layers that want bare skin back paint its colour here, because erasing would make a hole in
    // the finished skin.
    const Portrait onSkin{portrait.painter, portrait.pixels, Brush::Over, look.face.skin};
    PaintSkin(onSkin, look.face, look.sex);
    PaintTop(onSkin, look.top, look.sex);
    PaintBottom(onSkin, look.bottom);
    PaintShoes(onSkin, look.shoes);
    PaintHair(onSkin, look.hair);
    if (look.beard.cut == BeardCut::None) return;
    // A beard leaves the lips bare, which are not of the skin's colour.
    Painter beard(static_cast<int>(portrait.pixels), static_cast<int>(portrait.pixels));
    PaintBeard({beard, portrait.pixels}, look.beard);
    // Whole() undoes the window of the last sheet, so the beard's picture lands at full size.
    // Where its lips were erased, the painted ones show through.
    portrait.painter.Whole()
        .Use(Brush::Over)
        .Picture(beard.Finish(), {0, 0, portrait.pixels, portrait.pixels});
}

TexturePtr PortraitAtlas(int grid, int cellPixels, std::function<void(const Portrait&, size_t)> paint) {
    // The callback owns `paint`, so it does not depend on this call's argument staying alive.
    return Texture::Atlas(grid, cellPixels, [cellPixels, paint = std::move(paint)](int cell) {
        Painter painter(cellPixels, cellPixels);
        paint({painter, static_cast<float>(cellPixels)}, static_cast<size_t>(cell));
        return painter.Finish();
    });
}

}  // namespace kerb::figure
