#include "content/scenes/levels/missions/mission_site.h"

#include "content/models/missions/mission_props.h"
#include "content/scenes/levels/level_vehicle.h"
#include "levelgame/missions/check_point_plus.h"
#include "levelgame/route/compass.h"
#include "levelgame/route/radar.h"
#include "levelgame/state/core_settings.h"
#include "levelgame/state/game_settings.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "shared/layers.h"
#include "shared/start_animation.h"

namespace kerb {
namespace {

/// Passengers are given a scale of 1.28 within their marker; this brings them to the size of everybody else.
constexpr float kMarkerScale = 1.5f / 1.28f;

const AnimationSetPtr& BarrierAnimations() {
    static const AnimationSetPtr clips = MakeAnimations(
        {{.name = "Shut"},
         {.name = "Open",
          .length = 1.2f,
          .tracks = {{.target = "Arm", .rotations = {{0, kNoRotation}, {1.2f, Euler(0, 0, 86)}}}}}});
    return clips;
}

}  // namespace

Ref<Object> AddSite(const LevelScene& scene, int leg) {
    const float yaw = scene.plan.Legs().at(static_cast<size_t>(leg)).yaw;
    return NewObject("Site", Flat(MarkerPlace(scene.plan, leg)), {0, yaw, 0});
}

Ref<CheckPointPlus> AddSuperCheckpoint(const LevelScene& scene, const MarkerLook& look) {
    const Ref<Object> marker = NewObject("Super CheckPoint");
    marker->SetActive(false);
    marker->SetLocalScale(Vec3(kMarkerScale));
    const float height = MarkerPlace(scene.plan, std::max(scene.plan.missionLeg, 1)).y;
    const Ref<Object> road = marker->AddChild("Road", kUp * (-height / kMarkerScale));
    road->SetLocalScale(Vec3(1 / kMarkerScale));

    Ref<CheckPointPlus> stop = marker->Add<CheckPointPlus>();
    stop->compass = scene.compass;
    stop->car = scene.car;
    stop->tube = AddBeacon(road, look, CheckPointPlus::kReach + 0.5f);
    stop->hud = scene.hud;
    stop->radar = scene.radar->object;

    Compass& compass = *scene.compass;
    const auto entries = static_cast<size_t>(CoreSettings::GetActiveLevel()) + 1;
    compass.superCheckPoints.resize(entries);
    compass.medicalSuperPointId.resize(entries);
    compass.superCheckPoints.back() = marker;
    compass.medicalSuperPointId.back() = scene.plan.missionLeg;
    compass.allSuperCheckpoints = scene.plan.missionLeg == LevelPlan::kEveryLeg;
    if (GameSettings::TIME_TRIAL) compass.levelId = CoreSettings::GetActiveLevel();
    return stop;
}

Ref<Camera> AddMissionCamera(Ref<Object> parent, std::string name, Vec3 position, Vec3 sight) {
    const Ref<Object> holder = parent->AddChild(std::move(name), position);
    holder->LookAt(parent->ToWorld(sight));
    Ref<Camera> camera = AddLevelView(holder);
    camera->depth = 1;
    camera->fieldOfView = 50;
    return camera;
}

Ref<Object> AddBarrier(Ref<Object> site, float ahead, float length) {
    // The post stands on the right, and its arm is on the side that the vehicle comes from.
    Ref<Object> barrier =
        GatePostShape().AddTo(site, "Barrier", {length - 2.5f, 0, ahead + kGatePivot.z}, {0, 180, 0});
    const Ref<Object> arm = GateArmShape(length).AddTo(barrier, "Arm", kGatePivot);
    // Stones are among the few things that every vehicle may touch.
    const Ref<Object> solid = arm->AddChild("Flat Stones");
    solid->SetLayer(kLayerProp);
    solid->Add<Collider>(Collider::Box{.size = {length, 2.4f, 0.3f}, .center = {length / 2, -0.3f, 0}});
    barrier->Add<Animator>(BarrierAnimations());
    barrier->Add<StartAnimation>();
    return barrier;
}

void AddMission(LevelScene& scene) {
    for (int leg = 0; leg < std::ssize(scene.plan.moves); ++leg) {
        if (scene.plan.HasMissionOn(leg)) scene.stops.push_back(MarkerPlace(scene.plan, leg));
    }
    switch (scene.plan.mission) {
        case Mission::None: return;
        case Mission::Hold: AddSuperCheckpoint(scene, kHoldMarker); return;
        case Mission::Taxi: return AddTaxiStop(scene);
        case Mission::Delivery: return AddDeliveryStop(scene);
        case Mission::Bus: return AddBusStop(scene);
        case Mission::Ambulance: return AddAmbulanceRun(scene);
        case Mission::BuildingSite: return AddBuildingSite(scene);
        case Mission::Freight: return AddFreightRun(scene);
        case Mission::Harvest: return AddHarvestRun(scene);
        case Mission::Cannon: return AddCannonCall(scene);
        case Mission::Rescue: return AddRescueCall(scene);
    }
}

}  // namespace kerb
