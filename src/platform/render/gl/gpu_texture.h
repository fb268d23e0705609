#pragma once

#include "platform/render/gl/surface.h"
#include "platform/render/texture.h"

namespace kerb {

/// A texture as GL holds it.
class GpuTexture {
public:
    /// Paints and uploads it first, if need be.
    static void Bind(Texture& texture, int unit);
    /// Frees the picture; it is painted again if it is needed again.
    static void Release(const Texture& texture) { Of(texture).picture = {}; }
    /// Paints and uploads those that are not painted yet, several side by side on other threads. Their
    /// painters may run at once, so they must share nothing that they change.
    static void PaintAll(std::vector<Texture*> textures);
    static bool IsPainted(const Texture& texture);
    /// Paints the next of the pictures to paint ahead that is not painted yet, if one is left. Once a frame.
    static void PaintOneAhead();
    static const gl::Surface& SurfaceOf(const Texture& target);
    /// Null if nothing has used the target in this context.
    static const gl::Surface* FindSurface(const Texture& target);

private:
    static GpuTexture& Of(const Texture& texture);
    void UploadNewPatches(const Texture& texture) const;

    gl::Name picture;
    gl::Surface surface;
    size_t patchCount = 0;  ///< how many of the texture's patches the picture has
};

namespace gl {

/// An empty texture, left bound.
Name NewTexture(Sampling sampling);
/// The same with a picture in it.
Name NewTexture(Bitmap bitmap, Sampling sampling);
/// With these levels in it, as Levels() makes them.
Name NewTexture(const std::vector<Bitmap>& levels, Sampling sampling);
/// The picture as GL takes it: bottom row first, with the coloured fringes and the smaller levels that its
/// sampling needs. It touches no GL, so any thread may make it.
std::vector<Bitmap> Levels(Bitmap bitmap, Sampling sampling);
/// Bitmaps start with the top row, GL with the bottom one.
void FlipRows(Bitmap& bitmap);

}  // namespace gl
}  // namespace kerb
