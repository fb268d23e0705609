#include "platform/render/texture.h"

#include <utility>

#include "platform/render/gl/gpu_texture.h"
#include "platform/scene/fault.h"

namespace kerb {

TexturePtr Texture::FromBitmap(Bitmap bitmap, Sampling sampling) {
    if (bitmap.IsEmpty()) bitmap = Bitmap(1, 1);
    TexturePtr texture(new Texture(bitmap.width, bitmap.height, sampling));
    texture->pixels = std::move(bitmap);
    return texture;
}

TexturePtr Texture::Painted(int width, int height, Painter paint, Sampling sampling) {
    TexturePtr texture(new Texture(width, height, sampling));
    texture->painter = std::move(paint);
    return texture;
}

TexturePtr Texture::Target(int width, int height) {
    TexturePtr texture(new Texture(std::max(width, 1), std::max(height, 1), {Wrap::Clamp, Filter::Linear}));
    texture->isTarget = true;
    return texture;
}

Bitmap Texture::Read() const {
    if (isTarget) {
        const gl::Surface* surface = GpuTexture::FindSurface(*this);
        return surface ? surface->Read() : Bitmap(width, height);
    }
    return painter ? painter() : pixels;
}

void Texture::Update(int x, int y, const Bitmap& patch) {
    if (painter) pixels = std::exchange(painter, nullptr)();
    if (x < 0 || y < 0 || x + patch.width > pixels.width || y + patch.height > pixels.height) {
        RaiseFault("a patch lies outside its texture");
    }
    if (patch.IsEmpty()) return;
    for (int row = 0; row < patch.height; ++row)
        std::copy_n(&patch.At(0, row), patch.width, &pixels.At(x, y + row));
    firstChangedRow = endChangedRow == 0 ? y : std::min(firstChangedRow, y);
    endChangedRow = std::max(endChangedRow, y + patch.height);
}

}  // namespace kerb
