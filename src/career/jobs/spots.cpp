/*
 * Notices the player's car standing on a spot and hands it to whatever owns the spot. Trigger
 * calls record that the car is in, steps count how long it stands, and Fire then calls the
 * passenger, pump or garage found above. A spot fires at most once a stay and is armed again when
 * the car leaves. The home spot judges by speed alone, without a count, and Ridu2017Spots switches
 * the city's places on and off together.
 */
#include "career/jobs/spots.h"

#include "career/jobs/car_covered.h"
#include "career/jobs/client_body.h"
#include "career/jobs/fuel_pump.h"
#include "career/jobs/gps.h"
#include "career/jobs/passenger.h"
#include "career/jobs/service.h"
#include "career/state/car_settings.h"
#include "career/vehicle/vehicle_control.h"
#include "platform/core.h"
#include "screens/car_select.h"
#include "shared/start_animation.h"

namespace kerb {
namespace {

constexpr float kFastestHomecoming = 60;

void ScalePin(const Ref<Object>& pin, float scale, float seconds) {
    StopTweens(pin);  // A pin that is still growing must not outlast the order to shrink.
    TweenScale(pin, Vec3(scale), seconds).Ease(Ease::Linear);
}

}  // namespace

void HidePin(Ref<Object> pin) { ScalePin(pin, 0, 0.15f); }

void ShowPin(Ref<Object> pin, float scale, float seconds) { ScalePin(pin, scale, seconds); }

void Ridu2017PassengerCarDetectior::OnStart() {
    pin->SetLocalScale(kZero);
    ShowPin(pin, kPinScale, 0.75f);
}

void Ridu2017PassengerCarDetectior::OnTriggerEnter(Collider& other) {
    if (!IsPlayerBody(other)) return;
    presence.Confirm();
    // A further entry during the same stay, as from a second collider of the car, only confirms
    // the presence.
    if (std::exchange(carInSpot, true)) return;
    car = other.object->GetInParents<VehicleControl>();
    HidePin(pin);
}

void Ridu2017PassengerCarDetectior::OnTriggerStay(Collider& other) {
    if (IsPlayerBody(other)) presence.Confirm();
}

void Ridu2017PassengerCarDetectior::OnTriggerExit(Collider& other) {
    // The first player body to go out ends the stay. The carInSpot test keeps later exits from
    // starting the pin's growth again.
    if (carInSpot && IsPlayerBody(other)) CarLeft();
}

void Ridu2017PassengerCarDetectior::CarLeft() {
    car = nullptr;
    carInSpot = false;
    ShowPin(pin, kPinScale);
}

void Ridu2017PassengerCarDetectior::OnStep() {
    // Covers a stay that ends without an exit call: once nothing has confirmed the presence for
    // long enough, the car counts as gone.
    if (carInSpot && presence.HasLapsed()) CarLeft();
    const CarStatus status = Ridu2017CarSettings::carStatus;
    if (status == CarStatus::NoFuel || status == CarStatus::Broken) return;

    // Before firing, a lost car restarts the count, which also means that car is set in the branch
    // below. After firing, only an empty spot resets it, so one stay cannot fire twice.
    if (!carInSpot || (!carIsStop && !car)) {
        carIsStop = false;
        carStopCount = 0;
    } else if (!carIsStop && car->GetSpeed() < kStandstill) {
        // A step at kStandstill or faster neither adds to the count nor clears it: four slow
        // steps, a short creep and six more slow steps still make ten.
        CountStop();
    }
}

void Ridu2017PassengerCarDetectior::CountStop() {
    // A client walks round the car however it stands.
    carAngle = type == CarDetectorType::Client ? 0 : Angle(object->Rotation(), car->object->Rotation());
    // Standing askew starts the count over: 19 degrees adds one, 20 sets it back to 0. With the
    // angle held at 0, a client's spot never loses its count this way.
    carStopCount = carAngle < kMostAskew ? carStopCount + 1 : 0;
    if (carStopCount < kStepsToStop) return;
    // Set before Fire, so a spot is used up for this stay even if Fire turns the car down.
    carIsStop = true;
    Fire();
}

void Ridu2017PassengerCarDetectior::Fire() {
    // A client who is being removed would take the car and never give it back.
    const Ref<Ridu2017Passenger> client = object->GetInParents<Ridu2017Passenger>();
    if (client && client->type == Ridu2017PassengerType::Off) return;

    // The end of a ride goes before the type: a target spot lets the passenger out whatever its
    // type says.
    if (isTargetSpot) return GetOutOfTheCar();
    switch (type) {
        case CarDetectorType::Client: return GoToCar();
        case CarDetectorType::Fuel: return StartPomp();
        case CarDetectorType::Service: return StartService();
    }
}

void Ridu2017PassengerCarDetectior::SetTargetSpot(bool isTarget) {
    isTargetSpot = isTarget;
    // Clearing the target does not hide the pin again.
    if (isTarget && gpsPin) gpsPin->SetActive(true);
}

// Fire accepts a spot with no passenger above it, since pumps and garages need none, but this
// method uses the passenger unchecked.
void Ridu2017PassengerCarDetectior::GoToCar() {
    Ridu2017CarSettings::SetCarSpotStatus(CarStatus::Pause);
    Log("GoToCar");
    // The walking client must not push the car.
    const Ref<Ridu2017Passenger> client = object->GetInParents<Ridu2017Passenger>();
    if (const Ref<NPC> body = client->object->GetInChildren<NPC>()) body->SetSolid(false);
    client->GoToCar();
}

void Ridu2017PassengerCarDetectior::StartPomp() {
    Log("StartPomp");
    object->GetInParents<Ridu2017FuelPump>()->CarOnSpot();
}

void Ridu2017PassengerCarDetectior::StartService() {
    Log("StartService");
    object->GetInParents<Ridu2017Service>()->CarOnSpot();
}

void Ridu2017PassengerCarDetectior::GetOutOfTheCar() {
    Ridu2017CarSettings::SetCarSpotStatus(CarStatus::Pause);
    Log("GetOutOfTheCar");
    object->GetInParents<Ridu2017Passenger>()->GetOutOfTheCar();
}

// Inactive children are included throughout, or what HideSpots() switched off could not be found
// by ShowSpots(). A garage stays standing and loses only its detector and pin, while a pump's
// whole object goes.
void Ridu2017Spots::SetOpen(bool isOpen) {
    for (const auto& garage : object->GetAllInChildren<Ridu2017Service>(Inactive::Include)) {
        isOpen ? garage->Show() : garage->Hide();
    }
    for (const auto& dealer : object->GetAllInChildren<Ridu2017CarCovered>(Inactive::Include)) {
        // A dealer marked isOld keeps its own object as it is, both on opening and on closing.
        if (!dealer->isOld) dealer->object->SetActive(isOpen);
    }
    for (const auto& pump : object->GetAllInChildren<Ridu2017FuelPump>(Inactive::Include)) {
        pump->object->SetActive(isOpen);
    }
    for (const auto& pin : object->GetAllInChildren<Ridu2017GPSPin>(Inactive::Include)) {
        pin->object->SetActive(isOpen);
    }
}

// Begins as if the car stood at home. With carInSpot true, the first exit gets through to CarLeft,
// which ends the first run; until then neither entering nor standing here opens the screen.
void Ridu2017HomeSpot::OnStart() {
    object->SetActive(false);
    carInSpot = true;
    pin->SetLocalScale(kZero);
}

void Ridu2017HomeSpot::OnStep() {
    // screenIsVisible stays set until CarLeft, so the screen opens once a stay, even if the player
    // closes it and remains.
    if (isFirstRun || !carInSpot || screenIsVisible || car->GetSpeed() >= kFastestHomecoming) return;
    screenIsVisible = true;
    carSelect->object->SetActive(true);
    carSelect->ShowHome();
}

void Ridu2017HomeSpot::OnTriggerEnter(Collider& /*other*/) {
    if (isFirstRun || carInSpot) return;
    carInSpot = true;
    HidePin(pin);
}

void Ridu2017HomeSpot::OnTriggerExit(Collider& /*other*/) {
    if (carInSpot) CarLeft(0.25f);
}

// Arms the spot without waiting for a trigger exit, just as if the car had driven off.
void Ridu2017HomeSpot::Reset() { CarLeft(0.5f); }

void Ridu2017HomeSpot::CarLeft(float pinSeconds) {
    isFirstRun = false;
    carInSpot = false;
    screenIsVisible = false;
    ShowPin(pin, 1, pinSeconds);
}

void Ridu2017HomeSpot::Show() {
    if (isVisible) object->SetActive(true);
}

void Ridu2017HomeSpot::Hide() {
    if (isVisible) object->SetActive(false);
}

// The sequence ends one second after the animation starts, whatever the clip's length.
Sequence Ridu2017TargetSpot::Turn180() {
    object->GetInChildren<StartAnimation>()->PlayAnimation("Turn 180");
    co_await Seconds(1);
}

}  // namespace kerb
