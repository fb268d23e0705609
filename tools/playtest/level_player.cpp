/*
 * Chooses the keys and touches for the coming frame from what the scene shows. Act picks one
 * behaviour in a fixed order: the cannon, walking, the bay or dump, waiting for the load, and then
 * plain driving. Keys stay as they were last set, so a behaviour has to release what an earlier
 * one pressed. The scene's objects are looked up once, on construction, so the level must be
 * loaded by then, and flags and frame counters carry progress from one call to the next.
 */
#include "playtest/level_player.h"

#include "levelgame/car/level_car.h"
#include "levelgame/missions/conveyor.h"
#include "levelgame/missions/fire.h"
#include "levelgame/missions/fireman.h"
#include "levelgame/missions/script.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/loop.h"
#include "playtest/player.h"
#include "playtest/probe.h"

namespace kerb {
namespace {

constexpr int kThumb = 7;
constexpr float kCreepingSpeed = 2.5f;
/// After tipping over the dump it rolls on for so long, which spreads the load: rocks that slid off at one
/// spot would stack there higher than the dump's trigger reaches.
constexpr int kFramesSpreading = 150;

float TurnTo(const Object& facing, Vec3 place) {
    return DeltaAngle(YawOf(facing.Forward()), YawOf(place - facing.Position()));
}

}  // namespace

// The cannon and the fireman are looked up even while inactive, because Act watches for the moment
// they become active. The last two members are computed from the car and the place, which must
// therefore be declared before them.
LevelPlayer::LevelPlayer(Player& hands, std::optional<Vec3> goal, std::optional<float> yaw)
    : player(hands),
      place(goal),
      arrivalYaw(yaw),
      car(PlayerVehicle()),
      conveyor(FindFirst<Conveyor>()),
      dump(FindFirst<DumpSpot>()),
      cannon(FindFirst<WaterCannon>(Inactive::Include)),
      fires(FindAll<Fire>()),
      fireman(FindFirst<Fireman>(Inactive::Include)),
      footMarkers(FootMarkers()),
      hasTipped(car && car->Get<Car>() && car->Get<Car>()->topJointTarget == Car::kTipped),
      wasTheTarget(IsTheTarget()) {}

LevelPlayer::~LevelPlayer() {
    for (const char* key : {"Right", "Left", "Up", "Down"}) InputFeed::SetKey(key, false);
    if (isWaterHeld) InputFeed::TouchUp(kThumb, valve);
}

void LevelPlayer::Act() {
    const float speed = Length(car->Get<Rigidbody>()->velocity);
    // This must run in each frame, ahead of the early returns, or EaseOff would compare speeds
    // that lie several frames apart.
    speedGained = speed - std::exchange(lastSpeed, speed);
    const bool isAtCannon = cannon && cannon->isActive;
    // It is called with false as well, which lifts the finger once the cannon is no longer active.
    HoldWater(isAtCannon);
    if (isAtCannon) return Aim();
    if (fireman && fireman->object->IsActive()) return Walk();
    if (IsAtBay()) return CreepAndTip();
    if (IsLoadSettling()) return WaitForTheLoad();
    Drive();
}

bool LevelPlayer::IsAtWork() const {
    return (cannon && cannon->isActive) || (fireman && fireman->object->IsActive()) || IsAtBay() ||
           IsLoadSettling() || !PlayerHasControl();
}

bool LevelPlayer::HasDone() const {
    const bool isStill = Length(car->Get<Rigidbody>()->velocity) < 0.1f;
    if (hasTippedHere) return dump && dump->counter >= DumpSpot::kPieces && isStill;
    // If the place was the target at the start, arriving is not enough and the target must have
    // moved on. Otherwise arriving will do. The driver exists only when a place was given.
    return driver && driver->HasArrived() && !IsAtWork() && !(wasTheTarget && IsTheTarget());
}

bool LevelPlayer::IsTheTarget() const {
    constexpr float kNear = 9;
    const std::optional<Vec3> target = ReadState().target;
    return place && target && GroundDistance(*target, *place) < kNear;
}

// Turns within 2 degrees press neither side, which keeps it from swinging about the right
// direction. Down is always released, so a caller that wants to brake must press it afterwards, as
// WaitForTheLoad does.
void LevelPlayer::Push(float turn, bool isForward) {
    player.SetKey("Right", turn > 2);
    player.SetKey("Left", turn < -2);
    player.SetKey("Up", isForward);
    player.SetKey("Down", false);
}

void LevelPlayer::HoldWater(bool isHeld) {
    // A touch is sent only on a change. While the button cannot be tapped the flag stays false, so
    // the next frame tries again.
    if (isHeld == isWaterHeld || (isHeld && !player.CanTap("Water"))) return;
    isWaterHeld = isHeld;
    // The spot is remembered so that the finger lifts where it went down, even if the button has
    // vanished since.
    if (isHeld) valve = player.WhereIs("Water");
    isHeld ? InputFeed::TouchDown(kThumb, valve) : InputFeed::TouchUp(kThumb, valve);
}

void LevelPlayer::Aim() {
    // Dropping the cruise makes Drive start a fresh one from wherever the vehicle is then.
    cruise.reset();
    const auto burning =
        std::ranges::find_if(fires, [](const Ref<Fire>& fire) { return fire && fire->active; });
    if (burning != fires.end()) Push(TurnTo(*cannon->vertical, (*burning)->object->Position()), false);
}

void LevelPlayer::Walk() {
    cruise.reset();
    const auto isShown = [](const Ref<Object>& ring) { return ring->IsActive(); };
    const auto ring = std::ranges::find_if(footMarkers, isShown);
    if (ring == footMarkers.end()) return;
    const float turn = TurnTo(*fireman->object, (*ring)->Position());
    // With the ring 35 degrees to the right he turns on the spot, at 10 he turns while walking,
    // and at 1 he walks straight on.
    Push(turn, std::abs(turn) < 20);
}

bool LevelPlayer::IsAtBay() const {
    const auto isNear = [this](const Object& site) { return Distance(site.Position(), car->Position()) < 9; };
    // Until the conveyor has loaded the vehicle its checkpoint alone counts, and passing the dump
    // does not. Afterwards, or without a conveyor, the dump counts.
    if (conveyor && !conveyor->isActive) return isNear(*conveyor->frontCheckPoint);
    return dump && isNear(*dump->object) && dump->object->ToLocal(car->Position()).z > 2;
}

void LevelPlayer::CreepAndTip() {
    cruise.reset();
    const float speed = Length(car->Get<Rigidbody>()->velocity);
    const bool isOverDump = conveyor && conveyor->isActive;
    // The counter comes last so that it advances only over the dump and after tipping. It allows
    // 149 frames of slow rolling, after which the vehicle brakes again.
    const bool isSpreading = isOverDump && hasTippedHere && ++framesTipping < kFramesSpreading;
    const bool mustBrake = (isOverDump && !isSpreading) || speed > kCreepingSpeed;
    player.SetKey("Up", isSpreading ? speed < kCreepingSpeed : !mustBrake && !hasTipped);
    player.SetKey("Down", mustBrake && speed > 0.1f);
    const char* button = isOverDump ? "Dump" : "Dock";
    // The button waits for a near standstill, and the flag keeps it from being tapped a second
    // time.
    if (hasTipped || speed > 0.1f || !player.CanTap(button)) return;
    player.Tap(button);
    hasTipped = hasTippedHere = true;
}

bool LevelPlayer::IsLoadSettling() const {
    constexpr int kFramesAtRest = 30;
    // Once the count reaches 30 nothing resets it, so the vehicle can leave the bay without being
    // stopped for the load again.
    return conveyor && conveyor->isActive && framesLoadAtRest < kFramesAtRest &&
           Distance(conveyor->frontCheckPoint->Position(), car->Position()) < 9;
}

void LevelPlayer::WaitForTheLoad() {
    constexpr float kStill = 0.1f;
    Push(0, false);
    player.SetKey("Down", true);
    const bool isStill = std::ranges::all_of(conveyor->cargoObjects, [](const Ref<Object>& piece) {
        if (!piece) return true;
        const Rigidbody& body = *piece->Get<Rigidbody>();
        return Length(body.velocity) < kStill && Length(body.angularVelocity) < kStill;
    });
    // The still frames must be consecutive: one moving piece, or a moment without control, starts
    // the count again. Pieces that no longer exist count as still.
    framesLoadAtRest = isStill && PlayerHasControl() ? framesLoadAtRest + 1 : 0;
}

void LevelPlayer::Drive() {
    if (!place) {
        if (!cruise) cruise.emplace();
        cruise->Steer();
        return EaseOff();
    }
    // The driver keeps its route while the game holds the vehicle, so that it does not go round the block for
    // the last metre.
    if (!PlayerHasControl()) return Push(0, false);
    if (!driver) driver.emplace(car, *place, arrivalYaw);
    driver->Steer();
    // This has to follow Steer, because it takes back the Up key that Steer may have pressed.
    EaseOff();
}

bool LevelPlayer::IsLoaded() const {
    // Without a conveyor the vehicle counts as loaded from the start.
    return dump && dump->counter < DumpSpot::kPieces && (!conveyor || conveyor->isActive);
}

void LevelPlayer::EaseOff() {
    constexpr float kGentle = 2;  // units a second gained each second
    // With 60 frames a second the limit is about 0.033 for one frame, so going from 3.00 to 3.05
    // releases the key and going to 3.02 does not.
    if (IsLoaded() && speedGained > kGentle * static_cast<float>(Loop::kFrame)) player.SetKey("Up", false);
}

std::vector<Ref<Object>> LevelPlayer::FootMarkers() {
    std::vector<Ref<Object>> rings;
    // Inactive rings are collected too, since Walk checks later which one is shown. Checkpoints
    // come before doors and so win if both are.
    for (const auto& task : FindAll<InteractiveCheckpoint>(Inactive::Include)) rings.push_back(task->object);
    for (const auto& door : FindAll<FirefighterEnterPoint>(Inactive::Include)) rings.push_back(door->object);
    return rings;
}

}  // namespace kerb
