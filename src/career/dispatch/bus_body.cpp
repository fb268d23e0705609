/*
 * Stages a bus stop with doors, display, camera, sounds and passengers. Opening and closing both
 * go through Announce, which beeps and then times the door's sound and movement with delayed
 * calls. OpenDoor also starts both passengers, so SetFrontClientObject and SetBackClientObject
 * must have supplied them by the time its delays run out. Both rely on TakeOver, which swaps a
 * figure's animator for one wired to this bus's routes.
 */
#include "career/dispatch/bus_body.h"

#include "career/dispatch/bus_gameplay.h"
#include "career/dispatch/bus_passenger.h"
#include "career/jobs/client_body.h"
#include "career/vehicle/camera_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core.h"
#include "platform/physics/collider.h"
#include "shared/start_animation.h"

namespace kerb {
namespace {

using Doors = Ridu2017CarBusAnimator;

}  // namespace

void Ridu2017CarBusAudio::PlayOpenCloseDoor() { openCloseDoorAudioClip->PlayIfSilent(); }

void Ridu2017CarBusAudio::PlayDoorBeep() { doorBeepAudioClip->PlayIfSilent(); }

void Ridu2017CarBusCamera::OnStart() {
    const Ref<Object> car = object->Parent() ? object->Parent()->Parent() : nullptr;
    if (!car) return;
    cameraPosition = car->Find("Camera Position");
    cameraTarget = car->Find("Camera Target");
    SetCameraStartPosition(true);
    Ridu2017CameraMenager::FastOutCameraUpdate();
}

void Ridu2017CarBusCamera::MoveTo(const Object& position, const Object& target, float seconds) {
    if (!cameraPosition || !cameraTarget) return;
    // In the bus's frame, so that the holders arrive also if it is still rolling.
    const Object& car = *cameraPosition->Parent();
    // Both targets are converted with the one parent's frame, so the two holders must be children
    // of the same object, as OnStart finds them.
    TweenLocalPosition(cameraPosition, car.ToLocal(position.Position()), seconds).Ease(Ease::Linear);
    TweenLocalPosition(cameraTarget, car.ToLocal(target.Position()), seconds).Ease(Ease::Linear);
}

void Doors::OnCreate() {
    gameplay = Ridu2017BusV1Gameplay::INSTANCE;
    DisableNumberDisplay();
}

void Doors::OnStart() {
    for (const Leaf& leaf : Leaves()) {
        leaf.shut = leaf.door->LocalPosition();
        // Turns the offset into a local position in the member itself, since Leaf holds
        // references: shut at 0.5 with an offset of 0.1 gives 0.6. A second run would add the shut
        // position again.
        leaf.halfOpen += leaf.shut;
        leaf.open += leaf.shut;
    }
}

std::array<Doors::Leaf, 3> Doors::Leaves() {
    return {
        {{frontDoor, frontDoorStep1Postion, frontDoorStep2Postion, frontDoorStep3Postion},
         {backDoorLeft, backDoorLeftStep1Postion, backDoorLeftStep2Postion, backDoorLeftStep3Postion},
         {backDoorRight, backDoorRightStep1Postion, backDoorRightStep2Postion, backDoorRightStep3Postion}}};
}

void Doors::StartOpenDoorAnimation() { After(0.3f, &Doors::OpenDoor); }

void Doors::Announce(void (Doors::*movement)()) {
    PlayDoorBeep();
    // Both delays count from the beep, not from each other; with the defaults sound and movement
    // start together after 1 second.
    After(openDoorDelay, &Doors::PlayOpenCloseDoor);
    After(openDoorAnimationDelay, movement);
}

void Doors::OpenDoor() {
    Announce(&Doors::OpenDoorAnimation);
    After(openDoorAnimationDelay, &Doors::FrontPassangerGoToBus);
    After(openDoorAnimationDelay + 0.5f, &Doors::BackPassangerGoToBus);
}

void Doors::OpenDoorAnimation() {
    for (const Leaf& leaf : Leaves()) {
        TweenLocalPosition(leaf.door, leaf.halfOpen, openStep1Duration).Delay(openStep1Delay);
        // Waits for the first step, so that the two tweens take turns on the leaf: with the
        // defaults it is half open at 0.3 s and open at 0.9 s.
        TweenLocalPosition(leaf.door, leaf.open, openStep2Duration).Delay(openStep1Delay + openStep2Delay);
    }
}

void Doors::CloseDoor() {
    Announce(&Doors::CloseDoorAnimation);
    // With the defaults the leaves start after 1 s and are shut at 1.9 s, so the camera sets off
    // at 2 s, once they are still.
    After(openDoorAnimationDelay + 1, &Doors::SetCameraNormalPosition);
}

void Doors::CloseDoorAnimation() {
    for (const Leaf& leaf : Leaves()) {
        TweenLocalPosition(leaf.door, leaf.halfOpen, closeStep1Duration).Delay(closeStep1Delay);
        TweenLocalPosition(leaf.door, leaf.shut, closeStep2Duration).Delay(closeStep1Delay + closeStep2Delay);
    }
}

void Doors::EnabledNumberDisplay() {
    // Each row is a quarter of the picture, so a draw of 2 gives -0.5, two rows from the blank
    // one. The draw comes from the generator that the seed sets, so an extra one changes how a
    // seeded game goes on.
    displayMaterial->uvOffset = {0, -0.25f * static_cast<float>(Random().Int(1, 3))};
}

void Doors::DisableNumberDisplay() { displayMaterial->uvOffset = {0, 0}; }

// Does nothing for a figure already taken over, so a repeated entry cannot add a second animator.
void Doors::SetFrontClientObject(Ref<Object> client, bool fastKill) {
    // Each of the bus's colliders reports its own entry, several of them within one frame.
    if (!client->Get<Ridu2017PassengerAnimator>() || client->Get<Ridu2017CarBusPassangerAnimator>()) return;
    frontPassanger = TakeOver(*client, fastKill);
    TurnOnBusTracking();
}

void Doors::SetBackClientObject(Ref<Object> client, bool fastKill) {
    backPassanger = TakeOver(*client, fastKill);
}

Ref<Ridu2017CarBusPassangerAnimator> Doors::TakeOver(Object& figure, bool fastKill) const {
    Destroy(figure.Get<Ridu2017PassengerAnimator>());
    for (const Ref<Collider>& capsule : CollidersOf<Collider::Capsule>(figure)) Destroy(capsule);

    const Ref<StartAnimation> animator = figure.Add<StartAnimation>();
    animator->animationObject = figure;
    Ref<Ridu2017CarBusPassangerAnimator> passenger = figure.Add<Ridu2017CarBusPassangerAnimator>();
    passenger->animator = animator;
    passenger->gameplay = gameplay;
    passenger->frontDoorRoutePoints = frontDoorRoutePoints;
    passenger->backDoorRoutePoints = backDoorRoutePoints;
    // Comes last, once the gameplay and both routes are set.
    if (fastKill) passenger->FastKillMe();
    return passenger;
}

void Doors::SetBackClientTargetPosition(Vec3 position) {
    backPassanger->SetBackClientTargetPosition(position);
}

void Doors::FrontPassangerGoToBus() { frontPassanger->GoToFrontDoor(); }

void Doors::BackPassangerGoToBus() {
    backPassanger->object->SetActive(true);
    backPassanger->GoToBackDoor();
}

void Doors::TurnOnBusTracking() {
    if (frontPassanger) frontPassanger->TurnOnBusTracking();
}

void Doors::TurnOffBusTracking() {
    if (frontPassanger) frontPassanger->TurnOffBusTracking();
}

}  // namespace kerb
