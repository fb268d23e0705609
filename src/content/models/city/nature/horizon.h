#pragma once

#include "content/models/city/scenery.h"

namespace kerb {

enum class Coast { None, South };

/// Hills all round `land`, rising from its edge to mountains, so that no view ends at the edge of the world.
/// With a coast they fall to the sea on that side, between two headlands. Nothing collides with them.
void AddHills(Scenery& scenery, Rect land, Coast coast = Coast::None);

/// Towers that are only ever seen from afar, all over `area`.
void AddFarTowers(Scenery& scenery, Rect area, int count);

}  // namespace kerb
