/*
 * Switches four driving components and the body's kinematic state together; all five components
 * must be present on the vehicle, because none is tested before it is used.
 */
#include "levelgame/missions/parking.h"

#include "levelgame/car/level_car.h"
#include "platform/physics/rigidbody.h"

namespace kerb {

void SetParked(Object& vehicle, bool isParked) {
    const Ref<Component> controls[]{vehicle.Get<Car>(), vehicle.Get<CarController>(),
                                    vehicle.Get<CarUserControl>(), vehicle.Get<CarColider>()};
    for (const Ref<Component>& control : controls) control->SetEnabled(!isParked);
    vehicle.Get<CarController>()->isParked = isParked;
    vehicle.Get<Rigidbody>()->SetKinematic(isParked);
}

}  // namespace kerb
