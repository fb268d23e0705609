/*
 * Lights and flares add themselves to the stage's lists when enabled and leave them when disabled.
 */
#include "platform/render/light.h"

#include "platform/render/stage.h"

namespace kerb {

void Light::OnEnable() { TheStage().lights.Add(*this); }
void Light::OnDisable() { TheStage().lights.Remove(*this); }

void Flare::OnEnable() { TheStage().flares.Add(*this); }
void Flare::OnDisable() { TheStage().flares.Remove(*this); }

}  // namespace kerb
