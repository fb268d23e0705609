/*
 * Turns a car's door about its y axis, at once or as a delayed tween, and hides it in the bus
 * edition both on start and when a door is set.
 */
#include "career/vehicle/taxi_door.h"

#include "career/state/edition.h"
#include "platform/time/tween.h"

namespace kerb {
namespace {

constexpr float kOpenYaw = 300;

}  // namespace

void Ridu2017TaxiDoor::Open() {
    if (door) door->SetLocalEuler(TurnedTo(kOpenYaw));
}

void Ridu2017TaxiDoor::Close() {
    if (door) door->SetLocalEuler(TurnedTo(0));
}

void Ridu2017TaxiDoor::Open(float delay) {
    if (door) TweenLocalRotation(door, TurnedTo(kOpenYaw), 0.5f).Delay(delay);
}

void Ridu2017TaxiDoor::Close(float delay) {
    if (door) TweenLocalRotation(door, TurnedTo(0), 0.7f).Delay(delay);
}

void Ridu2017TaxiDoor::SetDoor(Ref<Object> newDoor) {
    door = std::move(newDoor);
    HideOnBus();
}

void Ridu2017TaxiDoor::HideOnBus() {
    if (door && IsBusEdition()) door->SetActive(false);
}

// Keeps the door's own x and z angles. Callers check `door` first, as it is dereferenced here.
Vec3 Ridu2017TaxiDoor::TurnedTo(float yaw) const { return WithY(door->LocalEuler(), yaw); }

}  // namespace kerb
