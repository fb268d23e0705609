#pragma once

#include "content/scenes/city/street_plan.h"
#include "platform/scene/object.h"

namespace kerb {

/// Lays the plan's roads below `parent`, with their lanes joined into one closed graph, and their detectors.
void LayLanes(Ref<Object> parent, const StreetPlan& plan);

}  // namespace kerb
