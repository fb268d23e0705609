/*
 * Keeps the car's fuel, condition and nitro, and turns running out into a car status and a call to
 * the game core. Fuel and condition come from the data store at the start. Frames burn fuel and
 * refill nitro, but only while the engine is on, the status is Run and the open city is played.
 * Saving follows a count of steps, and also happens on pause, quit and destruction.
 */
#include "career/state/car_settings.h"

#include "career/state/data_store.h"
#include "career/state/game_core.h"
#include "career/state/game_switch.h"
#include "career/state/remote_settings.h"
#include "career/state/settings.h"
#include "career/state/sole_instance.h"
#include "career/vehicle/vehicle_control.h"
#include "platform/core.h"

namespace kerb {
namespace {

// Burning stops at 1, not 0, so in a tank of 80 it leaves FuelPercent() at 0.0125.
constexpr float kEmptyTank = 1;
constexpr float kNitroRefillRate = 20;

}  // namespace

void Ridu2017CarSettings::OnStart() {
    ClaimInstance(INSTANCE, this, "Ridu2017CarSettings");
    // The store has to be loaded before its values are copied below.
    Ridu2017DataStore::LoadData();
    fuel = Ridu2017DataStore::FUEL;
    condition = Ridu2017DataStore::CONDITION;

    speedLimitIsActive = true;
    maxSpeed = Ridu2017Settings::SPEED_MAX;
    speedLimit = Ridu2017Settings::SPEED_LIMIT;
    carControl->carSetting.LimitForwardSpeed = speedLimit;
    carControl->carSetting.LimitTargetForwardSpeed = speedLimit;
}

void Ridu2017CarSettings::OnFrame() {
    const bool isRunning = engineStatus == CarEngineStatus::On && carStatus == CarStatus::Run;
    if (!isRunning || !Ridu2017GameSwitch::GameIsEngineV2()) return;

    const float consumption =
        nitroIsOn ? Ridu2017RemoteSettings::NitroFuelConsumption : Ridu2017RemoteSettings::FuelConsumption;
    // The setting is the use per thousand seconds: 500 burns half a unit a second, so a tank of 80
    // would last about 160 seconds at any frame rate.
    fuel -= consumption / 1000 * Time::Delta();
    RefillNitro();

    if (fuel < kEmptyTank) {
        fuel = kEmptyTank;
        // Leaving Run makes the test at the top fail from the next frame on, so the empty tank is
        // reported once. It is also looked at before the condition, so a car that is both empty
        // and wrecked gets NoFuel.
        carStatus = CarStatus::NoFuel;
        Ridu2017GameCore::NoFuel();
    } else if (condition <= 0) {
        condition = 0;
        carStatus = CarStatus::Broken;
        Ridu2017GameCore::CarDestroyed();
    }
}

void Ridu2017CarSettings::RefillNitro() {
    if (!nitroIsOn) {
        // Gains 100 a second while nitro is off, so a delay of 500 takes five such seconds. At 20
        // a second, an empty 100 then fills in five more.
        nitroDelayCounter += 100 * Time::Delta();
        if (nitroDelayCounter >= nitroDelay)
            nitro = std::min(nitro + kNitroRefillRate * Time::Delta(), maxNitro);
    }
    nitro = std::max(nitro, 0.0f);
}

void Ridu2017CarSettings::OnStep() {
    if (++stepsSinceSave < kStepsBetweenSaves) return;
    stepsSinceSave = 0;
    Save();
}

void Ridu2017CarSettings::OnApplicationPause(bool paused) {
    // A mobile system may end a paused app without another call, so this can be the last chance to
    // save.
    if (paused) Save();
}

void Ridu2017CarSettings::OnDestroy() {
    Save();
    // The next scene must start from what was just saved, not from what this one was loaded with.
    if (INSTANCE == this) Ridu2017DataStore::Unload();
}

void Ridu2017CarSettings::Save() const {
    // A component that is not the current instance must not write the store. The switch is tested
    // before it is asked, since this also runs from OnDestroy, when the switch may already be
    // gone.
    const bool isInCharge = INSTANCE.Pointer() == this && Ridu2017GameSwitch::INSTANCE;
    if (isInCharge && Ridu2017GameSwitch::GameIsEngineV2()) Ridu2017DataStore::SaveAll();
}

void Ridu2017CarSettings::SetFuelPercent(float percent) {
    INSTANCE->fuel = std::min(GetMaxFuel() * percent, GetMaxFuel());
}

void Ridu2017CarSettings::SetCondition(float value) {
    INSTANCE->condition = Clamp(value, 0, GetMaxCondition());
    Log("SetCondition: {}", GetCondition());
}

void Ridu2017CarSettings::SetConditionPercent(float percent) {
    // Stored without a clamp, unlike AddConditionPercent, so the fraction must already lie between
    // 0 and 1.
    INSTANCE->condition = GetMaxCondition() * percent;
}

void Ridu2017CarSettings::AddConditionPercent(float percent) {
    // The sum is held within the range: 90 of 100 plus a fraction of 0.25 would be 115 and becomes
    // 100.
    INSTANCE->condition = Clamp(GetCondition() + GetMaxCondition() * percent, 0, GetMaxCondition());
}

void Ridu2017CarSettings::CarInWater() {
    // Repeated calls in the same water do nothing more. Since the status is no longer Run, OnFrame
    // does not then find the zero condition and report a second wreck as Broken.
    if (carStatus == CarStatus::Water) return;
    INSTANCE->condition = 0;
    carStatus = CarStatus::Water;
    Ridu2017GameCore::CarDestroyed();
}

void Ridu2017CarSettings::SetNitro(float value) {
    INSTANCE->nitro = Clamp(value, 0, GetMaxNitro());
    Log("SetNitro: {}", GetNitro());
}

void Ridu2017CarSettings::SetNitroPercent(float percent) { INSTANCE->nitro = GetMaxNitro() * percent; }

void Ridu2017CarSettings::AddNitroPercent(float percent) {
    INSTANCE->nitro = Clamp(GetNitro() + GetMaxNitro() * percent, 0, GetMaxNitro());
}

void Ridu2017CarSettings::ChangeSpeedLimit() {
    Ridu2017CarSettings& self = *INSTANCE;
    self.speedLimitIsActive = !self.speedLimitIsActive;
    // Only the target limit is switched; LimitForwardSpeed keeps the value it has at that moment.
    self.carControl->carSetting.LimitTargetForwardSpeed =
        self.speedLimitIsActive ? self.speedLimit : self.maxSpeed;
}

}  // namespace kerb
