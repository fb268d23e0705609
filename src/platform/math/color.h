#pragma once

#include <cstdint>

#include "platform/math/math.h"

namespace kerb {

/// A colour as a painter picks it (sRGB), each channel 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, lighter above; alpha stays.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

/// `Rgb(0xFFC629)`.
constexpr Color Rgb(uint32_t hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace kerb
