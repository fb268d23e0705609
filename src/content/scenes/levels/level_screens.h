#pragma once

#include "platform/scene/object.h"

namespace kerb {

/// Puts the gauges and the result screens on the object of a level's HUD.
void AddLevelScreens(Ref<Object> hud);

}  // namespace kerb
