/*
 * Turns pictures, plates and text into textured quads and sends them to Batch2D as triangles.
 * Plates are assembled from slices of a corner stamp and text from glyph stamps, and both end in
 * Quad(), as pictures do. Quad() applies the tint and cuts the shape to the regions set by Fill(),
 * and Emit() moves the result into pixels. Layout is done in the pen's own units; where the pen is
 * upright, positions are snapped to whole pixels so that stamps can be copied texel for texel.
 */
#include "platform/ui/pen.h"

#include <array>

#include "platform/ui/stamps.h"

namespace kerb {
namespace {

constexpr float kLargestStamp = 220;  ///< pixels; anything larger is stretched from this
constexpr float kLineSpacing = 1.3f;  ///< ems

float Quantized(float value, float step) { return std::round(value / step) * step; }

/// Few enough sizes that a growing label does not flood the stamps, and too close to be told from the true
/// one.
float StampSize(float pixels) {
    // The steps grow with the size: 17.3 becomes 17.5, 41.4 becomes 41 and 100.7 becomes 100.
    // Above 220 everything shares the largest stamp.
    return Clamp(Quantized(pixels, pixels < 24 ? 0.5f : pixels < 64 ? 1 : 2), 1, kLargestStamp);
}

Vertex2D Between(const Vertex2D& a, const Vertex2D& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

// Keeps the part of a convex polygon on the inner side of a line: corners inside stay, and each
// edge that crosses adds a point. Wholly outside, the result is empty.
std::vector<Vertex2D> Cut(const std::vector<Vertex2D>& polygon, Vec2 normal, float offset) {
    std::vector<Vertex2D> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex2D& from = polygon[i];
        const Vertex2D& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = glm::dot(from.position, normal) - offset;
        const float toDepth = glm::dot(to.position, normal) - offset;
        if (fromDepth >= 0) kept.push_back(from);
        // The signs differ, so the divisor can't be zero. Depths of 3 and -1 put the crossing at 3
        // / 4 of the edge, where uv and colour are blended too.
        if ((fromDepth >= 0) != (toDepth >= 0))
            kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

/// In ems.
float LineWidth(std::u32string_view line, const TextLook& look) {
    // Starts one tracking short because the loop adds it after each letter, while only the gaps
    // between letters count: three letters have two gaps.
    float width = line.empty() ? 0 : -look.tracking;
    for (const char32_t character : line) width += GlyphAdvance(look.font, character) + look.tracking;
    return width;
}

/// The length of the first line of `rest`: up to a line break, or to the last space that lets it fit.
size_t FirstLineLength(std::u32string_view rest, const TextLook& look, float width) {
    size_t length = std::min(rest.find(U'\n'), rest.size());
    while (look.overflow == Overflow::Wrap && LineWidth(rest.substr(0, length), look) * look.size > width) {
        const size_t space = rest.substr(0, length).rfind(U' ');
        // A single word wider than the rectangle has no space to break at and is left to stick
        // out.
        if (space == rest.npos) break;
        length = space;
    }
    return length;
}

// The views point into the caller's characters, which must outlive them. An empty line between two
// breaks is kept: "a\n\nb" gives "a", "" and "b".
std::vector<std::u32string_view> BreakLines(std::u32string_view rest, const TextLook& look, float width) {
    std::vector<std::u32string_view> lines;
    while (!rest.empty()) {
        lines.push_back(rest.substr(0, FirstLineLength(rest, look, width)));
        // The extra one drops the space or break that ended the line, and also guarantees progress
        // when the line is empty.
        rest.remove_prefix(std::min(lines.back().size() + 1, rest.size()));
    }
    return lines;
}

bool IsWithin(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

/// Along one axis, where the three slices of a box begin and end, and where in the corner stamp that is.
struct Slices {
    std::array<float, 4> at;
    std::array<float, 4> uv;

    // `margin` is how far the stamp reaches outside the box, `reach` how far inside. Start 10,
    // length 100, margin 1 and reach 8 give edges at 9, 18, 102 and 111.
    Slices(float start, float length, float margin, float reach, float uvStart, float uvPerUnit) {
        // In a box too short for two corners they meet in the middle, and the middle slice shrinks
        // to nothing, which Quad() skips.
        const float inward = std::min(reach, length / 2);
        const float uvEnd = uvStart + (margin + inward) * uvPerUnit;
        at = {start - margin, start + inward, start + length - inward, start + length + margin};
        // The last slice runs back through the stamp, mirroring the corner, and the middle one
        // stays on a single coordinate, so it can stretch freely.
        uv = {uvStart, uvEnd, uvEnd, uvStart};
    }
};

}  // namespace

Pen::Pen(const Affine& toPixels, Color tint)
    : transform(toPixels),
      color(tint),
      pixelsPerUnit(std::max(Length(toPixels.xAxis), Length(toPixels.yAxis))) {
    // The tolerance grows with the scale, so rounding errors in a large transform don't make it
    // count as turned.
    const float tolerance = pixelsPerUnit * 1e-3f;
    isUpright = Distance(toPixels.xAxis, {pixelsPerUnit, 0}) < tolerance &&
                Distance(toPixels.yAxis, {0, pixelsPerUnit}) < tolerance;
}

void Pen::Fill(Rect area, FillMode mode, float share) {
    shown.clear();
    if (share >= 1) return;

    const Vec2 center = area.Center();
    const auto straight = [&](Vec2 normal, float length) {
        // For FromLeft with an area from 0 to 100 and a share of 0.25, the offset is -50 + 25 =
        // -25; with the normal pointing left, that keeps x up to 25.
        shown = {{{normal, glm::dot(center, normal) + (0.5f - share) * length}}};
    };
    // Angles run clockwise from the top. The two half planes keep what lies past `from` and before
    // `to`, which describes a wedge only up to half a turn.
    const auto wedge = [&](float from, float to) {
        const Vec2 past(std::cos(from), -std::sin(from));
        const Vec2 before(-std::cos(to), std::sin(to));
        shown.push_back({{past, glm::dot(center, past)}, {before, glm::dot(center, before)}});
    };
    switch (mode) {
        case FillMode::FromLeft: return straight({-1, 0}, area.width);
        case FillMode::FromRight: return straight({1, 0}, area.width);
        case FillMode::FromBottom: return straight({0, -1}, area.height);
        case FillMode::FromTop: return straight({0, 1}, area.height);
        case FillMode::Clockwise:
            wedge(0, std::min(share, 0.5f) * 2 * kPi);
            // More than half a turn is not convex, so it takes a second region: a share of 0.75
            // shows the right half, then the lower left quarter.
            if (share > 0.5f) wedge(kPi, share * 2 * kPi);
    }
}

void Pen::Picture(Rect area, const TexturePtr& texture, Rect uv) {
    Quad(texture, area, uv, {kWhite, kWhite});
}

void Pen::Plate(Rect area, const PlateLook& look) {
    if (area.width <= 0 || area.height <= 0 || pixelsPerUnit <= 0) return;
    const Vec2 low = Snapped({area.x, area.y});
    // Both corners are snapped, not the size, so plates that share an edge still meet. At least
    // one pixel remains of a very thin plate.
    const Vec2 size = glm::max(Snapped(Vec2(area.x, area.y) + area.Size()) - low, 1 / pixelsPerUnit);
    const Rect box{low.x, low.y, size.x, size.y};
    // Limits kRound to half the shorter side, which gives the pill or disc.
    const float radius = std::min({look.radius, size.x / 2, size.y / 2});
    const Shading fill{look.fill, look.fillBelow.value_or(look.fill)};
    // With a Fill() in force part of the box stays unpainted, so it can't count as covering what
    // is behind it.
    const bool isOpaque = fill.top.a >= 1 && fill.bottom.a >= 1 && color.a >= 1 && shown.empty();

    if (look.shadow > 0) {
        const Rect beneath{box.x, box.y - look.shadow * 0.4f, box.width, box.height};
        // An opaque fill hides most of its shadow: all of it between the left and right corners.
        const Rect betweenCorners{box.x + radius, box.y, box.width - 2 * radius, box.height};
        RoundBox(beneath, radius, 0, look.shadow, {look.shadowColor, look.shadowColor},
                 isOpaque ? std::optional(betweenCorners) : std::nullopt);
    }
    if (radius <= 0 && isUpright) {
        Quad(nullptr, box, {}, fill);
    } else {
        RoundBox(box, radius, 0, 0, fill);
    }
    if (isOpaque && isUpright) Cover(box, radius);
    if (look.border > 0) RoundBox(box, radius, look.border, 0, {look.borderColor, look.borderColor});
}

// Two overlapping rectangles form a cross that avoids the corners: a box of 100 by 40 pixels with
// radius 10 gives 80 by 38 and 98 by 20. The box must be upright, since only its low corner is
// transformed.
void Pen::Cover(Rect box, float radius) const {
    constexpr float kSoftEdge = 1;  // pixels
    const Vec2 low = transform({box.x, box.y});
    const Vec2 size = box.Size() * pixelsPerUnit;
    const float corner = std::max(radius * pixelsPerUnit, kSoftEdge);
    Batch2D::Covers({low.x + corner, low.y + kSoftEdge, size.x - 2 * corner, size.y - 2 * kSoftEdge});
    // With no corner beyond the soft edge both rectangles would be the same.
    if (corner > kSoftEdge)
        Batch2D::Covers({low.x + kSoftEdge, low.y + corner, size.x - 2 * kSoftEdge, size.y - 2 * corner});
}

/// Nine slices, all from the one corner stamp.
void Pen::RoundBox(Rect area, float radius, float outline, float blur, Shading shading,
                   std::optional<Rect> hidden) {
    if (shading.top.a <= 0 && shading.bottom.a <= 0) return;
    // Stamp pixels per unit. It falls below the screen's density when a corner would outgrow the
    // largest stamp: a radius of 500 at one pixel per unit gives 220 / 500 = 0.44, and the stamp
    // is stretched.
    const float density = std::min(pixelsPerUnit, kLargestStamp / std::max({radius, outline, blur, 1e-3f}));
    // Rounding to half pixels lets similar boxes share a stamp, and the minimum keeps a thin
    // border from vanishing.
    const float outlinePixels = outline > 0 ? std::max(1.0f, Quantized(outline * density, 0.5f)) : 0;
    const Stamp& stamp = CornerStamp(std::floor(radius * density), outlinePixels, std::round(blur * density));

    const float margin = -stamp.pixels.x / density;
    // Stops one texel short of the stamp's inner edge. A stamp 20 wide that starts at -2 has, at
    // density 1, a margin of 2 and a reach of 17.
    const float reach = (stamp.pixels.width - 1) / density - margin;
    const float uvPerUnit = stamp.uv.width / stamp.pixels.width * density;
    const Slices x(area.x, area.width, margin, reach, stamp.uv.x, uvPerUnit);
    const Slices y(area.y, area.height, margin, reach, stamp.uv.y, uvPerUnit);
    // The middle reads one texel of the stamp's even inside wherever it lies.
    const bool isOnPixels = isUpright && density == pixelsPerUnit && IsOnPixel({area.x, area.y});
    const auto texelsOf = [&](int row, int column) {
        return isOnPixels || (row == 1 && column == 1) ? Texels::OnPixels : Texels::Filtered;
    };
    const auto shadeAt = [&](float height) {
        return Lerp(shading.bottom, shading.top, (height - area.y) / area.height);
    };

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The middle of a border is hollow.
            if (outline > 0 && row == 1 && column == 1) continue;
            const Rect slice{x.at[column], y.at[row], x.at[column + 1] - x.at[column],
                             y.at[row + 1] - y.at[row]};
            if (hidden && IsWithin(slice, *hidden)) continue;
            Quad(stamp.texture, slice,
                 {x.uv[column], y.uv[row], x.uv[column + 1] - x.uv[column], y.uv[row + 1] - y.uv[row]},
                 {shadeAt(y.at[row + 1]), shadeAt(y.at[row])}, texelsOf(row, column));
        }
    }
}

void Pen::Letters(Rect area, std::string_view text, const TextLook& look) {
    const std::u32string characters = Characters(text, look.font);
    const std::vector<std::u32string_view> lines = BreakLines(characters, look, area.width);

    float size = look.size;
    if (look.overflow == Overflow::Shrink) {
        // Shrink excludes Wrap, so these lines end only at explicit breaks. The widest decides: 10
        // ems in a width of 120 give size 12. The floor of 0.1 keeps an empty line from dividing
        // by zero.
        for (const auto& line : lines)
            size = std::min(size, area.width / std::max(LineWidth(line, look), 0.1f));
    }
    if (size * pixelsPerUnit < 1) return;

    const float slackOnTheLeft = look.align == Align::Left ? 0 : look.align == Align::Center ? 0.5f : 1;
    const float extraLines = static_cast<float>(lines.size()) - 1;
    // Centres the block from the top of the first capitals to the last baseline. With capitals of
    // 0.7 em, two lines at size 20 get baselines 6 above and 20 below the centre, so the block
    // spans 20 each way.
    float baseline = area.Center().y + (extraLines * kLineSpacing - CapHeight(look.font)) * size / 2;
    for (const auto& line : lines) {
        const Vec2 start(area.x + (area.width - LineWidth(line, look) * size) * slackOnTheLeft, baseline);
        if (look.shadow > 0)
            Line(line, start - Vec2(0, size * 0.06f), size, look, kBlack.WithAlpha(look.shadow));
        // White, because Quad() multiplies by the pen's own colour. The shadow goes first so that
        // the letters lie over it.
        Line(line, start, size, look, kWhite);
        baseline -= kLineSpacing * size;
    }
}

/// Upright text is stamped pixel for pixel, each glyph made for the third of a pixel at which it starts.
void Pen::Line(std::u32string_view line, Vec2 start, float size, const TextLook& look, Color ink) {
    const float pixels = StampSize(size * pixelsPerUnit);
    const bool isExact = isUpright && pixels < kLargestStamp;
    // The width of one stamp pixel in the pen's units. An exact glyph keeps its rounded size;
    // otherwise the stamp is stretched to the true one, so 440 pixels use the 220 stamp at double
    // size.
    const float unit = isExact ? 1 / pixelsPerUnit : size / pixels;

    Vec2 pen = start;
    for (const char32_t character : line) {
        if (character != U' ') {
            const Vec2 at = isExact ? Snapped(pen) : pen;
            // Snapping may go either way, so the shift can be negative: a pen at 10.4 snaps to 10
            // with a shift of 1/3, one at 10.7 to 11 with -1/3. From 32 pixels up, letters start
            // on whole pixels.
            const float shift = pixels < 32 ? Quantized((pen.x - at.x) * pixelsPerUnit, 1.0f / 3) : 0;
            const Stamp& stamp = GlyphStamp(look.font, character, pixels, shift);
            const Rect& shape = stamp.pixels;
            Quad(stamp.texture,
                 {at.x + shape.x * unit, at.y + shape.y * unit, shape.width * unit, shape.height * unit},
                 stamp.uv, {ink, ink}, isExact ? Texels::OnPixels : Texels::Filtered);
        }
        // Advances by the true size, not the stamp's, so rounding doesn't build up along the line
        // and the width agrees with LineWidth().
        pen.x += (GlyphAdvance(look.font, character) + look.tracking) * size;
    }
}

void Pen::Quad(const TexturePtr& texture, Rect area, Rect uv, Shading shading, Texels texels) {
    if (area.width == 0 || area.height == 0 || (shading.top.a <= 0 && shading.bottom.a <= 0)) return;
    const auto corner = [&](float x, float y, Color shade) {
        return Vertex2D{{area.x + x * area.width, area.y + y * area.height},
                        {uv.x + x * uv.width, uv.y + y * uv.height},
                        shade * color};
    };
    const std::array corners{corner(0, 0, shading.bottom), corner(1, 0, shading.bottom),
                             corner(1, 1, shading.top), corner(0, 1, shading.top)};

    if (shown.empty()) Emit(texture, corners, texels);
    // Each region is drawn on its own, so regions must not overlap, or translucent colours would
    // be laid down twice. The wedges from Fill() share only edges.
    for (const std::vector<HalfPlane>& region : shown) {
        std::vector<Vertex2D> polygon(corners.begin(), corners.end());
        for (const HalfPlane& side : region) polygon = Cut(polygon, side.normal, side.offset);
        Emit(texture, polygon, texels);
    }
}

void Pen::Emit(const TexturePtr& texture, std::span<const Vertex2D> polygon, Texels texels) const {
    // A fan from the first point, which is right only for convex polygons. Five points give three
    // triangles; fewer than three give none.
    for (size_t i = 2; i < polygon.size(); ++i) {
        std::array triangle{polygon[0], polygon[i - 1], polygon[i]};
        for (Vertex2D& vertex : triangle) vertex.position = transform(vertex.position);
        Batch2D::Triangles(texture, triangle, texels);
    }
}

bool Pen::IsOnPixel(Vec2 point) const {
    const Vec2 pixel = transform(point);
    return Distance(pixel, glm::round(pixel)) < 1e-3f;
}

Vec2 Pen::Snapped(Vec2 point) const {
    if (!isUpright) return point;
    // Halves go up, and the extra 0.001 keeps a half that falls slightly short through rounding
    // from going down: 10.4996 still gives 11. Dividing by the scale undoes the transform only
    // because the pen is upright.
    return (glm::floor(transform(point) + 0.501f) - transform.origin) / pixelsPerUnit;
}

}  // namespace kerb
