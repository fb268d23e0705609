#pragma once

#include <string>

#include "career/jobs/car_presence.h"
#include "platform/scene/object.h"

namespace kerb {

class Ridu2017CarManager;
class VehicleControl;

/// A dealer's spot: holds the car that drives into it and opens the showroom, once for each stay.
class Ridu2017CarCovered : public Component {
public:
    bool isOld = false;  ///< stays open during rides
    bool reset = false;  ///< makes `carCodeName` not bought when the spot starts
    std::string carCodeName;
    float price = 0, carSpeed = 0, carFuel = 0, carCondition = 0;
    Ref<Object> carTransform;  ///< where a car that is chosen here is put
    bool carInSpot = false;
    bool screenIsVisible = false;  ///< the showroom has opened during this stay
    bool carMustGetOut = false;    ///< the showroom is open, or has only just closed
    Ref<Object> pin;
    Ref<VehicleControl> car;
    Ref<Rigidbody> carRigidbody;
    Ref<Ridu2017CarManager> carManager;

    /// The showroom has closed.
    void UnlockCar() { After(0.1f, &Ridu2017CarCovered::UnlockCarDelay); }
    void UnlockCarDelay() { carMustGetOut = false; }

private:
    static constexpr float kFastestArrival = 60;

    void OnStart() override;
    void OnEnable() override { presence.Confirm(); }
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void CarLeft();
    void OpenShowroom();

    CarPresence presence;
};

}  // namespace kerb
