/*
 * Moves a drive from one state to the next by switching the HUD, engine, dashboard, meter and
 * screens together. Events arrive largely through static methods that work on INSTANCE, so
 * OnStart() must have run before them. A ride goes from ClientInCar() and StartFare() to
 * ClientOnTarget() and ClientComplete(), or ends in ClientFail(). Beside that, OnStep() watches
 * the shared car status and opens assistance for a stalled car, then stays idle until Rescue()
 * clears carIsStop.
 */
#include "career/state/game_core.h"

#include "career/dispatch/taxi_gameplay.h"
#include "career/jobs/client_manager.h"
#include "career/jobs/fare.h"
#include "career/jobs/fuel_pump.h"
#include "career/jobs/gps.h"
#include "career/jobs/service.h"
#include "career/state/car_settings.h"
#include "career/state/data_store.h"
#include "career/state/game_switch.h"
#include "career/state/gameplay_manager.h"
#include "career/state/sole_instance.h"
#include "career/vehicle/camera_manager.h"
#include "career/vehicle/car.h"
#include "career/vehicle/car_lights.h"
#include "career/vehicle/gui_3d.h"
#include "career/vehicle/vehicle_control.h"
#include "platform/device/log.h"
#include "screens/controller.h"
#include "screens/hud.h"

namespace kerb {
namespace {

// A stalled car counts as at rest below this speed; at exactly 0.5 it still counts as rolling.
constexpr float kStandstill = 0.5f;
constexpr float kDispatcherFareDistance = 1000;

}  // namespace

void Ridu2017GameCore::OnStart() {
    ClaimInstance(INSTANCE, this, "Ridu2017GameCore");
    // The wallet must be loaded before anything here can spend from it, or a charge would be taken
    // from the initial 0 and saved over the stored sum.
    Ridu2017DataStore::LoadData();
    guiHUD = hud->Get<Ridu2017GUIHUD>();
    carVC = car->object->Get<VehicleControl>();
}

void Ridu2017GameCore::OnStep() {
    const CarStatus status = Ridu2017CarSettings::carStatus;
    // Once help has been called, carIsStop keeps the assistance screen from being opened again on
    // later steps.
    if (!IsStalled(status) || carIsStop) return;
    // A sinking car never comes to rest.
    if (status != CarStatus::Water && carVC->GetSpeed() >= kStandstill) return;
    // Counted steps 1 to 9 return here, and the 10th goes on to call for help.
    if (++carStopCount < kStalledStepsUntilHelp) return;

    carStopCount = 0;
    carIsStop = true;
    SetDashboardShown(false);
    guiController->ShowAssistance();
}

void Ridu2017GameCore::StartGame() { hud->SetActive(true); }

void Ridu2017GameCore::StartHome() {
    INSTANCE->SetDriving(false);
    INSTANCE->SetDashboardShown(false);
}

void Ridu2017GameCore::ClientInCar() {
    INSTANCE->SetForHire(false);
    Ridu2017Fare::StartCounter();
}

void Ridu2017GameCore::StartFare(Vec3 targetPosition) {
    Log("StartFare targetPosition: {}", ToText(targetPosition));
    // The V1 career plans no route: its fares have a fixed distance, and the target position goes
    // unused apart from the log.
    if (!Ridu2017GameSwitch::GameIsEngineV2()) return Ridu2017Fare::SetDistance(kDispatcherFareDistance);

    Ridu2017GPS::SetJourney(targetPosition);
    const float route = Ridu2017GPSRoute::GetDistance();
    // A destination that no route reaches is timed by the straight line, or the ride would be late at once.
    Ridu2017Fare::SetDistance(route > 0 ? route
                                        : Distance(INSTANCE->car->object->Position(), targetPosition));
    // The distance has to be set before this call, because the time limit passed to the screen
    // depends on it.
    INSTANCE->guiController->StartFare(Ridu2017Fare::counterMaxTime, 100, 10);
}

void Ridu2017GameCore::CarOnTarget() { INSTANCE->ClientOnTarget(); }

// Holds the player's input and stops the meter, then ends the ride in one of two ways. The open
// city shows the summary and hides the HUD, and leaves ClientComplete() to be called from
// elsewhere. V1 runs on timers: the key is due at 6 and ClientComplete() at 10, so the key is
// handed over before the car is released.
void Ridu2017GameCore::ClientOnTarget() {
    Ridu2017GameplayMenager::BlockCar();
    Ridu2017CameraMenager::StartClientAnimation();
    SetForHire(true);
    Ridu2017Fare::StopCounter();
    if (Ridu2017GameSwitch::GameIsEngineV2()) {
        guiController->ShowSummary(true);
        hud->SetActive(false);
    } else {
        guiHUD->HideButtons();
        taxiV1Gameplay->ClientOnMeta();
        taxiV1Gameplay->After(6, &Ridu2017TaxiV1Gameplay::GiveKey);
        After(10, &Ridu2017GameCore::ClientComplete);
    }
}

void Ridu2017GameCore::ClientComplete() {
    hud->SetActive(true);
    // Two separate flags are undone here: UnlockCar() marks the car empty and brings the spots
    // back, while UnblockCar() lets go of the input that ClientOnTarget() held.
    Ridu2017GameplayMenager::UnlockCar();
    Ridu2017GameplayMenager::UnblockCar();
    Ridu2017CameraMenager::EndClientAnimation();
    if (Ridu2017GameSwitch::GameIsEngineV2()) guiController->HideSummary();
    Ridu2017CarSettings::carStatus = CarStatus::Run;
}

void Ridu2017GameCore::ClientFail(Ridu2017FailType type) {
    Log("ClientFail");
    Ridu2017Fare::StopCounter();
    INSTANCE->guiController->HideSummary();
    INSTANCE->clientMenager->ClientFail();
    Ridu2017GameplayMenager::UnlockCar();
    INSTANCE->guiController->ShowFailTicket(type);
}

void Ridu2017GameCore::StartCarRefueling(Ref<Ridu2017FuelPump> pump) {
    // Kept because StartRefuelingPump() takes no argument and has to find the same pump again.
    INSTANCE->activeFuelPump = std::move(pump);
    INSTANCE->SetDriving(false);
    INSTANCE->guiController->ShowFuel(false);
}

// Ends the refueling at the remembered pump, if there is one. The HUD and engine are not restored
// here but in EndCarRefueling().
void Ridu2017GameCore::StartRefuelingPump() {
    if (INSTANCE->activeFuelPump) INSTANCE->activeFuelPump->EndRefueling();
    Show3dPhone();
}

void Ridu2017GameCore::EndCarRefueling() { INSTANCE->SetDriving(true); }

void Ridu2017GameCore::StartCarService(Ref<Ridu2017Service> service) {
    serviceObject = std::move(service);
    INSTANCE->SetDriving(false);
    INSTANCE->SetDashboardShown(false);
    INSTANCE->guiController->ShowService(true);
}

// StartCarService() must have set the garage first.
void Ridu2017GameCore::StartRepairCar() { serviceObject->StartRepair(); }

void Ridu2017GameCore::EndCarService() {
    INSTANCE->SetDriving(true);
    INSTANCE->SetDashboardShown(true);
}

// Takes away the HUD and engine but opens no screen; OnStep() calls for help once the car has come
// to rest.
void Ridu2017GameCore::NoFuel() { INSTANCE->SetDriving(false); }

void Ridu2017GameCore::CarDestroyed() { INSTANCE->SetDriving(false); }

void Ridu2017GameCore::RefuelCar(bool free) {
    // The fuel is set before Rescue(), which saves the car's current fuel and condition.
    Ridu2017CarSettings::SetFuelPercent(1);
    INSTANCE->Rescue(free);
}

void Ridu2017GameCore::RepairCar(bool free) {
    Ridu2017CarSettings::SetConditionPercent(1);
    INSTANCE->Rescue(free);
}

// The common end of both kinds of assistance. There is no check of the balance: a paid rescue with
// 400 in the wallet leaves -600. The status returns to Run along with the cleared flag and
// counter, so that OnStep() does not start counting towards another call.
void Ridu2017GameCore::Rescue(bool free) {
    Ridu2017CarSettings::carStatus = CarStatus::Run;
    if (!free) Ridu2017DataStore::SpendMoney(kAssistancePrice);
    Ridu2017DataStore::SaveAll();  // The charge is saved at once, and so must be what it bought.
    carIsStop = false;
    carStopCount = 0;
    SetDriving(true);
    SetDashboardShown(true);
}

void Ridu2017GameCore::Show3dPhone() { INSTANCE->gui3D->ShowPhone(0); }

void Ridu2017GameCore::Hide3dPhone() { INSTANCE->gui3D->HidePhone(0); }

void Ridu2017GameCore::SetDriving(bool isDriving) {
    hud->SetActive(isDriving);
    isDriving ? Ridu2017CarSettings::OnEngine() : Ridu2017CarSettings::OffEngine();
}

void Ridu2017GameCore::SetDashboardShown(bool isShown) {
    isShown ? gui3D->ShowClocks(0) : gui3D->HideClocks(0);
    isShown ? gui3D->ShowPhone(0) : gui3D->HidePhone(0);
}

// The top light shows that the taxi is free. The brake and reverse lights are put out in both
// cases.
void Ridu2017GameCore::SetForHire(bool isForHire) {
    const Ref<Ridu2017CarLights> lights = car->object->GetInChildren<Ridu2017CarLights>();
    isForHire ? lights->TopLightOn() : lights->TopLightOff();
    lights->BreakOFF();
    lights->BackOFF();
}

}  // namespace kerb
