// The level scene is put together, for the active level, by the builders declared here.
#pragma once

#include <vector>

#include "content/models/vehicles/work_vehicles.h"
#include "content/scenes/levels/level_table.h"

namespace kerb {

class Compass;
class HUD;
class LevelCore;
class RadarStarter;

/// What the builders have made so far, for the later ones to wire up.
struct LevelScene {
    LevelPlan plan;
    Ref<LevelCore> core;
    Ref<Object> hud;  ///< carries the screens; all controls go below it

    Ref<Object> car;
    WorkModel model;
    Ref<Object> cube;  ///< wakes the traffic near the car
    Ref<Compass> compass;

    Ref<HUD> controllers;
    Ref<RadarStarter> radar;
    std::vector<Vec3> stops;  ///< where the mission needs the kerb lane and the pavement
};

void AddLevelVehicle(LevelScene& scene);
void AddLevelRoute(LevelScene& scene);
void AddLevelCameras(LevelScene& scene);
void AddLevelControls(LevelScene& scene);
void AddLevelRadar(LevelScene& scene);
void AddMission(LevelScene& scene);
void AddLevelTraffic(LevelScene& scene);

}  // namespace kerb
