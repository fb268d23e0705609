// The scenes that lead up to a level.
#pragma once

#include "platform/scene/object.h"

namespace kerb {

/// `core` is the template of what lasts for the whole game.
void BuildStartScene(Ref<Object> core);
void BuildSteeringMenuScene();
void BuildLevelMenuScene();
void BuildCarMenuScene();

}  // namespace kerb
