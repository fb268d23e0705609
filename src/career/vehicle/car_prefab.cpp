/*
 * Forwards both calls to the CarDoor on the driver's door, and does nothing if the model names no
 * such door.
 */
#include "career/vehicle/car_prefab.h"

#include "opening/car_door.h"

namespace kerb {

void Ridu2017CarPrefab::OpenDoor() {
    if (doorFL.body) doorFL.body->Get<CarDoor>()->OpenDoor();
}

void Ridu2017CarPrefab::CloseDoor() {
    if (doorFL.body) doorFL.body->Get<CarDoor>()->CloseDoor();
}

}  // namespace kerb
