// The two circuits away from the streets, each with its own kind of traffic.
#pragma once

#include "content/scenes/city/street_plan.h"
#include "platform/scene/object.h"

namespace kerb {

/// Cars and a stroller on the drive round the park's pond.
void AddParkTraffic(Ref<Object> parent, const PlanLoop& loop);
/// A lorry that circles the freight yard.
void AddFreightTraffic(Ref<Object> parent, const PlanLoop& loop);

}  // namespace kerb
