#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/gpu_copy.h"

namespace kerb {

enum class Wrap { Repeat, Clamp };
enum class Filter {
    Mipmaps,  ///< smooth at any distance: for the world
    Linear,   ///< for pictures drawn near their own size
    Nearest   ///< for palettes
};

/// What a texture's pixels hold.
enum class Channels {
    Colour,   ///< any colour and opacity
    Coverage  ///< white of some opacity, such as the shapes of letters: a quarter of the memory
};

struct Sampling {
    Wrap wrap = Wrap::Repeat;
    Filter filter = Filter::Mipmaps;
    Channels channels = Channels::Colour;
};

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture for materials and the interface. uv (0, 0) is its bottom left corner and (1, 1) its top right.
/// Sides that are powers of two draw fastest.
class Texture {
public:
    using Painter = std::function<Bitmap()>;

    static TexturePtr FromBitmap(Bitmap bitmap, Sampling sampling = {});
    /// `paint` runs when the picture is first needed, and returns a bitmap of that size.
    static TexturePtr Painted(int width, int height, Painter paint, Sampling sampling = {});
    /// `grid` by `grid` square cells, counted in rows from the top left and painted one by one.
    static TexturePtr Atlas(int grid, int cellPixels, std::function<Bitmap(int cell)> paint);
    /// A texture that a camera or the 2D batch draws into.
    static TexturePtr Target(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }

    /// A copy of the picture. A target gives what was last drawn into it, or clear pixels.
    Bitmap Read() const;
    /// Writes `patch` with its top left corner at column `x`, row `y` from the top. Not for targets.
    void Update(int x, int y, const Bitmap& patch);
    /// Of an atlas: the cell that this part of it is, as a texture of its own. Null for any other part or
    /// texture. Only the last few are kept, so a wardrobe of which one piece is worn is never painted whole.
    TexturePtr Cell(Vec2 uvCorner, Vec2 uvSize);

    /// Paints it in a coming frame, one such picture a frame, unless it is shown first. For small pictures
    /// that a screen swaps in together, which painted in the frame that first shows them would make a hitch.
    static void PaintAhead(const TexturePtr& texture);

private:
    struct Patch {
        int x;
        int y;
        Bitmap bitmap;
    };

    friend class GpuTexture;

    Texture(int columns, int rows, Sampling how) : width(columns), height(rows), sampling(how) {}

    int width;
    int height;
    Sampling sampling;
    bool isTarget = false;
    Painter painter;
    std::vector<Patch> patches;
    int grid = 0;
    std::function<Bitmap(int)> cellPainter;
    std::vector<std::pair<int, TexturePtr>> recentCells;
    GpuCopy<class GpuTexture> gpu;

    static std::deque<std::weak_ptr<Texture>> paintedAhead;  ///< the next first
};

}  // namespace kerb
