// What the builders of the missions share.
#pragma once

#include "content/models/missions/route_markers.h"
#include "content/scenes/levels/level_builders.h"

namespace kerb {

class Camera;
class CheckPointPlus;

/// An object on the road under a leg's marker: +z is the way the route goes, and +x leads to the kerb.
Ref<Object> AddSite(const LevelScene& scene, int leg);
/// The level's super checkpoint, as the compass will copy it. Its `tube`'s parent lies on the road.
Ref<CheckPointPlus> AddSuperCheckpoint(const LevelScene& scene, const MarkerLook& look);
/// A camera that shows in front of the player's own. Both points are in the parent's space.
Ref<Camera> AddMissionCamera(Ref<Object> parent, std::string name, Vec3 position, Vec3 sight);
/// A barrier across the lane, `ahead` of the site. It stops a vehicle without harm until it plays "Open".
Ref<Object> AddBarrier(Ref<Object> site, float ahead, float length = 7);

void AddTaxiStop(const LevelScene& scene);
void AddDeliveryStop(const LevelScene& scene);
void AddBusStop(const LevelScene& scene);
void AddAmbulanceRun(const LevelScene& scene);
void AddBuildingSite(const LevelScene& scene);
void AddFreightRun(const LevelScene& scene);
void AddHarvestRun(const LevelScene& scene);
void AddCannonCall(const LevelScene& scene);
void AddRescueCall(const LevelScene& scene);

}  // namespace kerb
