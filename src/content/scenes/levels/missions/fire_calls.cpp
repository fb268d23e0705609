// The fire truck's two calls: the burning depot, and the work on foot at the cottages.
#include "content/models/city/props/street_furniture.h"
#include "content/models/missions/mission_effects.h"
#include "content/models/missions/mission_props.h"
#include "content/models/people/people.h"
#include "content/scenes/levels/missions/mission_site.h"
#include "content/sounds/sounds.h"
#include "levelgame/controls/buttons.h"
#include "levelgame/controls/controller_sets.h"
#include "levelgame/missions/check_point_plus.h"
#include "levelgame/missions/fire.h"
#include "levelgame/missions/fireman.h"
#include "levelgame/route/compass.h"
#include "levelgame/route/radar.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "shared/layers.h"
#include "shared/start_animation.h"

namespace kerb {
namespace {

constexpr MarkerLook kFireMarker{"local_fire_department", Rgb(0xFF5A4F)};
constexpr MarkerLook kTruckMarker{"fire_truck", Rgb(0x3DDC84)};
constexpr Vec3 kRising{-90, 0, 0};
constexpr float kLand = kKerbHeight;
constexpr float kFiremanRadius = 0.4f;
constexpr float kFootBeaconSize = 3.2f;  ///< the beacon's ring, before it is scaled down for a man on foot
constexpr float kFootBeaconScale = 0.45f;
constexpr float kHeartHeight = 2.3f;  ///< of a fire's flames and sound, above the ground
constexpr const char* kCannonAdvice = "Aim with the arrows, and hold Water on each fire";

Ref<FireManCheckpointPlus> AddSwitchboard(const LevelScene& scene, Ref<Object> site) {
    scene.car->Add<FireTruck>();
    Ref<FireManCheckpointPlus> board = site->AddChild("Switchboard")->Add<FireManCheckpointPlus>();
    board->fireTruck = scene.car;
    board->cube = board->colider = scene.cube;
    board->hud = scene.controllers;
    board->radar = scene.radar;
    return board;
}

/// While `view` shows, the camera buttons could change nothing that is seen, so they stand aside.
void CoverCameraButtons(const LevelScene& scene, Ref<Camera> view) {
    scene.hud->Get<HUD_CamSwitch>()->covers.push_back(std::move(view));
}

/// What the water must meet to count: the flames as they are drawn, from the ground up to their tips, widened
/// by half the jet's spray. A narrower target lets a jet that is seen to pour into the flames' edge pass by.
Collider::Capsule WetZone() {
    constexpr float kReach = 2.6f + 0.4f;  ///< the flames', and half the spray's width where it meets them
    constexpr float kTips = 5.6f;          ///< above the ground
    // Its lower cap lies under the ground, so that it is as wide low down, where a level jet crosses it.
    return {
        .radius = kReach, .height = kTips + kReach, .center = kUp * ((kTips - kReach) / 2 - kHeartHeight)};
}

Ref<Object> AddFire(Ref<Object> site, Ref<Object> group, Vec3 place) {
    BurntStackShape().AddTo(site, "Stack", place, {0, place.z * 20, 0});
    Ref<Object> heart = group->AddChild("Fire", place + kUp * kHeartHeight);
    heart->SetLayer(kLayerWater);
    heart->Add<Collider>(WetZone());
    AddSound(heart, Sound::Fire);
    const Ref<Fire> fire = heart->Add<Fire>();
    fire->startFuel = 60;
    fire->emiters = {heart->AddChild("Flames", -kUp * 0.6f, kRising)->Add<ParticleEmitter>(FlameStyle(3))};
    fire->smoke = heart->AddChild("Smoke", kUp * 2.0f, kRising);
    fire->smoke->Add<ParticleEmitter>(FireSmokeStyle());
    return heart;
}

void AddCannon(const WorkModel& truck, FireManCheckpointPlus& board) {
    WaterCannon& cannon = *(board.waterCannon = truck.cannonSwing->Add<WaterCannon>());
    cannon.horizontal = truck.cannonSwing;
    cannon.vertical = truck.cannonBarrel;
    cannon.water = truck.nozzle->Add<ParticleEmitter>(WaterJetStyle());
    cannon.water->style.collidesWith = MaskOf(kLayerWater, kLayerGround, kLayerBuilding);
    cannon.water->playsOnEnable = false;
    truck.nozzle->SetActive(false);
    board.cannonCam =
        AddMissionCamera(truck.cannonBarrel->Parent(), "Cannon Camera", {0, 3.2f, -6.5f}, {0, 0, 22});
    board.cannonCam->fieldOfView = 60;
    board.cannonCam->object->SetActive(false);
}

Ref<Object> AddTool(Ref<Object> figure, const char* name, FiremanTool kind) {
    Ref<Object> tool = ToolShape(kind).AddTo(ToolSocket(figure), name);
    tool->SetActive(false);
    return tool;
}

void AddTools(Fireman& fireman, Ref<Object> figure) {
    fireman.wrench = AddTool(figure, "Wrench", FiremanTool::Wrench);
    fireman.axe = AddTool(figure, "Axe", FiremanTool::Axe);
    fireman.chainsaw = AddTool(figure, "Chainsaw", FiremanTool::Chainsaw);
    fireman.chainsaw->Add<Saw>();
    fireman.fireExtinguisher = AddTool(figure, "Extinguisher", FiremanTool::Extinguisher);
    const Ref<Object> nozzle = fireman.object->AddChild("Foam", {0.2f, 1.6f, 0.9f});
    fireman.fireExtinguisher->Add<FireExtinguisher>()->emiters = {
        nozzle->Add<ParticleEmitter>(ExtinguisherFoamStyle())};
    nozzle->SetActive(false);
    figure->Add<Axe>()->audio = AddSound(figure, Sound::Axe);
    figure->Add<FiremanAudio>();
}

void AddFireman(const LevelScene& scene, FireManCheckpointPlus& board, Ref<Object> site) {
    const Ref<Object> man = board.fireMan = site->AddChild(kFiremanName, kZero, {0, 90, 0});
    man->SetActive(false);
    man->SetLayer(kLayerPlayer);
    man->Add<Rigidbody>(Rigidbody::kKinematic);
    man->Add<Collider>(Collider::Capsule{.radius = kFiremanRadius, .height = 2.7f, .center = kUp * 1.35f},
                       Collider::kTrigger);
    const Ref<Camera> view = AddMissionCamera(man, "Camera", {1.2f, 4.6f, -7.5f}, {0, 1.6f, 5});
    view->fieldOfView = 60;
    CoverCameraButtons(scene, view);

    const Ref<Object> figure = board.playerModel = man->AddChild("Figure");
    BuildTradesman(figure, Trade::Fireman);
    figure->Add<StartAnimation>();
    const Ref<FiremanWalk> walk = man->Add<FiremanWalk>();
    walk->figure = figure->Get<Animator>();
    walk->obstacles =
        MaskOf(kLayerDefault, kLayerGround, kLayerBuilding, kLayerProp, kLayerTree, kLayerPlayerBody);
    AddTools(*man->Add<Fireman>(), figure);
}

/// A ring that the fireman walks into; it is off until the task before it is done. It answers as soon as he
/// stands within the ring that is drawn.
Ref<Object> AddFootMarker(Ref<Object> site, Vec3 place, const MarkerLook& look) {
    const float reach = kFootBeaconSize * kFootBeaconScale - kFiremanRadius;
    Ref<Object> marker = AddHarmlessTrigger(site, Collider::Sphere{.radius = reach, .center = kUp}, place);
    const Ref<CheckpointAnimation> motion = marker->Add<CheckpointAnimation>();
    motion->checkpoint = motion->animationObject = AddBeacon(marker, look, kFootBeaconSize);
    motion->checkpoint->SetLocalScale(Vec3(kFootBeaconScale));
    motion->speed = motion->positionValue = kUp * 0.2f;
    marker->SetActive(false);
    return marker;
}

struct Task {
    const char* icon;
    Vec3 place;  ///< where he stands; the work lies just beyond it, away from the street
    const char* takeTool;
    const char* animation;
};

/// Begins a task's list: he stops, takes the tool and sets to work.
InteractiveCheckpoint& AddTask(const FireManCheckpointPlus& board, Ref<Object> site, const Task& task) {
    const Ref<Object> marker = AddFootMarker(site, task.place, {task.icon, kFireMarker.color});
    marker->Add<RadarTargetActivator>()->radar = board.radar;
    InteractiveCheckpoint& list = *marker->Add<InteractiveCheckpoint>();
    list.characterName = kFiremanName;
    list.Then(marker->Find("Beacon"), "Deactive")
        .Then(board.fireMan, "StandStill")
        .Then(board.fireMan, task.takeTool);
    list.Then(board.playerModel, std::string("CrossFadeAnimation,") + task.animation);
    return list;
}

void EndTask(ScriptedList& list, const FireManCheckpointPlus& board, Ref<Object> next) {
    list.Then(board.fireMan, "HideAll").Then(board.fireMan, "WalkOn").Then(next, "Active");
    list.Then(list.object, "Deactive");
}

/// The hydrant gushes until it has been shut.
Ref<Object> AddLeakingHydrant(Ref<Object> site, Vec3 place) {
    Ref<Object> hydrant = PropShape(Prop::Hydrant).AddTo(site, "Hydrant", place, {0, 270, 0});
    ParticleStyle fountain = WaterJetStyle();
    fountain.speed = {6, 8};
    fountain.coneAngle = 10;
    fountain.acceleration = kUp * -9.8f;
    fountain.lifetime = {1.5f};
    const Ref<Object> leak = hydrant->AddChild("Leak", kUp * 1.2f, kRising);
    leak->Add<ParticleEmitter>(fountain);
    hydrant->Add<Hydrant>()->Then(leak, "Deactive");
    return hydrant;
}

/// Answers the boards across its doorway, which faces the street.
Ref<Object> AddBoardedShed(Ref<Object> site, Vec3 doorway) {
    constexpr Vec3 kSize{5.4f, 4.4f, 5};
    const Vec3 middle{0, kSize.y / 2, -kSize.z / 2 - 0.2f};
    MeshBuilder walls;
    walls.Paint(Rgb(0x5E8C74)).Box(middle, kSize);
    walls.Paint(Rgb(0x1A1612)).Panel({0, 1.8f, -0.18f}, {3, 3.6f}, kForward);
    walls.Paint(Rgb(0x8A4536))
        .ExtrudeZ({{-3.2f, kSize.y}, {0, kSize.y + 1.7f}, {3.2f, kSize.y}}, -5.6f, 0.2f);
    const Ref<Object> shed = walls.AddTo(site, "Shed", doorway, {0, 270, 0});
    shed->Add<Collider>(Collider::Box{.size = kSize, .center = middle});
    return BoardedDoorShape().AddTo(shed, "Boards");
}

void AddEnterPoint(const LevelScene& scene, FireManCheckpointPlus& board, Ref<Object> site) {
    // Ahead of the cab, or the truck would stand between the fireman and his camera.
    board.exitPoint = scene.car->AddChild("Exit Point", {3.2f, 2, 8});
    board.enterPoint = AddFootMarker(site, kZero, kTruckMarker);
    FirefighterEnterPoint& door = *board.enterPoint->Add<FirefighterEnterPoint>();
    door.radar = scene.radar;
    door.hud = scene.controllers;
    door.fighter = board.fireMan;
    door.chcekpoint = board.enterPoint->Find("Beacon");
    door.camera = AddMissionCamera(site, "Farewell Camera", {-9, 5, 14}, {2, 2, 0})->object;
    door.camera->SetActive(false);
}

/// Answers the first one's marker.
Ref<Object> AddTasks(const FireManCheckpointPlus& board, Ref<Object> site) {
    const auto beyond = [](const ScriptedList& task, float by) {
        return task.object->LocalPosition() + kRight * by;
    };
    ScriptedList& shut = AddTask(board, site, {"plumbing", {14, kLand, 3}, "ShowWrench", "wrench"});
    ScriptedList& saw = AddTask(board, site, {"carpenter", {25, kLand, -3}, "ShowChainsaw", "saw"});
    ScriptedList& chop = AddTask(board, site, {"hardware", {34, kLand, -12}, "ShowAxe", "axe"});
    ScriptedList& douse =
        AddTask(board, site, {"fire_extinguisher", {37, kLand, 7}, "ShowExtinguisher", "extinguish"});

    shut.Then(AddLeakingHydrant(site, beyond(shut, 0.7f)), "Example").Sleep(2.4f);
    EndTask(shut, board, saw.object);
    saw.Sleep(3).Then(
        FallenTreeShape(12).AddTo(site, "Fallen Tree", beyond(saw, 1.6f) + kUp * 0.7f, {0, 90, 0}),
        "Deactive");
    EndTask(saw, board, chop.object);
    chop.Sleep(3).Then(AddBoardedShed(site, beyond(chop, 1.2f)), "Deactive");
    EndTask(chop, board, douse.object);

    const Ref<Object> extinguisher = board.fireMan->Get<Fireman>()->fireExtinguisher;
    douse.Then(board.fireMan->Find("Foam"), "Active")
        .Sleep(2.5f)
        .Then(AddFire(site, site, beyond(douse, 4)), "TurnOff");
    douse.Sleep(1).Then(extinguisher, "TurnOff").Then(board.object, "ShowEnterPoint");
    EndTask(douse, board, board.enterPoint);
    return shut.object;
}

}  // namespace

void AddCannonCall(const LevelScene& scene) {
    const Ref<Object> site = AddSite(scene, scene.plan.missionLeg);
    const Ref<FireManCheckpointPlus> board = AddSwitchboard(scene, site);
    AddCannon(scene.model, *board);
    CoverCameraButtons(scene, board->cannonCam);

    const Ref<Object> fires = site->AddChild("Fires");
    for (const Vec3 place : {Vec3{15, kLand, 21}, Vec3{23, kLand, 13}, Vec3{25, kLand, 1}})
        AddFire(site, fires, place);
    const Ref<Object> arrow = scene.compass->object;
    const Ref<FireMenager> allOut = fires->Add<FireMenager>();
    allOut->Then(board->object, "DeactiveCannon").Then(scene.controllers->object, "ShowCarControllers");
    allOut->Then(arrow, "Active").Then(arrow, "SetNextWeyPoint");
    // The advice stays as long as the cannon is manned, for a player who looked away when it came.
    const Ref<Object> advice = AddNotice(scene, kCannonAdvice, NoticeSpan::kUntilHidden);
    advice->SetActive(false);
    allOut->Then(advice, "Deactive");
    AddSuperCheckpoint(scene, kFireMarker)
        ->Then(board->object, "ActiveCannon")
        .Then(arrow, "Deactive")
        .Then(advice, "Active");
}

void AddRescueCall(const LevelScene& scene) {
    const Ref<Object> site = AddSite(scene, scene.plan.missionLeg);
    const Ref<FireManCheckpointPlus> board = AddSwitchboard(scene, site);
    AddFireman(scene, *board, site);
    AddEnterPoint(scene, *board, site);

    ScriptedList& arrival = *AddSuperCheckpoint(scene, kFireMarker);
    for (const char* step : {"DeactiveTruck", "SetFiremanStartPosition", "ActiveFireman"})
        arrival.Then(board->object, step);
    arrival.Then(scene.compass->object, "Deactive").Then(AddTasks(*board, site), "Active");
}

}  // namespace kerb
