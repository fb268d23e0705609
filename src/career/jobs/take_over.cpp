#include "career/jobs/take_over.h"

#include "career/state/gameplay_manager.h"
#include "career/vehicle/car_lights.h"
#include "career/vehicle/vehicle_control.h"

namespace kerb {

void TakeOverCar(const Object& car) {
    Ridu2017GameplayMenager::BlockCar();
    // A blocked car keeps its last input, and would drive off on it.
    const Ref<VehicleControl> control = car.Get<VehicleControl>();
    control->accel = 0;
    control->shift = false;

    const Ref<Ridu2017CarLights> lights = car.GetInChildren<Ridu2017CarLights>();
    lights->BreakOFF();
    lights->BackOFF();
}

}  // namespace kerb
