/*
 * Prepares a client's body and relays what its animation clips report. A clip's event reaches
 * OnMessage by name, which picks a handler; most handlers look up the Ridu2017Passenger above the
 * body and call it, so the ride advances in step with the animation. Beside that, a marker takes
 * its height and badge from the body and then follows the camera's yaw, and a face runs one set of
 * tweens and destroys itself.
 */
#include "career/jobs/client_body.h"

#include "career/jobs/passenger.h"
#include "platform/animation/animator.h"
#include "platform/core.h"
#include "platform/physics/collider.h"
#include "shared/layers.h"
#include "world/quality.h"

namespace kerb {
namespace {

constexpr float kMarkerHeightForWomen = 2.1f;
constexpr Vec3 kCollapsed{0, 0, 1};

/// Logs a clip's event and answers the client whom it concerns.
Ridu2017Passenger& Announce(const Object& body, std::string_view event) {
    Log("{}", event);
    return *body.GetInParents<Ridu2017Passenger>();
}

}  // namespace

void NPC::OnStart() {
    animator = object->Get<Animator>();
    SetSolid(true);
}

void NPC::SetSolid(bool isSolid) const {
    // Only the first capsule is switched. As a trigger it reports contacts without blocking them;
    // a body without capsules is left as it is.
    const std::vector<Ref<Collider>> capsules = CollidersOf<Collider::Capsule>(*object);
    if (!capsules.empty()) capsules.front()->SetTrigger(!isSolid);
}

void NPC::DeactiveRagdoll() const { ragDoll->SetLayerOfTree(kLayerRagdoll); }

bool Ridu2017PassengerAnimator::OnMessage(const Message& message) {
    using Self = Ridu2017PassengerAnimator;
    // The strings are the event names the clips send, so a renamed method must keep its old string
    // here.
    return Answer(this, message,
                  {{"StartDoorOpen", &Self::StartDoorOpen},
                   {"StartDoorClose", &Self::StartDoorClose},
                   {"DoorClosed", &Self::DoorClosed},
                   {"GetOffFromCar", &Self::GetOffFromCar},
                   {"GetOffFromCarEnd", &Self::GetOffFromCarEnd},
                   {"Turn90LeftComplete", &Self::Turn90LeftComplete},
                   {"Turn90RightComplete", &Self::Turn90RightComplete},
                   {"Turn180LeftComplete", &Self::Turn180LeftComplete},
                   {"Turn45RightComplete", &Self::Turn45RightComplete}});
}

void Ridu2017PassengerAnimator::StartDoorOpen() { Announce(*object, "StartDoorOpen").OpenDoor(); }
void Ridu2017PassengerAnimator::StartDoorClose() { Announce(*object, "StartDoorClose").DoorClose(); }
void Ridu2017PassengerAnimator::DoorClosed() { Announce(*object, "DoorClosed").DoorClosed(); }
void Ridu2017PassengerAnimator::GetOffFromCar() {
    Announce(*object, "GetOffFromCar").passenger->SetActive(true);
}
void Ridu2017PassengerAnimator::GetOffFromCarEnd() {
    Announce(*object, "GetOffFromCarEnd").GetOffFromCarEnd();
}
void Ridu2017PassengerAnimator::Turn90LeftComplete() {
    Announce(*object, "Turn90LeftComplete").Turn90LeftComplete();
}
// The end of this turn removes the client, by way of the manager that keeps the count.
void Ridu2017PassengerAnimator::Turn90RightComplete() { Announce(*object, "Turn90RightComplete").Destroy(); }
void Ridu2017PassengerAnimator::Turn180LeftComplete() { Log("Turn180LeftComplete"); }
void Ridu2017PassengerAnimator::Turn45RightComplete() { Log("Turn45RightComplete"); }

void Ridu2017ClientSpotCloud::OnStart() {
    // At a bus stop where nobody boards, the body is hidden.
    const Ref<NPC> body = object->Parent()->Parent()->GetInChildren<NPC>(Inactive::Include);
    if (body && body->isWoman)
        object->SetLocalPosition(WithY(object->LocalPosition(), kMarkerHeightForWomen));
    // The badge also goes when no body was found. CreateBody sets isVip before it activates the
    // body, so the flag is there to be read.
    if (!body || !body->isVip) Destroy(vip);
    if (!cameraObject) cameraObject = Ridu2017CameraCullDistanceManager::GetInCamera();
}

void Ridu2017ClientSpotCloud::OnStep() {
    if (cameraObject) object->SetEuler(WithY(object->Euler(), cameraObject->Euler().y));
}

void Ridu2017ClientFace::OnStart() {
    object->SetLocalScale(kCollapsed);
    TweenLocalPosition(object, Axis::Y, 3.4f, time);
    TweenScale(object, kOne, 0.8f);
    // With the default time of 1.5 the face rises for 1.5 seconds, starts to shrink at 1.875 and
    // is destroyed at about 2.075.
    TweenScale(object, kCollapsed, 0.2f).Delay(time * 1.25f).Then(this, [this] { Destroy(object); });
}

}  // namespace kerb
