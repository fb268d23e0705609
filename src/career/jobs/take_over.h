#pragma once

#include "platform/scene/object.h"

namespace kerb {

/// A pump or a garage takes the car out of the player's hands.
void TakeOverCar(const Object& car);

}  // namespace kerb
