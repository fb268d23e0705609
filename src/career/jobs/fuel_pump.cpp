/*
 * Serves a car at a pump: CarOnSpot takes the car over, draws the hose and shows the dials. From
 * there either StartRefueling lets OnFrame fill the tank until FinishFilling releases the car, or
 * EndRefueling releases it at once. Both ways pass through ReleaseCar, which resets the pump
 * before it frees the car.
 */
#include "career/jobs/fuel_pump.h"

#include "career/jobs/take_over.h"
#include "career/state/car_settings.h"
#include "career/state/game_core.h"
#include "career/state/gameplay_manager.h"
#include "career/vehicle/gui_3d.h"
#include "platform/core.h"
#include "platform/render/line_renderer.h"

namespace kerb {

void Ridu2017FuelPump::CarOnSpot() {
    Log("CarOnSpot");
    Ridu2017GameCore::StartCarRefueling(this);
    TakeOverCar(*car);
    lineRenderer->points = {fuelLineStartPoint->Position(), fuelLineMetaPoint->Position()};
    SetServing(true);
    // This must be read before the dials are shown, or EndRefueling could not tell whether they
    // were out already.
    clock3dStatus = gui3d->GetClockStatus();
    gui3d->ShowClocksFast();  // The player should see the needle rise.
}

void Ridu2017FuelPump::StartRefueling() {
    pompSound->SetActive(true);
    status = Ridu2017FuelPumpStatus::On;
}

void Ridu2017FuelPump::OnFrame() {
    if (status != Ridu2017FuelPumpStatus::On) return;
    const float level = Ridu2017CarSettings::FuelPercent();
    Ridu2017CarSettings::SetFuelPercent(level + speed * Time::Delta());
    // The level was read before this frame's fuel went in, so a full tank is noticed one frame
    // later. At 0.12 a second, filling from 0.4 takes about 5 seconds.
    if (level >= 1) FinishFilling();
}

Sequence Ridu2017FuelPump::FinishFilling() {
    // Leaving On stops OnFrame from adding fuel and starting this sequence again during the second
    // of waiting.
    status = Ridu2017FuelPumpStatus::Off;
    co_await Seconds(1);
    pompSound->SetActive(false);
    ReleaseCar();
}

void Ridu2017FuelPump::EndRefueling() {
    ReleaseCar();
    if (!clock3dStatus) gui3d->HideClocksFast();
}

void Ridu2017FuelPump::SetServing(bool isServing) {
    status = isServing ? Ridu2017FuelPumpStatus::CarIn : Ridu2017FuelPumpStatus::CarOut;
    spot->SetActive(!isServing);
    fuelPistol->SetActive(isServing);
    lineRenderer->SetEnabled(isServing);
}

void Ridu2017FuelPump::ReleaseCar() {
    SetServing(false);
    Ridu2017GameCore::EndCarRefueling();
    Ridu2017GameplayMenager::UnblockCar();
}

}  // namespace kerb
