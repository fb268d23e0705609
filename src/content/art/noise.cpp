/*
 * Hashes whole-number cells into repeatable values, which TileNoise blends smoothly between the
 * four cells around a point and sums over octaves.
 */
#include "content/art/noise.h"

namespace kerb {

float CellNoise(int x, int y, uint32_t seed) {
    // Unsigned arithmetic wraps, so negative coordinates are fine.
    uint32_t hash = static_cast<uint32_t>(x) * 0x9E3779B1U + static_cast<uint32_t>(y) * 0x85EBCA77U +
                    (seed + 1) * 0xC2B2AE3DU;
    hash = (hash ^ hash >> 16) * 0x7FEB352DU;
    hash = (hash ^ hash >> 15) * 0x846CA68BU;
    // A float holds 24 bits exactly, so the result stays below 1.
    return static_cast<float>((hash ^ hash >> 16) >> 8) / (1 << 24);
}

float TileNoise(Vec2 uv, int cells, int octaves, uint32_t seed) {
    float sum = 0;
    float weights = 0;
    float weight = 1;
    for (int octave = 0; octave < octaves; ++octave, cells *= 2, weight /= 2) {
        const Vec2 point = glm::fract(uv) * static_cast<float>(cells);
        const glm::ivec2 a = glm::min(glm::ivec2(point), cells - 1);
        // The last cell's neighbour is cell 0, which makes the pattern repeat without a seam.
        const glm::ivec2 b(a.x + 1 == cells ? 0 : a.x + 1, a.y + 1 == cells ? 0 : a.y + 1);
        const Vec2 t = glm::smoothstep(0.0f, 1.0f, point - Vec2(a));
        // Gives each octave its own pattern; up to 16 octaves stay apart from the next seed's.
        const uint32_t salt = seed * 16 + octave;
        const auto row = [&](int y) { return Lerp(CellNoise(a.x, y, salt), CellNoise(b.x, y, salt), t.x); };
        sum += weight * Lerp(row(a.y), row(b.y), t.y);
        weights += weight;
    }
    // Needs at least one octave, or this divides zero by zero.
    return sum / weights;
}

}  // namespace kerb
