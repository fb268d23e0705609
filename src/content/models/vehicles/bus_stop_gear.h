#pragma once

#include "content/models/vehicles/buses.h"

namespace kerb {

/// Gives a catalogue bus what stages a stop: the door gear, the passengers' ways, camera points and sounds.
void AddBusStopGear(Ref<Object> bus, const BusParts& parts, float halfWidth);

}  // namespace kerb
