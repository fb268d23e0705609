#include "platform/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <mutex>

#include "platform/device/log.h"
#include "platform/scene/fault.h"

namespace kerb {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream Open(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

/// Pictures are decoded and drawn on several threads, and the image library makes no promise about that.
std::mutex imageLibrary;

/// SDL keeps its last error for each thread, and frees it only for the threads that it has started itself.
struct ErrorTextKeeper {
    ~ErrorTextKeeper() { SDL_TLSCleanup(); }
};

std::optional<Bitmap> Adopt(SDL_Surface* loaded) {
    const Surface source(loaded, SDL_FreeSurface);
    if (!source) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* row = static_cast<const Pixel*>(rgba->pixels) + y * (rgba->pitch / sizeof(Pixel));
        std::copy_n(row, bitmap.width, &bitmap.At(0, y));
    }
    return bitmap;
}

uint64_t BigEndian(std::string_view bytes, size_t offset, size_t length) {
    uint64_t value = 0;
    for (const char byte : bytes.substr(offset, length)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

/// The number of pixels that the file's header announces, or 0.
uint64_t PngPixels(std::string_view bytes) {
    if (bytes.size() < 24 || !bytes.starts_with("\x89PNG") || bytes.substr(12, 4) != "IHDR") return 0;
    return BigEndian(bytes, 16, 4) * BigEndian(bytes, 20, 4);
}

uint64_t JpegPixels(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8")) return 0;
    for (size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xFF';) {
        const uint64_t marker = BigEndian(bytes, at + 1, 1);
        const bool isFrame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) return BigEndian(bytes, at + 5, 2) * BigEndian(bytes, at + 7, 2);
        // Markers without a length have no place before the frame, and could hide the real one from this
        // walk.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) return 0;
        at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return 0;
}

}  // namespace

Bitmap::Bitmap(int columns, int rows, Color fill)
    : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, ToPixel(fill)) {}

std::optional<Bitmap> DecodeBitmap(std::string_view bytes, int64_t mostPixels) {
    const uint64_t pngPixels = PngPixels(bytes);
    const uint64_t pixels = pngPixels > 0 ? pngPixels : JpegPixels(bytes);
    if (pixels == 0 || pixels > static_cast<uint64_t>(mostPixels)) return std::nullopt;
    thread_local const ErrorTextKeeper errorText;
    const std::scoped_lock lock(imageLibrary);
    const Stream stream = Open(bytes);
    return Adopt(pngPixels > 0 ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
}

Bitmap RasterizeSvg(std::string_view svg, int width, int height) {
    thread_local const ErrorTextKeeper errorText;  // Pictures are painted on threads that come and go.
    std::optional<Bitmap> drawn;
    {
        const std::scoped_lock lock(imageLibrary);
        const Stream stream = Open(svg);
        drawn = Adopt(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, height) : nullptr);
        if (!drawn) RaiseFault(fmt::format("bad SVG: {}", IMG_GetError()));
    }

    // The drawing keeps its proportions, so it may be narrower or lower than what was asked for.
    Bitmap fitted(width, height);
    const int columns = std::min(width, drawn->width);
    const int rows = std::min(height, drawn->height);
    for (int y = 0; y < rows; ++y) {
        std::copy_n(&drawn->At(0, y), columns, &fitted.At((width - columns) / 2, (height - rows) / 2 + y));
    }
    return fitted;
}

bool SavePng(const Bitmap& bitmap, const std::string& path) {
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                           bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    ReportProblem("cannot write {}: {}", path, IMG_GetError());
    return false;
}

}  // namespace kerb
