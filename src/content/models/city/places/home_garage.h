#pragma once

#include "content/models/city/scenery.h"

namespace kerb {

enum class HomeFleet { Taxis, Buses };

/// The company's garage and yard, around the place where the player's vehicle stands. It takes 28 to each
/// side and 30 behind, and leaves the way ahead clear.
void AddHomeGarage(Scenery& scenery, const Object& parkingPlace, HomeFleet fleet);

}  // namespace kerb
