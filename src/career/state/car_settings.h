/*
 * Splits the car's state in two: the amounts are fields of the component, while the engine, car,
 * spot and nitro states are static and outlive it when a scene goes. Accessors for the amounts go
 * through INSTANCE and need it to be set; those for the static states work without it. The private
 * callbacks do the burning, refilling and saving.
 */
#pragma once

#include "platform/scene/component.h"
#include "shared/enums.h"

namespace kerb {

class VehicleControl;

/// The player car's consumables. Burns fuel, turns an empty tank or a wreck into the car's status, and saves.
/// A "percent" is a fraction, 0 to 1.
class Ridu2017CarSettings : public Component {
public:
    // Just the initial value of the fields below. The limit in force is maxFuel, so callers should
    // ask GetMaxFuel(), and likewise for the condition.
    static constexpr float kMaxFuel = 80;
    static constexpr float kMaxCondition = 100;

    static inline Ref<Ridu2017CarSettings> INSTANCE;
    static inline CarEngineStatus engineStatus = CarEngineStatus::On;
    // Nothing burns or refills until this is set to Run.
    static inline CarStatus carStatus = CarStatus::Pause;
    /// `Pause` while a client gets in or out: no throttle, nitro, camera switch or respawn.
    static inline CarStatus carSpotStatus = CarStatus::Run;
    // While true, fuel burns at the nitro rate and nitro does not refill.
    static inline bool nitroIsOn = false;

    // The default is replaced by the stored value in OnStart, as is that of condition.
    float fuel = kMaxFuel;
    float condition = kMaxCondition;
    float nitro = 100;
    float maxFuel = kMaxFuel;
    float maxCondition = kMaxCondition;
    float maxSpeed = 0;    ///< with the limiter off
    float speedLimit = 0;  ///< with it on
    float maxNitro = 100;
    bool speedLimitIsActive = true;
    // Must be assigned before OnStart, which writes the speed limits into it.
    Ref<VehicleControl> carControl;

    static float GetFuel() { return INSTANCE->fuel; }
    static float GetMaxFuel() { return INSTANCE->maxFuel; }
    // 20 units in a tank of 80 give 0.25. The maximum must not be 0, as it is the divisor; the
    // same holds for condition and nitro.
    static float FuelPercent() { return GetFuel() / GetMaxFuel(); }
    static void SetFuelPercent(float percent);

    static float GetCondition() { return INSTANCE->condition; }
    static float GetMaxCondition() { return INSTANCE->maxCondition; }
    static float ConditionPercent() { return GetCondition() / GetMaxCondition(); }
    static void SetCondition(float value);
    static void SetConditionPercent(float percent);
    static void AddConditionPercent(float percent);
    static void CarInWater();

    static float GetNitro() { return INSTANCE->nitro; }
    static float GetMaxNitro() { return INSTANCE->maxNitro; }
    static float NitroPercent() { return GetNitro() / GetMaxNitro(); }
    static void SetNitro(float value);
    static void SetNitroPercent(float percent);
    static void AddNitroPercent(float percent);
    static void TurnOnNitro() { nitroIsOn = true; }
    static void TurnOffNitro() { nitroIsOn = false; }

    static bool IsSpeedLimit() { return INSTANCE->speedLimitIsActive; }
    static void ChangeSpeedLimit();

    static void OnEngine() { engineStatus = CarEngineStatus::On; }
    // Stops both the burning and the nitro refill from the next frame, as OnFrame asks for an
    // engine that is On.
    static void OffEngine() { engineStatus = CarEngineStatus::Off; }
    static void BrokenEngine() { engineStatus = CarEngineStatus::Broken; }
    static CarEngineStatus GetEngineStatus() { return engineStatus; }
    // Only stores the status. Unlike CarInWater, it tells the game core nothing.
    static void SetCarStatus(CarStatus status) { carStatus = status; }
    static CarStatus GetCarStatus() { return carStatus; }
    // OnFrame does not read this one, so a pause at a spot does not by itself stop the fuel from
    // burning.
    static void SetCarSpotStatus(CarStatus status) { carSpotStatus = status; }

private:
    static constexpr int kStepsBetweenSaves = 250;

    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { Save(); }
    void OnDestroy() override;
    void RefillNitro();
    void Save() const;

    // Reset by the periodic save alone; a save on pause does not put the next one off.
    int stepsSinceSave = 0;
    float nitroDelay = 500;  ///< hundredths of a second
    // Counts in the same unit as nitroDelay, and grows only in frames where the car runs with
    // nitro off.
    float nitroDelayCounter = 0;
};

}  // namespace kerb
