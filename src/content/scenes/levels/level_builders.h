// The level scene is put together, for the active level, by the builders declared here.
#pragma once

#include <vector>

#include "content/models/vehicles/work_vehicles.h"
#include "content/scenes/levels/level_table.h"
#include "platform/physics/collider.h"

namespace kerb {

class Compass;
class HUD;
class LevelCore;
class RadarStarter;
class TippingButton;

/// Lower ranks start first: the core clears the checkpoint, and the car notes where the compass has put it.
inline constexpr int kRankLevelCore = -2;
inline constexpr int kRankCompass = -1;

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

/// Gives a dock or dump button its picture and its place.
void DressTippingButton(TippingButton& button);
/// Where the marker of a leg stands, facing the way the route goes.
Vec3 MarkerPlace(const LevelPlan& plan, int leg);
/// A canvas that makes way for the pause and result screens.
Ref<Object> AddDrivingOverlay(Ref<Object> parent, std::string name);
/// How long a line of advice stays once it is shown.
enum class NoticeSpan {
    kAFewSeconds,
    kUntilHidden,  ///< for advice that holds as long as what it explains: its object is deactivated then
};
/// A line of advice across the top of the screen, which shows when its object is activated.
Ref<Object> AddNotice(const LevelScene& scene, std::string_view words,
                      NoticeSpan span = NoticeSpan::kAFewSeconds);
/// A trigger that vehicles and cargo may enter without failing the level, which depends on its name.
Ref<Object> AddHarmlessTrigger(Ref<Object> parent, Collider::Shape shape, Vec3 position = kZero);

}  // namespace kerb
