// Circuits apart from the lane graph, each with its own kind of traffic.
#pragma once

#include "content/scenes/city/street_plan.h"
#include "platform/scene/object.h"

namespace kerb {

class NPCStreet;
class Street;

/// A smooth round through `waypoints`, for cars or for copies of `stroller`. The scene needs StreetSettings.
Ref<Street> AddDrive(Ref<Object> parent, std::vector<Vec3> waypoints);
Ref<NPCStreet> AddWalk(Ref<Object> parent, std::vector<Vec3> waypoints, Ref<Object> stroller);

/// Cars and strollers on the drive round the park's pond.
void AddParkTraffic(Ref<Object> parent, const PlanLoop& loop);
/// A lorry that circles the freight yard.
void AddFreightTraffic(Ref<Object> parent, const PlanLoop& loop);
/// Boats that ply up and down the bay, clear of the jetties of a quay at `shoreZ`.
void AddHarbourTraffic(Ref<Object> parent, float shoreZ);

}  // namespace kerb
