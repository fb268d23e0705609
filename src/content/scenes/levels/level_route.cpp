// The waypoints of every level, the markers that stand on them, and the arrow over the car.
#include "content/models/missions/mission_effects.h"
#include "content/models/missions/route_markers.h"
#include "content/scenes/levels/level_builders.h"
#include "content/scenes/levels/level_world.h"
#include "levelgame/route/compass.h"
#include "levelgame/state/game_settings.h"
#include "levelgame/state/level_core.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/resources.h"
#include "shared/layers.h"

namespace kerb {
namespace {

constexpr float kMarkerRadius = 4.5f;
constexpr float kCatchRadius = 6.5f;  ///< wide enough to catch a car in the next lane
constexpr float kKerbside = 10.8f;    ///< from the centre line; puts a stop's passenger on the pavement

Ref<Object> MarkerTemplate(const MarkerLook& look) {
    return BuildTemplate("CheckPoint", [&](Ref<Object> root) {
        AddBeacon(root, look, kMarkerRadius);
        // A copy's name has changed, so the trigger is a child, and the body passes its contacts up.
        root->Add<Rigidbody>(Rigidbody::kKinematic);
        AddHarmlessTrigger(root, Collider::Sphere{.radius = kCatchRadius});
    });
}

Ref<WaypointCircuit> AddSet(Compass& compass, Ref<Object> parent) {
    const Ref<Object> set = parent->AddChild("Waypoints " + std::to_string(compass.waypointArray.size()));
    set->SetActive(false);
    compass.waypointArray.push_back(set);
    return set->Add<WaypointCircuit>();
}

void AddPoint(WaypointCircuit& circuit, Vec3 place, float yaw) {
    circuit.waypoints.push_back(circuit.object->AddChild("Waypoint", place, {0, yaw, 0}));
}

void AddLevelSets(const LevelScene& scene, Ref<Object> parent) {
    for (int level = 0; level <= CoreSettings::GetActiveLevel(); ++level) {
        const LevelPlan& plan = level == CoreSettings::GetActiveLevel() ? scene.plan : PlanOfLevel(level);
        WaypointCircuit& circuit = *AddSet(*scene.compass, parent);
        const std::vector<RouteLeg> legs = plan.Legs();
        for (int leg = 0; leg < std::ssize(legs); ++leg) {
            AddPoint(circuit, MarkerPlace(plan, leg), legs[static_cast<size_t>(leg)].yaw);
        }
    }
}

/// The time trial reads every second point of its sets: four legs from each, and five from the last.
void AddTrialSets(Compass& compass, Ref<Object> parent) {
    constexpr size_t kLegsInASet = 4;
    std::vector<Ref<WaypointCircuit>> sets;
    for (size_t set = 0; set <= Compass::kLastTrialSet; ++set) sets.push_back(AddSet(compass, parent));
    const std::vector<RouteLeg> legs = TimeTrialPlan().Legs();
    for (size_t i = 0; i < legs.size(); ++i) {
        WaypointCircuit& circuit =
            *sets[std::min(Compass::kFirstTrialSet + i / kLegsInASet, sets.size() - 1)];
        for (const float ahead : {0.0f, 30.0f})
            AddPoint(circuit, legs[i].At(LevelWorld::kLaneOffset, ahead), legs[i].yaw);
    }
}

void AddReturnPlace(const RouteLeg& leg, Ref<Object> parent) {
    const Ref<Object> place = AddHarmlessTrigger(parent, Collider::Box{.size = {15, 4, 1}});
    place->SetPose(leg.At(LevelWorld::kLaneOffset), Euler(0, leg.yaw, 0));
    place->Add<CheckPoint>();
}

}  // namespace

Ref<Object> AddHarmlessTrigger(Ref<Object> parent, Collider::Shape shape, Vec3 position) {
    Ref<Object> trigger = parent->AddChild("CheckPoint", position);
    trigger->SetLayer(kLayerSpot);
    trigger->Add<Collider>(std::move(shape), Collider::kTrigger);
    return trigger;
}

Vec3 MarkerPlace(const LevelPlan& plan, int leg) {
    const RouteLeg street = plan.Legs().at(static_cast<size_t>(leg));
    const bool isInLane = plan.mission == Mission::Hold || plan.mission == Mission::Freight ||
                          plan.mission == Mission::Harvest || !plan.HasMissionOn(leg);
    return isInLane ? street.At(LevelWorld::kLaneOffset)
                    : street.At(kKerbside) + kUp * StreetPlan::kKerbHeight;
}

void AddLevelRoute(LevelScene& scene) {
    static const Ref<Object> checkpoint = MarkerTemplate(kCheckpointMarker);
    static const Ref<Object> finish = MarkerTemplate(kFinishMarker);
    static const Ref<Object> dustStorm =
        BuildTemplate("Dust Storm", [](Ref<Object> root) { root->Add<ParticleEmitter>(DustStormStyle()); });

    const Ref<Object> arrow = scene.car->AddChild("Compass");
    AttachCompassArrow(arrow->AddChild("Arrow", kZero, {-20, 0, 0}));  // Level, it would be seen edge on.
    Compass& compass = *(scene.compass = arrow->Add<Compass>());
    compass.SetStartRank(kRankCompass);
    compass.inverted = compass.autoRotation = false;
    compass.checkPointPrefab = checkpoint;
    compass.finishPrefab = finish;
    compass.dustStormPrefab = dustStorm;

    const Ref<Object> routes = NewObject("Routes");
    GameSettings::TIME_TRIAL ? AddTrialSets(compass, routes) : AddLevelSets(scene, routes);
    const std::vector<RouteLeg> legs = scene.plan.Legs();
    AddReturnPlace(legs[legs.size() / 2], routes);
    // It watches no car, or a short cut to it would skip the markers.
    scene.core->metaObject = routes->AddChild("Finish", legs.back().At(LevelWorld::kLaneOffset));
    scene.core->metaObject->Add<MetaPoint>();
}

}  // namespace kerb
