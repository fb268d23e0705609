#pragma once

#include <optional>
#include <span>

#include "platform/render/texture.h"

namespace kerb {

struct Vertex2D {
    Vec2 position{0, 0};  ///< pixels from the bottom left
    Vec2 uv{0, 0};
    Color color = kWhite;
};

/// How the texture of 2D triangles is to be read.
enum class Texels {
    Filtered,
    /// Each texel covers one pixel exactly, or the triangle reads one texel that its neighbours equal. Such
    /// triangles look the same unfiltered, and software GL reads an unfiltered texel four times as fast.
    OnPixels,
};

/// Flat, alpha-blended triangles, drawn in the order given. Use it only within Renderer::DrawFrame()'s
/// `drawInterface`. Calls in a row with the same texture, texels and clip share one draw.
class Batch2D {
public:
    /// Three vertices for each triangle, in either winding. No texture is plain white.
    static void Triangles(const TexturePtr& texture, std::span<const Vertex2D> vertices,
                          Texels texels = Texels::Filtered);
    static void Quad(const TexturePtr& texture, Rect area, Color color = kWhite, Rect uv = {0, 0, 1, 1});

    /// What follows shows only within these pixels; nothing lifts the clip.
    static void SetClip(std::optional<Rect> area);
    /// Says that what is drawn here hides these pixels wholly, so that the scene need not be drawn under
    /// them. Only what lies within the clip counts.
    static void Covers(Rect area);
};

}  // namespace kerb
