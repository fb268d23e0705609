/*
 * Draws glyphs and rounded box corners as small white bitmaps and keeps them in one shared page
 * texture. A request builds a key and looks it up first; on a miss the shape is drawn and Add()
 * places it. A returned reference points into the page's map and dies when a full page is dropped,
 * so read or copy it before asking for another stamp.
 */
#include "platform/ui/stamps.h"

#include <map>
#include <tuple>
#include <utility>

namespace kerb {
namespace {

constexpr int kPageSize = 1024;
constexpr int kCorner = -1;

/// The font or kCorner, then the three numbers that tell the shape.
using StampKey = std::tuple<int, float, float, float>;

/// Packs stamps in rows. A full page is dropped whole, and what is still in use is made again.
class Page {
public:
    const Stamp* Find(const StampKey& key) const {
        const auto found = stamps.find(key);
        return found == stamps.end() ? nullptr : &found->second;
    }

    const Stamp& Add(const StampKey& key, const Bitmap& shape, Vec2 bottomLeft) {
        MakeRoom(shape);
        texture->Update(x, y, shape);
        const Vec2 size(shape.width, shape.height);
        // Rows count from the top but uv from the bottom: a shape 30 high at y 0 gets (1024 - 0 -
        // 30) / 1024, about 0.97.
        const Vec2 corner = Vec2(x, kPageSize - y - shape.height) / float{kPageSize};
        x += shape.width + 1;
        rowHeight = std::max(rowHeight, shape.height + 1);
        return stamps[key] = {texture,
                              {corner.x, corner.y, size.x / kPageSize, size.y / kPageSize},
                              {bottomLeft.x, bottomLeft.y, size.x, size.y}};
    }

private:
    // Starts a new row when the shape is too wide for the rest of this one: at x 1000 a width of
    // 30 makes 1030, so x returns to 0 and y grows by the tallest height so far plus its gap. The
    // first call, with no texture yet, also goes through the reset.
    void MakeRoom(const Bitmap& shape) {
        if (x + shape.width > kPageSize) {
            x = 0;
            y += std::exchange(rowHeight, 0);
        }
        if (texture && y + shape.height <= kPageSize) return;
        *this = {};
        texture = Texture::Painted(kPageSize, kPageSize,
                                   [] { return Bitmap(kPageSize, kPageSize, kWhite.WithAlpha(0)); },
                                   {Wrap::Clamp, Filter::Linear, Channels::Coverage});
    }

    TexturePtr texture;
    std::map<StampKey, Stamp> stamps;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
};

Page& CurrentPage() {
    static Page page;
    return page;
}

/// Negative inside a box that fills the first quadrant.
float DistanceToCorner(Vec2 point, float radius) {
    const Vec2 beyond = Vec2(radius) - point;
    return Length(glm::max(beyond, Vec2(0))) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

}  // namespace

const Stamp& GlyphStamp(Font font, char32_t character, float pixels, float shift) {
    // Unicode code points lie below 2^24, so a float holds them exactly.
    const StampKey key{static_cast<int>(font), static_cast<float>(character), pixels, shift};
    if (const Stamp* known = CurrentPage().Find(key)) return *known;

    const GlyphImage glyph = RenderGlyph(font, character, pixels, shift);
    Bitmap shape(glyph.width + 2, glyph.height + 2, kWhite.WithAlpha(0));
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) shape.At(x + 1, y + 1).a = glyph.coverage[y * glyph.width + x];
    }
    return CurrentPage().Add(key, shape, Vec2(glyph.left - 1, glyph.top - glyph.height - 1));
}

const Stamp& CornerStamp(float radius, float outline, float blur) {
    const StampKey key{kCorner, radius, outline, blur};
    if (const Stamp* known = CurrentPage().Find(key)) return *known;

    const int margin = static_cast<int>(std::ceil(blur)) + 1;
    const int side = margin + static_cast<int>(std::ceil(std::max({radius, outline, blur}))) + 2;
    Bitmap shape(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float depth = -DistanceToCorner(Vec2(x - margin, y - margin) + 0.5f, radius);
            float coverage = blur > 0 ? SmoothStep(-blur, blur, depth) : Clamp01(depth + 0.5f);
            // Takes away the same shape drawn `outline` further in: with outline 2 and no blur,
            // depth 1 keeps its full coverage and depth 3 loses it.
            if (outline > 0) coverage -= Clamp01(depth - outline + 0.5f);
            shape.At(x, side - 1 - y) = ToPixel(kWhite.WithAlpha(coverage));
        }
    }
    return CurrentPage().Add(key, shape, Vec2(-margin));
}

}  // namespace kerb
