/*
 * Turns the door to its stored open or closed rotation over a duration, after an optional delay,
 * then runs the caller's callback.
 */
#include "opening/car_door.h"

#include "platform/time/tween.h"

namespace kerb {

void CarDoor::OpenDoor(float duration, float delay, std::function<void()> onComplete) {
    TweenLocalRotation(object, _openRotation, duration).Delay(delay).Then(this, std::move(onComplete));
}

void CarDoor::CloseDoor(float duration, float delay, std::function<void()> onComplete) {
    TweenLocalRotation(object, _closeRotation, duration).Delay(delay).Then(this, std::move(onComplete));
}

}  // namespace kerb
