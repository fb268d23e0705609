/*
 * Carries objects round their loops, and stops and restarts them. Each frame aims at the current
 * point and runs Accell() or Slow() by functionState: Arrive() switches to slowing, and a delayed
 * SetOff() switches back. LoopSleeper and PlayerCarDetector act from outside by switching the same
 * enabled flag, so the last of them to write it decides.
 */
#include "levelgame/missions/loop_mover.h"

#include "levelgame/missions/loop_people.h"
#include "levelgame/sound_class.h"
#include "platform/core.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {
namespace {

bool IsActivationVolume(const Collider& collider) { return collider.object->name == "Cube"; }
bool IsPlayerCar(const Collider& collider) { return collider.object->name == "CarCollider"; }

}  // namespace

void HideWaypoints(const std::vector<Ref<Object>>& waypoints) {
    for (const Ref<Object>& point : waypoints) {
        if (const Ref<MeshRenderer> marker = point->Get<MeshRenderer>()) marker->SetEnabled(false);
    }
}

void LoopMover::OnFrame() {
    // Speeds change by the frame and not by the time passed, so a paused frame has to be left out
    // altogether.
    if (!HasLoop() || Time::Delta() == 0) return;
    AimAt(WPindexPointer);
    if (functionState == kDriving) Accell();
    // This is no else branch: Accell() may just have arrived, and slowing then begins in the same
    // frame.
    if (functionState == kSlowing) Slow();
}

void LoopMover::AimAt(int index) {
    // With four points, index 4 becomes 0. An empty list would divide by zero, so HasLoop() has to
    // be checked first.
    WPindexPointer = index % static_cast<int>(waypoints.size());
    waypoint = waypoints[static_cast<size_t>(WPindexPointer)];
}

void LoopMover::TurnAndSpeedUp() {
    accelState = true;
    slowState = false;
    if (smoothRotation) {
        const Quat toward = LookRotation(waypoint->Position() - object->Position());
        object->SetRotation(Slerp(object->Rotation(), toward, Time::Delta() * rotationDamping));
    }
    currentSpeed += accel * accel;
}

void LoopMover::MoveOn() { object->Translate(kForward * (Time::Delta() * currentSpeed)); }

bool LoopMover::Arrive() {
    if (DistanceLeft() >= 1) return false;
    functionState = kSlowing;
    AimAt(WPindexPointer + 1);
    return true;
}

void LoopMover::Slow() {
    slowState = true;
    accelState = false;
    // From speed 10, with inertia 0.9 and minSpeed 1, this takes 22 frames to bring it to a stand.
    currentSpeed *= inertia;
    MoveOn();
    if (currentSpeed > minSpeed) return;
    currentSpeed = 0;
    // Every frame of standing comes through here and books another call, so SetOff() must bear
    // being repeated.
    After(stopTime, &LoopMover::SetOff);
}

void LoopSleeper::OnTriggerEnter(Collider& other) {
    if (IsActivationVolume(other)) SetAwake(true);
}

void LoopSleeper::OnTriggerExit(Collider& other) {
    if (IsActivationVolume(other)) SetAwake(false);
}

void LoopSleeper::SetAwake(bool awake) {
    isAwake = awake;
    if (const Ref<LoopMover> mover = object->Get<LoopMover>()) mover->SetEnabled(awake);
    if (Look()) Look()->SetActive(awake);
}

void PlayerCarDetector::OnTriggerEnter(Collider& other) {
    if (!IsPlayerCar(other)) return;
    colision = true;
    SetMoving(false);
    if (!people) SoundClass::PlayCarHorn();
}

void PlayerCarDetector::OnTriggerExit(Collider& other) {
    if (!IsPlayerCar(other)) return;
    colision = false;
    Restart();
}

void PlayerCarDetector::Restart() {
    // The flag is read when the time is up: if the player's car is back inside by then, nothing
    // moves, and its next exit books a new wait.
    After(5, [this] {
        if (!colision) SetMoving(true);
    });
}

void PlayerCarDetector::SetMoving(bool isMoving) {
    const Object& owner = *object->Parent();
    if (const Ref<SimplePeopleAnimator> walker = owner.Get<SimplePeopleAnimator>()) {
        isMoving ? walker->PlayWalk() : walker->PlayIdle();
    }
    if (const Ref<LoopMover> mover = owner.Get<LoopMover>()) mover->SetEnabled(isMoving);
}

}  // namespace kerb
