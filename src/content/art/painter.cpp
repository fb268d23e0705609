/*
 * Draws shapes, text and bitmaps on the processor into an array of colours. Each shape converts
 * its units to pixels with origin and scale, then gives Cover its bounds and a function that tells
 * how much of a pixel it covers; Cover looks up the paint and Deposit mixes it in with the current
 * brush. Area, units, brush and tiling are state that lasts until it is changed, so they must be
 * set before the shapes they are meant for. Finish turns the result into a Bitmap, and
 * PaintTexture wraps the whole course in a callback for Texture.
 */
#include "content/art/painter.h"

#include "content/art/coverage.h"

#include <array>

namespace kerb {
namespace {

using namespace coverage;

// The remainder of a negative number is negative in C++, hence the second step: -1 with a length
// of 10 gives 9. The length must not be zero.
int Wrapped(int value, int length) { return (value % length + length) % length; }

Color Mix(Color from, Color to, float t, float alpha) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, alpha};
}

/// Weighs the colours by their alpha, so that a gradient into kClear does not turn grey on the way.
Color Fade(Color from, Color to, float t) {
    const float alpha = Lerp(from.a, to.a, t);
    // From solid red to a clear colour, to.a is 0, so the share stays 0 and the red only thins
    // out. If both ends are clear there is no alpha to divide by, and plain t is used.
    return Mix(from, to, alpha > 0 ? Clamp01(t) * to.a / alpha : Clamp01(t), alpha);
}

Color Sample(const Bitmap& picture, Vec2 uv) {
    const Vec2 last(picture.width - 1, picture.height - 1);
    // Pixel centres lie at half steps: in a picture 4 wide, a u of 0.5 gives 1.5, midway between
    // pixels 1 and 2. Clamping repeats the edge beyond the picture.
    const Vec2 point = glm::clamp(uv * (last + 1.0f) - 0.5f, Vec2(0), last);
    const glm::ivec2 a = point;
    const glm::ivec2 b = glm::min(point + 1.0f, last);
    const Vec2 t = glm::fract(point);
    const auto row = [&](int y) {
        return Fade(ToColor(picture.At(a.x, y)), ToColor(picture.At(b.x, y)), t.x);
    };
    return Fade(row(a.y), row(b.y), t.y);
}

/// Gives each untouched pixel the colour of the last painted one before it, in one direction.
void Bleed(Bitmap& bitmap, int start, int step, int count) {
    for (int i = 1; i < count; ++i) {
        Pixel& pixel = bitmap.pixels[start + i * step];
        const Pixel before = bitmap.pixels[start + (i - 1) * step];
        // The filled pixel serves as the source for the next, so one colour runs through a whole
        // gap. Its alpha of 0 keeps it invisible.
        if (pixel == Pixel{}) pixel = {before.r, before.g, before.b, 0};
    }
}

}  // namespace

Paint LinearGradient(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
    // Dividing by the squared length makes the dot product run from 0 at `from` to 1 at `to`. The
    // tiny minimum avoids a division by zero when both points are the same.
    const Vec2 slope = (to - from) / std::max(glm::dot(to - from, to - from), 1e-9f);
    return Paint([=](Vec2 point) { return Fade(fromColor, toColor, glm::dot(point - from, slope)); });
}

Paint RadialGradient(Vec2 center, float radius, Color inner, Color outer) {
    return Paint([=](Vec2 point) { return Fade(inner, outer, Distance(point, center) / radius); });
}

Painter::Painter(int pixelsWide, int pixelsHigh, Color background)
    : width(pixelsWide), height(pixelsHigh), pixels(static_cast<size_t>(width) * height, background) {
    Whole();
}

Painter& Painter::Within(Rect part, Vec2 units) {
    const auto edge = [](float at, int most) {
        return std::clamp(static_cast<int>(std::lround(at)), 0, most);
    };
    // The area is rounded to whole pixels and kept inside the picture, while the origin below
    // stays exact. A part that lies outside leaves an empty area, in which Cover paints nothing.
    area = {edge(part.x, width), edge(part.y, height), edge(part.x + part.width, width),
            edge(part.y + part.height, height)};
    origin = {part.x, part.y};
    // Units that are not positive mean pixels. A part of 256 by 256 in units of 100 by 100 gets a
    // scale of 2.56.
    scale = units.x > 0 && units.y > 0 ? part.Size() / units : Vec2(1);
    return *this;
}

Painter& Painter::Whole(Vec2 units) {
    return Within({0, 0, static_cast<float>(width), static_cast<float>(height)}, units);
}

Painter& Painter::Use(Brush newBrush) {
    brush = newBrush;
    return *this;
}

Painter& Painter::Tiling(bool on) {
    wraps = on;
    return *this;
}

inline void Painter::Deposit(Color& pixel, Color paint, float coverage) const {
    const float strength = paint.a * coverage;
    switch (brush) {
        case Brush::Over: {
            // Colours are not premultiplied, so the new one gets its share of the combined alpha:
            // 0.5 over 0.5 gives an alpha of 0.75 and a share of two thirds.
            const float alpha = strength + pixel.a * (1 - strength);
            if (alpha > 0) pixel = Mix(pixel, paint, strength / alpha, alpha);
            break;
        }
        case Brush::Multiply: pixel = Mix(pixel, pixel * paint, strength, pixel.a); break;
        case Brush::Tint: pixel = Mix(pixel, paint, strength, pixel.a); break;
        // Takes the coverage without the paint's alpha, so a translucent paint replaces what was
        // there instead of mixing with it.
        case Brush::Replace: pixel = Lerp(pixel, paint, coverage); break;
        case Brush::Erase: pixel.a *= 1 - strength; break;
    }
}

/// Every shape comes through here: `coverageAt` tells for the centre of each pixel how much of it is painted.
template <class Coverage>
Painter& Painter::Cover(Vec2 low, Vec2 high, const Paint& paint, Coverage coverageAt) {
    // Wrapped would otherwise divide by zero on an empty area.
    if (area.right <= area.left || area.bottom <= area.top) return *this;
    // Half a pixel more on each side takes in the pixels that a soft edge only partly covers.
    glm::ivec2 first = glm::floor(low - 0.5f);
    glm::ivec2 end = glm::ceil(high + 0.5f);
    if (!wraps) {
        first = glm::max(first, {area.left, area.top});
        end = glm::min(end, {area.right, area.bottom});
    }

    // x follows the shape and may leave the area when tiling, while column stays in it: in an area
    // from 0 to 64, a shape that starts at -3 paints columns 61, 62, 63 and then 0.
    const int firstColumn = area.left + Wrapped(first.x - area.left, area.right - area.left);
    for (int y = first.y; y < end.y; ++y) {
        Color* row =
            &pixels[static_cast<size_t>(area.top + Wrapped(y - area.top, area.bottom - area.top)) * width];
        for (int x = first.x, column = firstColumn; x < end.x; ++x, ++column) {
            if (column == area.right) column = area.left;
            const Vec2 center = Vec2(x, y) + 0.5f;
            const float coverage = coverageAt(center);
            if (coverage <= 0) continue;
            // The shade gets the unwrapped point in units, so a gradient runs on across the seam
            // of a tile.
            Deposit(row[column], paint.shade ? paint.shade((center - origin) / scale) : paint.color,
                    coverage);
        }
    }
    return *this;
}

Painter& Painter::Fill(const Paint& paint) {
    // The half pixels cancel the ones that Cover adds, so each pixel of the area is painted
    // exactly once, even when tiling.
    return Cover(Vec2(area.left, area.top) + 0.5f, Vec2(area.right, area.bottom) - 0.5f, paint,
                 [](Vec2) { return 1.0f; });
}

Painter& Painter::Box(Rect box, const Paint& paint, float cornerRadius) {
    const Vec2 center = ToPixels(box.Center());
    const Vec2 half = glm::abs(box.Size()) * scale / 2.0f;
    const float radius = ToPixels(cornerRadius);
    return Cover(center - half, center + half, paint, [=](Vec2 pixel) {
        if (radius > 0) return Inside(DistanceToBox(pixel - center, half, radius));
        const Vec2 away = glm::abs(pixel - center);
        return InsideStroke(away.x, 2 * half.x) * InsideStroke(away.y, 2 * half.y);
    });
}

Painter& Painter::Frame(Rect box, float thickness, const Paint& paint, float cornerRadius) {
    const Vec2 center = ToPixels(box.Center());
    const Vec2 half = box.Size() * scale / 2.0f;
    const float radius = ToPixels(cornerRadius);
    return Cover(center - half, center + half, paint, [=, rim = ToPixels(thickness)](Vec2 pixel) {
        const float distance = DistanceToBox(pixel - center, half, radius);
        // Takes a box that is smaller by the thickness out of the full one, so the frame lies
        // wholly inside its box.
        return Inside(distance) - Inside(distance + rim);
    });
}

Painter& Painter::SoftBox(Rect box, float blur, const Paint& paint, float cornerRadius) {
    const Vec2 center = ToPixels(box.Center());
    const Vec2 half = box.Size() * scale / 2.0f;
    const float radius = ToPixels(cornerRadius);
    const float spread = std::max(ToPixels(blur), 0.5f);
    return Cover(center - half - spread, center + half + spread, paint, [=](Vec2 pixel) {
        // The edges are given in reverse: coverage is 1 from `spread` inside the outline, one half
        // on it, and 0 from `spread` outside.
        return SmoothStep(spread, -spread, DistanceToBox(pixel - center, half, radius));
    });
}

Painter& Painter::Disc(Vec2 center, float radius, const Paint& paint) {
    return Ellipse(center, Vec2(radius), paint);
}

Painter& Painter::Ellipse(Vec2 center, Vec2 radii, const Paint& paint) {
    const Vec2 middle = ToPixels(center);
    const Vec2 reach = glm::max(radii * scale, 1e-3f);
    return Cover(middle - reach, middle + reach, paint, [=](Vec2 pixel) {
        const Vec2 unit = (pixel - middle) / reach;
        const float length = Length(unit);
        // Estimates the distance to the outline in pixels, which is exact for a circle: with a
        // reach of 10 and a pixel 12 away, 0.2 * 1.2 / 0.12 = 2. The middle is handled apart, as
        // it would divide zero by zero.
        return length < 1e-4f ? 1 : Inside((length - 1) * length / Length(unit / reach));
    });
}

Painter& Painter::Glow(Vec2 center, Vec2 radii, const Paint& paint) {
    const Vec2 middle = ToPixels(center);
    const Vec2 reach = glm::max(radii * scale, 1e-3f);
    return Cover(middle - reach, middle + reach, paint,
                 [=](Vec2 pixel) { return SmoothStep(1, 0, Length((pixel - middle) / reach)); });
}

Painter& Painter::Ring(Vec2 center, float radius, float thickness, const Paint& paint) {
    const Vec2 middle = ToPixels(center);
    const Vec2 reach = scale * (radius + thickness / 2);
    return Cover(middle - reach, middle + reach, paint, [=, this](Vec2 pixel) {
        // The distance is measured in units before it is turned into pixels, so the ring stretches
        // with an area whose units are not square. The stroke lies half inside and half outside
        // the radius.
        return InsideStroke(ToPixels(std::abs(Length((pixel - middle) / scale) - radius)),
                            ToPixels(thickness));
    });
}

Painter& Painter::Arc(Vec2 center, float radius, float thickness, float fromAngle, float toAngle,
                      const Paint& paint) {
    // One step for every 4 degrees or less: half a circle gets 46. Angles start at the top and
    // grow clockwise.
    const int steps = static_cast<int>(std::abs(toAngle - fromAngle) / 4) + 1;
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float angle =
            Radians(Lerp(fromAngle, toAngle, static_cast<float>(i) / static_cast<float>(steps)));
        points.push_back(center + Vec2(std::sin(angle), -std::cos(angle)) * radius);
    }
    return Polyline(points, thickness, paint);
}

Painter& Painter::Line(Vec2 from, Vec2 to, float thickness, const Paint& paint) {
    const Vec2 a = ToPixels(from);
    const Vec2 b = ToPixels(to);
    const float stroke = ToPixels(thickness);
    return Cover(glm::min(a, b) - stroke / 2, glm::max(a, b) + stroke / 2, paint,
                 [=](Vec2 pixel) { return InsideStroke(DistanceToSegment(pixel, a, b), stroke); });
}

Painter& Painter::Polyline(const std::vector<Vec2>& points, float thickness, const Paint& paint) {
    if (points.size() < 2) return *this;
    const std::vector<Vec2> path = ToPixels(points);
    // All strokes are gathered in one mask that is painted once, so translucent paint does not get
    // darker where they meet. The margin makes room for half the thickness and the soft edge.
    Mask mask(path, ToPixels(thickness) / 2 + 1);
    for (size_t i = 1; i < path.size(); ++i) mask.AddStroke(path[i - 1], path[i], ToPixels(thickness));
    // Passed by reference to spare a copy of the mask, which lives until Cover has returned.
    return Cover(mask.low, mask.high, paint, std::cref(mask));
}

Painter& Painter::Curve(Vec2 from, Vec2 bend, Vec2 to, float thickness, const Paint& paint) {
    constexpr int kSteps = 20;
    std::vector<Vec2> points;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        // A quadratic curve passes only halfway towards its bend: with ends at y 62 and the bend
        // at 69, its middle is at 65.5.
        points.push_back(Lerp(Lerp(from, bend, t), Lerp(bend, to, t), t));
    }
    return Polyline(points, thickness, paint);
}

Painter& Painter::Polygon(const std::vector<Vec2>& corners, const Paint& paint) {
    if (corners.size() < 3) return *this;
    const std::vector<Vec2> outline = ToPixels(corners);
    Mask mask(outline, 1);
    mask.AddPolygon(outline);
    return Cover(mask.low, mask.high, paint, std::cref(mask));
}

Painter& Painter::Text(std::string_view text, Vec2 at, float size, const Paint& paint, Font font,
                       Align align) {
    // Glyphs are made for the height in pixels, and stretched where the area's units are not square.
    const float em = size * scale.y;
    const float stretch = scale.x / scale.y;
    const float shareOnTheLeft = align == Align::Left ? 0 : align == Align::Center ? 0.5f : 1;
    // The pen stands on the baseline, half the height of a capital below `at`, which centres
    // capitals on that point.
    Vec2 pen = ToPixels(at + Vec2(-TextWidth(text, size, font) * shareOnTheLeft, CapHeight(font) * size / 2));
    for (const char32_t character : Characters(text, font)) {
        const Vec2 whole(std::floor(pen.x), std::round(pen.y));
        // The glyph is rendered for the fraction of a pixel at which it starts, and the pen moves
        // on unrounded, so rounding errors do not add up along the line.
        Stamp(RenderGlyph(font, character, em, (pen.x - whole.x) / stretch), whole, paint);
        pen.x += GlyphAdvance(font, character) * em * stretch;
    }
    return *this;
}

Painter& Painter::Stamp(const GlyphImage& glyph, Vec2 pen, const Paint& paint) {
    const Vec2 stretch(scale.x / scale.y, 1);
    const Vec2 corner = pen + Vec2(glyph.left, -glyph.top) * stretch;
    const auto shade = [&](int x, int y) {
        const bool isWithin = x >= 0 && y >= 0 && x < glyph.width && y < glyph.height;
        return isWithin ? glyph.coverage[y * glyph.width + x] / 255.0f : 0;
    };
    return Cover(corner, corner + Vec2(glyph.width, glyph.height) * stretch, paint, [&](Vec2 pixel) {
        // Blends only between neighbours in a row, since the stretch is horizontal. Vertically the
        // pen is on a whole pixel and each row of the glyph meets one row of pixels.
        const Vec2 point = (pixel - corner) / stretch - Vec2(0.5f, 0);
        const glm::ivec2 cell = glm::floor(point);
        return Lerp(shade(cell.x, cell.y), shade(cell.x + 1, cell.y), glm::fract(point.x));
    });
}

Painter& Painter::FitText(std::string_view text, Rect box, const Paint& paint, Font font) {
    // Width grows in step with size, so the width at size 1 tells the largest that fits: 6 in a
    // box of 360 by 68 gives 60. The minimum of 0.1 covers empty text.
    const float size = std::min(box.height, box.width / std::max(TextWidth(text, 1, font), 0.1f));
    return Text(text, box.Center(), size, paint, font);
}

Painter& Painter::Icon(std::string_view name, Vec2 center, float size, const Paint& paint) {
    return Text(name, center, size, paint, Font::Icons);
}

Painter& Painter::Picture(const Bitmap& picture, Rect box, Color tint) {
    // Sample needs at least one pixel to read. The paint may refer to the picture, as Box is done
    // with it before this returns.
    if (picture.IsEmpty()) return *this;
    return Box(box, Paint([&](Vec2 point) {
                   return Sample(picture, (point - Vec2(box.x, box.y)) / box.Size()) * tint;
               }));
}

template <class Factor>
Painter& Painter::Relight(Factor factorAt) {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            Color& pixel = pixels[static_cast<size_t>(y) * width + x];
            // Works on every pixel of the area, whatever the brush, and counts from the area's
            // corner, so the same pattern appears wherever the area lies.
            pixel = pixel.Shaded(factorAt(x - area.left, y - area.top));
        }
    }
    return *this;
}

Painter& Painter::Mottle(float amount, int cells, int octaves, uint32_t seed) {
    const Vec2 size(area.right - area.left, area.bottom - area.top);
    return Relight([=](int x, int y) {
        // Turns noise from 0 to 1 into a factor around 1: an amount of 0.1 gives 0.9 to 1.1.
        // Dividing by the area's size makes the pattern meet itself at the edges.
        return 1 + amount * (2 * TileNoise(Vec2(x, y) / size, cells, octaves, seed) - 1);
    });
}

Painter& Painter::Grain(float amount, uint32_t seed) {
    return Relight([=](int x, int y) { return 1 + amount * (2 * CellNoise(x, y, ~seed) - 1); });
}

std::vector<Vec2> Painter::ToPixels(std::vector<Vec2> points) const {
    for (Vec2& point : points) point = ToPixels(point);
    return points;
}

Bitmap Painter::Finish() const {
    Bitmap bitmap(width, height);
    std::ranges::transform(pixels, bitmap.pixels.begin(), ToPixel);
    // Without blank pixels there is nothing to fill.
    if (std::ranges::find(bitmap.pixels, Pixel{}) == bitmap.pixels.end()) return bitmap;

    // Gives clear pixels the colour of their neighbours, so that smooth sampling does not draw a
    // dark fringe around the shapes. Rows go first, in both directions; the columns then reach the
    // rows that were blank throughout.
    for (int y = 0; y < height; ++y) {
        Bleed(bitmap, y * width, 1, width);
        Bleed(bitmap, (y + 1) * width - 1, -1, width);
    }
    for (int x = 0; x < width; ++x) {
        Bleed(bitmap, x, width, height);
        Bleed(bitmap, (height - 1) * width + x, -width, height);
    }
    return bitmap;
}

TexturePtr PaintTexture(int width, int height, std::function<void(Painter&)> paint, Sampling sampling) {
    // The callback owns `paint` and starts with a new Painter at each run. Whatever `paint`
    // captures must stay valid until then, which can be after this function has returned.
    const auto finished = [=, paint = std::move(paint)] {
        Painter painter(width, height);
        paint(painter);
        return painter.Finish();
    };
    return Texture::Painted(width, height, finished, sampling);
}

TexturePtr PaintPicture(int width, int height, std::function<void(Painter&)> paint) {
    // Clamping keeps the opposite edge from showing at the border of a picture that does not
    // repeat.
    return PaintTexture(width, height, std::move(paint), {.wrap = Wrap::Clamp});
}

}  // namespace kerb
