/*
 * Loads cargo onto a truck, and puts it back there on a reset. OnStart lays the pieces out, OnStep
 * waits for the truck at the marks, and BeginLoading then sets isActive, which ends the waiting.
 * OnCollisionStay drives the cargo that lies on the belt, while ConveyorCheckpoint reports
 * arrivals to CargoDetect, which releases the truck after the last one.
 */
#include "levelgame/missions/conveyor.h"

#include "levelgame/car/level_car.h"
#include "levelgame/controls/buttons.h"
#include "levelgame/state/level_core.h"
#include "platform/core.h"
#include "platform/physics/physics.h"

namespace kerb {
namespace {

constexpr float kInPlace = 0.8f;
constexpr float kRunningSpeed = 200;

struct LoadedPose {
    Vec3 position;
    Vec3 euler;
};

/// In the space of the bed's parent.
constexpr LoadedPose kLoadedPoses[] = {
    {{-0.283478f, 0.4395876f, -0.01264419f}, {318.8863f, 147.5097f, 322.003f}},
    {{0.2126064f, 0.3193999f, -0.02504677f}, {349.958f, 166.2262f, 116.7246f}},
    {{0.08277943f, 0.42336673f, -0.4989455f}, {283.9005f, 142.9592f, 173.0439f}},
};

}  // namespace

void Conveyor::OnStart() {
    INSTANCE = this;
    hud = object->Get<HUD_Dump>();
    hud->visible = false;
    if (!truckTop) truckTop = FindObject("Truck")->Find("Truck/truck_top");
    CreateCargo();
    if (isActive) ResetCargo();
}

void Conveyor::CreateCargo() {
    const Object& frame = *object->Parent();
    // Keeps the index inside cargoObjects, and keeps count a number that CargoDetect can reach.
    count = std::min(count, static_cast<int>(kMostPieces));
    for (int i = 0; i < count; ++i) {
        const Ref<Object> piece = Copy(cargoPrefab, frame.ToWorld(Vec3(2 * i, 3.25f, 0)), frame.Rotation());
        piece->name = "Cargo";
        piece->Add<Cargo>();
        cargoObjects[static_cast<size_t>(i)] = piece;
    }
}

void Conveyor::OnStep() {
    if (isActive || !truckFrontCheckPoint || !truckBackCheckPoint || !frontCheckPoint || !backCheckPoint)
        return;
    // Until loading begins the belt holds its cargo still, since BeltVelocity is then zero.
    speed = 0;
    const bool isInPlace =
        Distance(truckFrontCheckPoint->Position(), frontCheckPoint->Position()) < kInPlace &&
        Distance(truckBackCheckPoint->Position(), backCheckPoint->Position()) < kInPlace;
    // A paused truck may only be passing.
    delay = isInPlace && !LevelCore::PAUSE ? delay + 1 : 0;
    // One step out of place or paused sets the count back to 0, so the steps must be consecutive.
    if (delay >= delayTarget) BeginLoading();
}

void Conveyor::BeginLoading() {
    speed = kRunningSpeed;
    for (const Ref<Object>& piece : cargoObjects) {
        if (piece) piece->Get<Rigidbody>()->velocity = BeltVelocity();
    }
    isActive = true;
    truck->BlockCar();
    LevelCore::ActiveConveyorCamera();
}

// A speed of 200 gives 200 / 50 = 4 units a second.
Vec3 Conveyor::BeltVelocity() const { return object->Forward() * (speed * Time::kStep); }

void Conveyor::OnCollisionStay(const Collision& collision) {
    if (collision.object->name == "Cargo") collision.object->Get<Rigidbody>()->velocity = BeltVelocity();
}

void Conveyor::CargoDetect() {
    // Acts on the arrival that makes the two equal, and on no later one.
    if (++detectCount != count) return;
    hud->visible = true;
    truck->UnlockCar();
    LevelCore::ActiveTruckCamera();
}

void Conveyor::Reset() {
    if (INSTANCE && INSTANCE->isActive) INSTANCE->ResetCargo();
}

void Conveyor::ResetCargo() {
    const Object& frame = *truckTop->Parent();
    // Ends at the first empty slot or after the three poses, so a fourth or fifth piece stays
    // where it is.
    for (size_t i = 0; i < std::size(kLoadedPoses) && cargoObjects[i]; ++i) {
        // Without this a piece would carry its old motion into the new pose.
        cargoObjects[i]->Get<Rigidbody>()->Stop();
        cargoObjects[i]->SetPose(frame.ToWorld(kLoadedPoses[i].position),
                                 frame.Rotation() * Euler(kLoadedPoses[i].euler));
    }
}

void ConveyorCheckpoint::OnTriggerEnter(Collider& other) {
    if (tally.Count(other)) conveyor->CargoDetect();
}

}  // namespace kerb
