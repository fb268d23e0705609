// What the missions share with the player's vehicle and its cameras.
#pragma once

#include "content/models/vehicles/work_vehicles.h"

namespace kerb {

class Camera;
class Wheel;

/// A wheel under `body`, sprung for a mass of `load`. `grip` is its hold sideways, as a multiple of its load.
Ref<Wheel> AddRoadWheel(Ref<Object> body, const char* name, Vec3 hub, float load, float grip);
/// Lets one of a model's wheels roll and steer as `wheel` does.
void ShowWheel(const WorkModel& model, size_t index, Ref<Wheel> wheel);
/// A camera that sees the level's world.
Ref<Camera> AddLevelView(Ref<Object> holder);

}  // namespace kerb
