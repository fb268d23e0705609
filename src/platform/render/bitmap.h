#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace kerb {

/// Eight bits a channel, sRGB; alpha is not premultiplied.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    bool operator==(const Pixel&) const = default;
};

constexpr Pixel ToPixel(Color c) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and std::lround() is not constexpr.
    const auto channel = [](float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}
constexpr Color ToColor(Pixel p) { return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f}; }

/// A picture in memory. Row 0 is the top one, as in a picture file.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Color fill = kClear);

    bool IsEmpty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

inline constexpr int64_t kMostDecodedPixels = 4096 * 4096;

/// Reads a PNG or JPEG file's bytes. Nothing for anything else, or for a picture of more than `mostPixels`,
/// which is refused before it is unpacked.
std::optional<Bitmap> DecodeBitmap(std::string_view bytes, int64_t mostPixels = kMostDecodedPixels);
/// Draws SVG text (shapes, paths and gradients; no text) to fit that size. Bad text is a fault.
Bitmap RasterizeSvg(std::string_view svg, int width, int height);
/// False, with the reason on stderr, if the file cannot be written.
bool SavePng(const Bitmap& bitmap, const std::string& path);

}  // namespace kerb
