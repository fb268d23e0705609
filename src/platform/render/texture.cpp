/*
 * Holds pictures as recipes: a painter function makes the bitmap on demand, and patches are laid
 * over the result. Bitmaps and atlases are both turned into painters, so reading works the same
 * for each; targets have no painter and are read from their GPU surface. An atlas also keeps its
 * cell painter, from which single cells become small textures without painting the whole.
 */
#include "platform/render/texture.h"

#include <utility>

#include "platform/render/gl/gpu_texture.h"
#include "platform/scene/fault.h"

namespace kerb {
namespace {

constexpr size_t kRecentCells = 2;

// Does no clipping: the part must fit inside the whole at that place.
void Paste(const Bitmap& part, int x, int y, Bitmap& whole) {
    for (int row = 0; row < part.height; ++row)
        std::copy_n(&part.At(0, row), part.width, &whole.At(x, y + row));
}

}  // namespace

std::deque<std::weak_ptr<Texture>> Texture::paintedAhead;

void Texture::PaintAhead(const TexturePtr& texture) {
    // Without a window nothing is drawn, and what was let go meanwhile need not wait its turn.
    std::erase_if(paintedAhead, [](const std::weak_ptr<Texture>& waiting) { return waiting.expired(); });
    // Held weakly, so that waiting here does not keep a texture alive.
    if (texture) paintedAhead.push_back(texture);
}

TexturePtr Texture::FromBitmap(Bitmap bitmap, Sampling sampling) {
    if (bitmap.IsEmpty()) bitmap = Bitmap(1, 1);
    // Read before the bitmap is moved into the painter, because the order in which a call's
    // arguments are evaluated is not fixed.
    const glm::ivec2 size(bitmap.width, bitmap.height);
    return Painted(
        size.x, size.y, [kept = std::move(bitmap)] { return kept; }, sampling);
}

TexturePtr Texture::Painted(int width, int height, Painter paint, Sampling sampling) {
    // The constructor is private, so std::make_shared could not call it.
    TexturePtr texture(new Texture(width, height, sampling));
    texture->painter = std::move(paint);
    return texture;
}

TexturePtr Texture::Atlas(int grid, int cellPixels, std::function<Bitmap(int)> paint) {
    const int side = grid * cellPixels;
    // Captures a copy of `paint`, which is moved into the texture further down.
    const auto paintAll = [=] {
        Bitmap atlas(side, side);
        for (int cell = 0; cell < grid * grid; ++cell)
            Paste(paint(cell), cell % grid * cellPixels, cell / grid * cellPixels, atlas);
        return atlas;
    };
    TexturePtr texture = Painted(side, side, paintAll, {.wrap = Wrap::Clamp});
    texture->grid = grid;
    texture->cellPainter = std::move(paint);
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
    Bitmap bitmap = painter();
    // In the order they came, so a later patch covers an earlier one.
    for (const Patch& patch : patches) Paste(patch.bitmap, patch.x, patch.y, bitmap);
    return bitmap;
}

void Texture::Update(int x, int y, const Bitmap& patch) {
    if (isTarget || x < 0 || y < 0 || x + patch.width > width || y + patch.height > height) {
        RaiseFault("a patch lies outside its texture");
    }
    if (!patch.IsEmpty()) patches.push_back({x, y, patch});
}

TexturePtr Texture::Cell(Vec2 uvCorner, Vec2 uvSize) {
    const Vec2 place = uvCorner * static_cast<float>(grid);
    const Vec2 nearest = glm::clamp(glm::round(place), 0.0f, std::max(grid - 1.0f, 0.0f));
    // A texture that is no atlas has a grid of 0, so its scaled size is 0 instead of 1 and it
    // always ends here with null.
    if (Distance(uvSize * static_cast<float>(grid), Vec2(1)) + Distance(place, nearest) > 0.001f)
        return nullptr;

    // Cells count from the top but uv from the bottom, so the row is flipped. In a grid of 4 the
    // corner (0.25, 0.5) is place (1, 2), which gives (4 - 1 - 2) * 4 + 1 = cell 5.
    const int cell = (grid - 1 - static_cast<int>(nearest.y)) * grid + static_cast<int>(nearest.x);
    for (const auto& [index, texture] : recentCells) {
        if (index == cell) return texture;
    }
    // Drops the one made first, even if it was asked for last. Whoever still holds its pointer
    // keeps the texture.
    if (recentCells.size() == kRecentCells) recentCells.erase(recentCells.begin());
    // Copies the painter instead of capturing the atlas, so a cell can outlive it.
    const auto paint = [paintCell = cellPainter, cell] { return paintCell(cell); };
    return recentCells.emplace_back(cell, Painted(width / grid, height / grid, paint, sampling)).second;
}

}  // namespace kerb
