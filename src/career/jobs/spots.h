// Places on the ground that act when the player parks in them.
#pragma once

#include "career/jobs/car_presence.h"
#include "platform/scene/object.h"
#include "platform/time/sequence.h"

namespace kerb {

class Ridu2017CarManager;
class Ridu2017GUIStartCarSelect;
class Rigidbody;
class VehicleControl;

/// Shrinks a spot's floating pin away as the car drives under it.
void HidePin(Ref<Object> pin);
void ShowPin(Ref<Object> pin, float scale, float seconds = 0.25f);

enum class CarDetectorType { Client, Fuel, Service };

/// A park-here spot. Once the car has stood in it for ten steps it calls the client, pump or garage above it,
/// and then waits for the car to leave.
class Ridu2017PassengerCarDetectior : public Component {
public:
    CarDetectorType type = CarDetectorType::Client;
    Ref<VehicleControl> car;  ///< while it is inside
    bool carInSpot = false;
    bool carIsStop = false;  ///< has fired during this stay
    int carStopCount = 0;
    bool isTargetSpot = false;  ///< the ride ends here
    Ref<Object> pin;
    Ref<Object> gpsPin;  ///< optional: shown once this is the ride's destination
    float carAngle = 0;  ///< degrees by which the car stands askew

    void SetTargetSpot(bool isTarget);

    void GoToCar();
    void StartPomp();
    void StartService();
    void GetOutOfTheCar();

private:
    static constexpr int kStepsToStop = 10;
    static constexpr float kStandstill = 0.5f;
    static constexpr float kMostAskew = 20;
    static constexpr float kPinScale = 2;

    void OnStart() override;
    void OnEnable() override { presence.Confirm(); }
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void CarLeft();
    void CountStop();
    void Fire();

    CarPresence presence;
};

/// Lies above the city's pumps, garages, dealers and their map pins, which are closed during a ride.
class Ridu2017Spots : public Component {
public:
    void ShowSpots() { SetOpen(true); }
    void HideSpots() { SetOpen(false); }

private:
    void SetOpen(bool isOpen);
};

/// Opens the garage's car select when the car comes home. It is hidden until Show().
class Ridu2017HomeSpot : public Component {
public:
    bool isVisible = true;  ///< whether Show() and Hide() act
    Ref<Ridu2017GUIStartCarSelect> carSelect;
    bool carInSpot = false;
    bool screenIsVisible = false;
    Ref<Object> pin;
    Ref<VehicleControl> car;
    bool isFirstRun = true;  ///< the car has not left home yet
    float delay = 0;
    Ref<Rigidbody> carRigidbody;
    Ref<Ridu2017CarManager> carManager;

    void Show();
    void Hide();
    void Reset();

private:
    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void CarLeft(float pinSeconds);
};

/// On a client: can turn its body about.
class Ridu2017TargetSpot : public Component {
public:
    Ref<Object> passenger;

    Sequence Turn180();
    void GoToTargetPostition() {}
};

}  // namespace kerb
