/*
 * Runs a level from its start to its end or failure, and keeps clock, controls, vehicle and sound
 * in step as it pauses and resumes. PAUSE says that the level stands still, while levelEnd and
 * levelFailed say that it is over. Pausing, ending and failing all pass through PauseLevel(), and
 * ReturnLevel() is its counterpart. Static calls and named messages work on the one INSTANCE,
 * which is set first thing at start. The finish and the dock report back only after a run of steps
 * spent close by.
 */
#include "levelgame/state/level_core.h"

#include "levelgame/cameras/follow_cameras.h"
#include "levelgame/car/level_car.h"
#include "levelgame/controls/buttons.h"
#include "levelgame/controls/controller_sets.h"
#include "levelgame/controls/pedals.h"
#include "levelgame/controls/steer_wheel.h"
#include "levelgame/gauges/gauges.h"
#include "levelgame/missions/conveyor.h"
#include "levelgame/results/result_screens.h"
#include "levelgame/sound_class.h"
#include "levelgame/state/game_settings.h"
#include "levelgame/utilities/scene_fade.h"
#include "platform/core.h"
#include "platform/net/analytics.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace kerb {
namespace {

constexpr float kTimeTrialStart = 30;

/// The blast is left to throw the car before it is frozen.
bool IsBlownUp() { return GameSettings::LANDMINE_EXPLODE && GameSettings::MEDICAL_CAR; }

// Kind selects which objects are found, and must derive from Freight, because the operation is a
// member of Freight.
template <class Kind>
void ForAll(void (Freight::*operation)()) {
    for (const Ref<Kind>& freight : FindAll<Kind>()) ((*freight).*operation)();
}

}  // namespace

// The time is static and outlives the scene, so each new clock has to set it again.
void LevelClock::OnCreate() { time = GameSettings::TIME_TRIAL ? kTimeTrialStart : 0; }

void LevelClock::OnFrame() {
    if (!pause) time = GameSettings::TIME_TRIAL ? std::max(time - Time::Delta(), 0.0f) : time + Time::Delta();
}

void LevelCore::OnStart() {
    INSTANCE = this;
    // Must come before SetCheckPoint() below, as it zeroes the checkpoint.
    ResetStatics();
    if (SoundClass::INSTANCE) SoundClass::INSTANCE->activeActor = player;
    const Ref<Object> conveyor = FindObject("Conveyor");
    if (conveyor && conveyor->Find("ConveyorCamera"))
        conveyorCamera = conveyor->Find("ConveyorCamera")->Get<Camera>();
    CoreSettings::init();
    Time::SetScale(1);
    SoundClass::StartEngine();

    // Kept apart from player, which ChangePlayer() points at another vehicle; a respawn may need
    // the first one back.
    playerWithoutCargo = player;
    if (const Ref<Car> car = player->GetInChildren<Car>())
        SetCheckPoint(car->startPosition, car->startRotation);
    cameraFade = object->Parent()->Add<SceneFadeInOut>();
    if (metaObject) meta = metaObject->Get<MetaPoint>();
    FindWidgets();
    clock = object->Add<LevelClock>();
    // The clock waits for StartClock(), although the engine is already idling.
    clock->pause = true;
}

// Statics carry over from the level before, so without this a new level would begin with the old
// health, cargo and checkpoint.
void LevelCore::ResetStatics() {
    Car::GEAR_ID = 1;
    CHECKPOINT_POSITION = CHECKPOINT_ROTATION = kZero;
    HEALTH = 1;
    HEALTH_ACTIVE = cargoIsConnected = CLOCK_ACTIVE = false;
    GameSettings::LANDMINE_EXPLODE = GameSettings::INJURED_GRUNTS = false;
    PAUSE = true;
}

// The driving controls are looked for below the HUD, the screens and gauges on the HUD object
// itself. ShowDrivingWidgets() uses its widgets without a null check, so the HUD must have them
// all.
void LevelCore::FindWidgets() {
    hudSteerWheel = HUD->GetInChildren<HUD_SteerWheel>();
    hudAccelerate = HUD->GetInChildren<HUD_Accelerate>();
    hudBreake = HUD->GetInChildren<HUD_Brake>();
    hudCam = HUD->GetInChildren<HUD_CamSwitch>();
    hudGearbox = HUD->GetInChildren<HUD_Gearbox>();
    hudEndLevel = HUD->Get<HUD_EndLevel>();
    hudFailedLevel = HUD->Get<HUD_Failed>();
    hudPause = HUD->Get<HUD_Pause>();
    hudSettings = HUD->Get<HUD_SettingsMenu>();
    hudClock = HUD->Get<HUD_Clock>();
    hudHealth = HUD->Get<HUD_HealthBar>();
    hudLive = HUD->Add<HUD_Live>();
}

void LevelCore::StartClock() {
    // The exchange returns the old value, so any later call leaves here and cannot undo a pause.
    if (std::exchange(CLOCK_ACTIVE, true)) return;
    INSTANCE->clock->pause = PAUSE = false;
}

void LevelCore::PauseClock() {
    // The flag outlives a pause of the whole level: ReturnLevel() sees it and leaves the clock
    // stopped. PAUSE is not touched, so the vehicle is not frozen.
    INSTANCE->isClockHeld = true;
    INSTANCE->clock->pause = true;
}

void LevelCore::ReturnClock() {
    INSTANCE->isClockHeld = false;
    // If the stop ends while the level is paused, the clock stays stopped and ReturnLevel()
    // restarts it later.
    INSTANCE->clock->pause = PAUSE || IsScreenDisplay();
}

void LevelCore::ShowPause() {
    LevelCore& level = *INSTANCE;
    // Once the level has ended or failed, the pause button has no effect.
    if (IsScreenDisplay()) return;
    const bool isPausing = level.isPauseShown = !level.isPauseShown;
    level.ShowDrivingWidgets(!isPausing);
    isPausing ? level.hudPause->Show() : level.hudPause->Hide();
    isPausing ? level.PauseLevel() : level.ReturnLevel();
    if (level.fireHUD) isPausing ? level.fireHUD->HideControllers() : level.fireHUD->ResumeControllers();
}

void LevelCore::OnApplicationPause(bool paused) {
    // ShowPause() is a toggle, so without these checks a loss of focus could close an open pause
    // screen. PAUSE also rules out the time before the first pedal.
    if (paused && !PAUSE && !isPauseShown) ShowPause();
}

void LevelCore::ShowDrivingWidgets(bool isShown) {
    hudSteerWheel->visible = hudAccelerate->visible = hudBreake->visible = isShown;
    hudCam->visible = hudGearbox->visible = hudClock->visible = hudLive->visible = isShown;
    isShown ? hudHealth->Show() : hudHealth->Hide();
}

void LevelCore::PauseLevel() {
    clock->pause = PAUSE = true;
    // After a blast the vehicle keeps moving; ShowFailedScreen() freezes it two seconds later.
    if (!IsBlownUp()) FreezeVehicle();
    if (idleSound) idleSound->SetEnabled(false);
    SoundClass::PauseEngine();
    SoundClass::StopCarSiren();
}

void LevelCore::FreezeVehicle() {
    if (const Ref<CarController> vehicle = player->GetInChildren<CarController>()) vehicle->Pause();
    ForAll<Freight>(&Freight::Pause);
}

void LevelCore::ReturnLevel() {
    // When the clock counts up, a pause before the first pedal finds the time at 0, and the clock
    // is left for StartClock(). A time trial that has run down to 0 stays stopped as well.
    if (LevelClock::GetTime() > 0 && !isClockHeld) clock->pause = false;
    PAUSE = false;
    if (const Ref<CarController> vehicle = player->GetInChildren<CarController>()) {
        vehicle->Resume();
        // A parked vehicle stays silent after the pause.
        if (!vehicle->isParked) SoundClass::ResumeEngine();
    }
    ForAll<Freight>(&Freight::Resume);
    if (HUD_Brake::IsSirenWanted()) SoundClass::StartCarSiren();
    if (idleSound) idleSound->SetEnabled(true);
}

void LevelCore::Finish() {
    ShowDrivingWidgets(false);
    hudSettings->visible = false;
    if (fireHUD) fireHUD->HideControllers();
    PauseLevel();
    // PauseLevel() has only paused the idle sound; this stops it.
    SoundClass::StopEngine();
}

void LevelCore::ShowEndScreen() {
    if (IsScreenDisplay()) return;
    // Set before anything else, so that a second end or a late failure is turned away by the check
    // above.
    levelEnd = true;
    Finish();
    hudEndLevel->Show();
    Analytics::SendDesignEvent(fmt::format("Level Complete {}: ", CoreSettings::GetActiveLevel()),
                               LevelClock::GetTime());
}

void LevelCore::ShowFailedScreen() {
    if (IsScreenDisplay()) return;
    levelFailed = true;
    if (!GameSettings::INJURED_GRUNTS) SoundClass::PlayCrash();
    Finish();
    // The failed screen waits 1.5 seconds, or 2 after a blast. For a blast this is the first
    // freeze, since PauseLevel() skipped it.
    After(IsBlownUp() ? 2 : 1.5f, [this] {
        FreezeVehicle();
        hudFailedLevel->Show();
    });
}

// levelFailed stays set here. RespawnAtCheckPoint() clears it, and until then another failure is
// ignored.
void LevelCore::HideFailedScreen() {
    hudFailedLevel->Hide();
    ShowDrivingWidgets(true);
    if (fireHUD) fireHUD->ResumeControllers();
    ReturnLevel();
}

void LevelCore::SetCheckPoint(Vec3 position, Vec3 rotation) {
    CHECKPOINT_POSITION = position;
    CHECKPOINT_ROTATION = rotation;
}

void LevelCore::SetGear(int id) { Car::GEAR_ID = id; }

void LevelCore::ChangeHealt(float demage) {
    if (!HEALTH_ACTIVE || HEALTH <= 0) return;
    // Damage of 5 or less costs nothing. A hit of 30 takes 0.2 while the health is above a half,
    // and 0.1 from there down.
    if (demage > 5) HEALTH -= demage / (HEALTH > 0.5f ? 150 : 300);
    Log("demage {}  {}", demage, HEALTH);
    FailIfDrained(0);
}

void LevelCore::ChangeHealtClock() {
    if (HEALTH <= 0 || HEALTH > 1 || !HEALTH_ACTIVE || !HEALTH_AUTO_DESTROY || INSTANCE->clock->pause) return;
    // Called once a step, so full health would last about 10,000 steps of running clock.
    HEALTH -= 0.0001f;
    FailIfDrained(2);
}

void LevelCore::FailIfDrained(int reason) {
    if (HEALTH > 0) return;
    // Cuts off a negative rest; at 0 both callers return early, so the failure is raised once.
    HEALTH = 0;
    FAIL_TYPE = reason;
    ShowFailedLevel(kZero);
}

// The old vehicle is parked out of sight rather than destroyed, because a respawn may return to
// it. It is made kinematic so that it does not fall from there. All this must precede
// TakeVehicle(), which replaces player.
void LevelCore::ChangePlayer(Ref<Object> ghost) {
    LevelCore& level = *INSTANCE;
    level.ghostObject = ghost;
    level.player->GetInChildren<Car>()->SetEnabled(false);
    level.player->SetPosition({0, -50, 0});
    level.player->GetInChildren<Rigidbody>()->SetKinematic(true);
    level.TakeVehicle(Copy(level.vehiclePrefab, ghost->Position(), ghost->Rotation()));
    SoundClass::PlayConnect();
    cargoIsConnected = true;
}

void LevelCore::TakeVehicle(Ref<Object> vehicle) {
    player = vehicle;
    player->GetInChildren<Car>()->SetEnabled(true);
    // The cameras and the finish follow the active child named "PlayerCar", or the whole vehicle
    // if there is none.
    const Ref<Object> sight = FindChild(vehicle, "PlayerCar");
    camType1->target = camType2->target = camType3->target = sight ? sight : vehicle;
    if (meta) meta->car = camType1->target;
}

Sequence LevelCore::RespawnAtCheckPoint() {
    co_await Seconds(0.5f);
    levelFailed = false;
    // Only the copy is destroyed. This has to come before the flag is cleared below, or the copy
    // would be left standing.
    if (cargoIsConnected) Destroy(player);
    // The checkpoint is still the start, so the docking is undone: the first vehicle returns and
    // the ghost can be docked with again. The exact comparison works because OnStart() stored this
    // same value.
    if (cargoIsConnected && CHECKPOINT_POSITION == playerWithoutCargo->GetInChildren<Car>()->startPosition) {
        cargoIsConnected = false;
        ghostObject->SetActive(true);
    }
    // Every vehicle has its origin on the road, so the checkpoint's own height is the one to stand at.
    if (!cargoIsConnected) playerWithoutCargo->GetInChildren<Rigidbody>()->SetKinematic(false);
    TakeVehicle(cargoIsConnected ? Copy(vehiclePrefab) : playerWithoutCargo);
    // A fresh copy does not stand at the checkpoint yet, so it is placed before the cameras and
    // the car are reset.
    player->SetPose(CHECKPOINT_POSITION, Euler(CHECKPOINT_ROTATION));
    camType1->FastShow();
    camType2->FastShow();
    camType3->FastShow();
    const Ref<Car> car = player->GetInChildren<Car>();
    car->Resume();
    car->resetRingbody();
    Conveyor::Reset();
}

// Depth first, and from itself counts. An inactive object hides its whole branch, even if a child
// there has the name.
Ref<Object> LevelCore::FindChild(Ref<Object> from, std::string_view name) {
    if (!from->IsActiveSelf()) return nullptr;
    if (from->name == name) return from;
    for (const Ref<Object>& child : from->Children()) {
        if (Ref<Object> found = FindChild(child, name)) return found;
    }
    return nullptr;
}

void LevelCore::ActiveConveyorCamera() {
    // Remembered before it is switched off, so that ActiveTruckCamera() can switch it on again.
    if (Camera::Main()) INSTANCE->camera = Camera::Main();  // Whichever the player has chosen.
    INSTANCE->camera->SetEnabled(false);
    INSTANCE->conveyorCamera->SetEnabled(true);
}

void LevelCore::ActiveTruckCamera() {
    if (!Camera::Main()) INSTANCE->camera->SetEnabled(true);
    INSTANCE->conveyorCamera->SetEnabled(false);
}

void LevelCore::OpenCloseTop() { INSTANCE->player->GetInChildren<Car>()->OpenCloseTop(); }

void LevelCore::PauseCargo() { ForAll<Cargo>(&Freight::Pause); }
void LevelCore::ResumeCargo() { ForAll<Cargo>(&Freight::Resume); }
void LevelCore::PauseWagon() { ForAll<Wagon>(&Freight::Pause); }
void LevelCore::ResumeWagon() { ForAll<Wagon>(&Freight::Resume); }

bool LevelCore::OnMessage(const Message& message) {
    return Answer(this, message,
                  {{"ShowEndLevel", &LevelCore::ShowEndScreen},
                   {"ShowEndLevelSoon", [](LevelCore&) { ShowEndLevelForSeconds(1.5f); }},
                   {"HideFailedScreen", &LevelCore::HideFailedScreen},
                   {"PauseCargo", &LevelCore::PauseCargo},
                   {"ResumeCargo", &LevelCore::ResumeCargo},
                   {"PauseWagon", &LevelCore::PauseWagon},
                   {"ResumeWagon", &LevelCore::ResumeWagon},
                   {"RespawnAtCheckPoint", &LevelCore::RespawnAtCheckPoint}});
}

void MetaPoint::OnStep() {
    if (!car) return;
    distance = Distance(object->Position(), car->Position());
    // Counts steps in a row: a single step at 3 or farther starts again from 0, so driving past
    // quickly does not end the level.
    delay = distance < 3 ? delay + 1 : 0;
    // True again on each further step at the finish; ShowEndScreen() ignores the repeats.
    if (delay >= delayTarget) LevelCore::ShowEndLevel();
}

void MetaPoint::OnCollisionEnter(const Collision& collision) { Log("collision {}", collision.object->name); }

void MetaPoint::OnTriggerEnter(Collider& other) { Log("collision {}", other.object->name); }

void Ghost::OnStart() { dockButton = object->Get<HUD_Dock>(); }

void Ghost::OnStep() {
    if (!playerHook || !ghostHook) return;
    distance = Distance(ghostHook->Position(), playerHook->Position());
    delay = distance < 0.8f ? delay + 1 : 0;
    // With a target of 20 the button appears on the twentieth step in a row within 0.8, and goes
    // on the first step outside.
    dockButton->visible = delay >= delayTarget;
}

}  // namespace kerb
