#pragma once

#include "platform/render/gl/context.h"

namespace kerb::gl {

enum class Depth { None, Buffer };

/// Pixels of a surface: x and y from its bottom left, then width and height.
using PixelArea = glm::ivec4;

/// Areas that together cover all of a surface of `size` but `holes`, each pixel once.
std::vector<PixelArea> AreasAround(glm::ivec2 size, std::span<const PixelArea> holes);

/// Something to draw into.
class Surface {
public:
    Surface() = default;
    /// With one sample its colour is a texture, which starts clear.
    Surface(glm::ivec2 pixels, Depth depthUse, int sampleCount = 1);
    static Surface OfWindow(glm::ivec2 pixels);

    glm::ivec2 Size() const { return size; }
    int Samples() const { return samples; }
    uint32_t ColorTexture() const { return color; }
    bool IsLive() const { return framebuffer.IsLive(); }

    /// Draws go to all of it, with no test and no blending.
    void Bind() const;
    void Clear(Color fill) const;
    /// Stretches it over `other`; with several samples the sizes must be equal.
    void CopyTo(const Surface& other) const;
    Bitmap Read() const;

private:
    glm::ivec2 size{0, 0};
    int samples = 1;
    Name framebuffer;
    Name color;
    Name depth;
};

}  // namespace kerb::gl
