#pragma once

#include "content/scenes/city/city_scenery.h"

namespace kerb {

/// All of the grid town that is seen and hit. Its quay is railed off, and it has no forecourts.
CityScenery AddTownScenery();

}  // namespace kerb
