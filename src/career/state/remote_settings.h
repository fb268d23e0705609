#pragma once

#include "platform/scene/component.h"

namespace kerb {

/// The values that can be tuned from outside. Readers take the statics whenever they need them.
class Ridu2017RemoteSettings : public Component {
public:
    // Which road pickups may appear.
    static inline bool ShowBonusFuel = true;
    static inline bool ShowBonusHealt = true;
    static inline bool ShowBonusMoney = true;

    // The ad scheduler's timing, in seconds, and the screens that count for it.
    static inline float AggressiveAdTime = 270;
    static inline float AggressiveAdMinTime = 150;
    static inline float AggressiveAdTickCounter = 2;
    static inline bool AggressiveAdImportScreenCarBuy = false;
    static inline bool AggressiveAdImportScreenFuel = false;
    static inline bool AggressiveAdImportScreenService = false;
    static inline bool AggressiveAdImportScreenAssistance = false;
    static inline bool AggressiveAdImportScreenSummary = false;

    // The share of the car's condition that a crash costs.
    static inline float CarDestroyMin = 0.02f;
    static inline float CarDestroyMid = 0.05f;
    static inline float CarDestroyMax = 0.1f;

    // Thousandths of a fuel unit a second.
    static inline float FuelConsumption = 400;
    static inline float NitroFuelConsumption = 900;

    static inline float FuelPrice = 5;
    static inline float PriceDiscount = 0.5f;  ///< factor
    static inline float PriceBonus = 2000;
    static inline bool AdvertisementKamActive = false;

    void RemoteSettingsUpdated();

private:
    void OnStart() override;
    static void ReadAdSchedule();
};

}  // namespace kerb
