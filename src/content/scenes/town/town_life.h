#pragma once

#include "platform/scene/object.h"

namespace kerb {

/// Cars that circle the town's blocks and people who stroll round them, while the player is near.
void AddTownLife(Ref<Object> parent);

}  // namespace kerb
