#pragma once

#include "content/scenes/city/street_plan.h"
#include "platform/scene/object.h"

namespace kerb {

/// Gives each of the plan's crossings its traffic light, with a signal for every approach.
void AddTrafficLights(Ref<Object> parent, const StreetPlan& plan);

}  // namespace kerb
