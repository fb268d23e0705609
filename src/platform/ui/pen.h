#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/render/batch_2d.h"
#include "platform/ui/look.h"

namespace kerb {

/// A flat change of coordinates.
struct Affine {
    Vec2 origin{0, 0};
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
};

/// Turns pictures, plates and text into triangles for the 2D batch. Its own space has y up.
class Pen {
public:
    Pen(const Affine& toPixels, Color tint);

    /// Of what follows, shows only a share of `area`.
    void Fill(Rect area, FillMode mode, float share);

    void Picture(Rect area, const TexturePtr& texture, Rect uv);
    void Plate(Rect area, const PlateLook& look);
    void Letters(Rect area, std::string_view text, const TextLook& look);

private:
    /// The points whose dot product with `normal` is at least `offset`.
    struct HalfPlane {
        Vec2 normal;
        float offset;
    };
    struct Shading {
        Color top;
        Color bottom;
    };

    /// Leaves out the slices that lie within `hidden`, which something opaque is about to cover.
    void RoundBox(Rect area, float radius, float outline, float blur, Shading shading,
                  std::optional<Rect> hidden = std::nullopt);
    /// Tells the batch what an opaque box hides: all but its rounded corners and its soft edge.
    void Cover(Rect box, float radius) const;
    void Line(std::u32string_view line, Vec2 start, float size, const TextLook& look, Color ink);
    void Quad(const TexturePtr& texture, Rect area, Rect uv, Shading shading,
              Texels texels = Texels::Filtered);
    void Emit(const TexturePtr& texture, std::span<const Vertex2D> polygon, Texels texels) const;
    Vec2 Snapped(Vec2 point) const;
    bool IsOnPixel(Vec2 point) const;

    Affine transform;
    Color color;
    float pixelsPerUnit;
    bool isUpright;                             ///< neither turned nor squashed, so edges can meet pixels
    std::vector<std::vector<HalfPlane>> shown;  ///< convex regions; none means everything
};

}  // namespace kerb
