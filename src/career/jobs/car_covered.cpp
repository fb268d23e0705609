/*
 * Opens the showroom when the player's car is slow enough inside the spot. Trigger events record
 * the car's presence, and each step looks either for its silent departure or for the moment to
 * open. While carMustGetOut is set, neither an exit nor a lapse ends the stay. screenIsVisible
 * outlasts it, so a car that stays after closing does not open the showroom again.
 */
#include "career/jobs/car_covered.h"

#include "career/jobs/spots.h"
#include "career/vehicle/car_manager.h"
#include "career/vehicle/vehicle_control.h"
#include "platform/core.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/store.h"

namespace kerb {

void Ridu2017CarCovered::OnStart() {
    if (carCodeName.empty()) {
        LogError("Car Name Error!!");
        return Destroy(object);
    }
    if (reset) Store::SetBool(CarBoughtKey(carCodeName), false);
    carRigidbody = car->object->Get<Rigidbody>();
}

void Ridu2017CarCovered::OnTriggerEnter(Collider& other) {
    if (!IsPlayerBody(other)) return;
    presence.Confirm();
    if (!std::exchange(carInSpot, true)) HidePin(pin);
}

void Ridu2017CarCovered::OnTriggerStay(Collider& other) {
    if (IsPlayerBody(other)) presence.Confirm();
}

void Ridu2017CarCovered::OnTriggerExit(Collider& other) {
    Log("{}", other.object->name);
    if (carInSpot && !carMustGetOut && IsPlayerBody(other)) CarLeft();
}

void Ridu2017CarCovered::CarLeft() {
    carInSpot = false;
    screenIsVisible = false;
    ShowPin(pin, 1);
}

void Ridu2017CarCovered::OnStep() {
    if (!carInSpot || carMustGetOut) return;
    // Confirmed last at step 100, the car still counts as present at 103 and as gone at 104.
    if (presence.HasLapsed()) return CarLeft();
    if (!screenIsVisible && car->GetSpeed() < kFastestArrival) OpenShowroom();
}

void Ridu2017CarCovered::OpenShowroom() {
    // Forces do not move a kinematic body, so the car cannot roll on out of the spot.
    carRigidbody->SetKinematic(true);
    screenIsVisible = true;
    carMustGetOut = true;
    const int driven = Ridu2017CarManager::GetCarIdp(Store::GetText(kPlayerCarKey));
    const CarShopPrefab data = Ridu2017CarManager::GetCarDataById(driven);
    carManager->carTargetPosition = carTransform;
    carManager->ShowShop(object, data.name, data.price, data.speed, data.fuel, data.condition);
}

}  // namespace kerb
