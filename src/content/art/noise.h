// Random patterns that stay the same from run to run: the blotches of worn paint, the shade of each brick.
#pragma once

#include <cstdint>

#include "platform/math/math.h"

namespace kerb {

/// Soft blotches, 0 to 1 around a mean of 0.5, `cells` of them across. Repeats every 1 in `uv`.
/// Each further octave adds detail of half the size.
float TileNoise(Vec2 uv, int cells, int octaves = 1, uint32_t seed = 0);
/// A fixed random value, 0 to 1, for a pair of whole numbers: the shade of a brick, whether a window is lit.
float CellNoise(int x, int y, uint32_t seed = 0);

}  // namespace kerb
