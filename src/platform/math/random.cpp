/*
 * Draws numbers by stepping one 64-bit state through Next(), so the same seed gives the same
 * results only if the calls come in the same order.
 */
#include "platform/math/random.h"

namespace kerb {

// SplitMix64: the standard library's distributions differ between implementations, so none is used.
uint64_t Dice::Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

// The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds up to
// 1.
float Dice::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

int Dice::Int(int low, int high) {
    // Returns without a draw, so the stream does not advance.
    if (high <= low) return low;
    const auto count = static_cast<uint64_t>(int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<int64_t>(Next() % count));
}

Vec3 Dice::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
        if (Dot(point, point) <= 1) return point;
    }
}

Dice& Random() {
    static Dice dice;
    return dice;
}

}  // namespace kerb
