// Templates of all that moves in the streets. Each is inactive, and is there to be copied.
#pragma once

#include <vector>

#include "content/models/vehicles/traffic_models.h"
#include "platform/scene/object.h"

namespace kerb {

class WalkerSource;

/// A car of the lane traffic.
Ref<Object> LaneCarTemplate(TrafficKind kind, float speed);
/// A car, and a pedestrian, for a curved path.
Ref<Object> PathCarTemplate(TrafficKind kind);
Ref<Object> PathWalkerTemplate();
/// Gives `source` the man, the woman and their looks.
void CastWalkers(WalkerSource& source);
/// Bags and boxes that burst into litter. Its root floats where a street detector puts trash.
Ref<Object> TrashTemplate();

/// A car for the crossing points of the town.
Ref<Object> CrossingCarTemplate(TrafficKind kind, float speed);

}  // namespace kerb
