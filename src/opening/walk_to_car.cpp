/*
 * Brings the driver to the car door, into the seat and shuts the door behind him, then calls back.
 * No step waits in a loop: the end of the walk starts the turn, the end of the turn starts the
 * sitting clip, and messages named after door steps start the opening and closing. The door's own
 * callbacks then start the slide into the seat and report the end. GoToCar has to come first, as
 * it sets the car, player and animator that the later steps use.
 */
#include "opening/walk_to_car.h"

#include "career/vehicle/car_prefab.h"
#include "opening/avatar.h"
#include "opening/car_door.h"
#include "opening/player_manager.h"
#include "platform/core.h"
#include "shared/start_animation.h"
#include "shared/walking.h"

namespace kerb {
namespace {

using Walk = StartSceneTaxiPlayerAnimation;

constexpr float kBlend = 0.15f;
constexpr float kDoorSeconds = 1;

}  // namespace

void Walk::GoToCar(Ref<Object> player, Ref<Object> car, Callback endAction) {
    Log("StartSceneTaxiPlayerAnimation GoToCar");
    _car = car;
    _prefab = car->GetInChildren<Ridu2017CarPrefab>();
    _player = player;
    _animator = player->Add<StartAnimation>();
    _endCallback = std::move(endAction);
    GoToOpenDoor();
}

void Walk::GoToOpenDoor() {
    Log("GoToOpenDoor GoToCar");
    // Keeping the player's own height makes the walk level and stops LookAt from tilting the body
    // toward a higher or lower door point.
    const Vec3 target = WithY(_prefab->playerDoorPosition->Position(), _player->Position().y);
    TweenPosition(_player, target, WalkingSeconds(Distance(_player->Position(), target)))
        .Ease(Ease::Linear)
        .Then(this, &Walk::SetOpenDoorPostion);
    _player->LookAt(target);
    _animator->SetAnimationSpeed(1);
    _animator->CrossFadeAnimation("walk", kBlend);
}

void Walk::SetOpenDoorPostion() {
    _animator->CrossFadeAnimation("idle", kBlend);
    const Quat own = _player->Rotation();
    const Quat door = _prefab->playerDoorPosition->Rotation();
    // Takes w and y from the door and x and z from the player, which for an upright player gives
    // the door's heading. The mix need not have unit length, so it is normalised. A player at (1,
    // 0, 0, 0) and a door at (0.71, 0, 0.71, 0), in the order w, x, y, z, give the door's quarter
    // turn.
    const Quat heading = glm::normalize(Quat(door.w, own.x, door.y, own.z));
    _player->SetRotation(heading);
    // The player already has this heading, so the tween serves as a pause of 0.15 seconds before
    // the sitting clip.
    TweenRotation(_player, heading, 0.15f).Then(this, &Walk::StartOpenDoorAnimation);
}

void Walk::StartOpenDoorAnimation() {
    PlayerCustomise::DestroyAllElements(true);
    _animator->PlayAnimation("carSitLow");
}

void Walk::StartDoorOpen() {
    Door()->OpenDoor(kDoorSeconds, 0, [self = Ref(this)] { self->DoorIsOpen(); });
}

void Walk::DoorIsOpen() {
    TweenPosition(_player, _prefab->playerSitPosition->Position(), 1.5f).Ease(Ease::Linear);
}

void Walk::StartDoorClose() {
    Door()->CloseDoor(kDoorSeconds, 0, [self = Ref(this)] { self->DoorIsClosed(); });
}

bool Walk::OnMessage(const Message& message) {
    // These strings must match the event names in the clip; a renamed event would no longer reach
    // its step.
    return Answer(this, message,
                  {{"StartDoorOpen", &Walk::StartDoorOpen},
                   {"StartDoorClose", &Walk::StartDoorClose},
                   {"DoorClosed", &Walk::DoorClosed}});
}

void Walk::OnDestroy() {
    // There is no door to shut if the component goes before GoToCar has found the car.
    if (!_prefab || !_prefab->doorFL.body) return;
    StopTweens(_prefab->doorFL.body);
    Door()->CloseDoor();
}

Ref<CarDoor> Walk::Door() const { return _prefab->doorFL.body->Get<CarDoor>(); }

void StartSceneTaxi::GoToCar(Callback callback) {
    Log("StartSceneTaxi GoToCar");
    _car = TaxiCore::PlayerCar();
    _callback = std::move(callback);
    const Ref<Object> player = _playerManager->Player();
    _playerAnimation = player->Add<Walk>();
    // The walk calls its callback untested, so it gets this lambda, and an empty callback from the
    // caller is caught in CloseCarDoorComplete.
    _playerAnimation->GoToCar(player, _car, [self = Ref(this)] { self->CloseCarDoorComplete(); });
}

void StartSceneTaxi::CloseCarDoorComplete() {
    if (_callback) _callback();
}

}  // namespace kerb
