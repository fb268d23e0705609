/*
 * Copies the remote configuration into static fields, once at the start and again on each update.
 * Values with a fallback argument take it when the configuration has none, which replaces the
 * initial values of the header.
 */
#include "career/state/remote_settings.h"

#include "platform/device/log.h"
#include "platform/net/remote_config.h"

namespace kerb {

void Ridu2017RemoteSettings::OnStart() {
    RemoteConfig::updated.Add(this, &Ridu2017RemoteSettings::RemoteSettingsUpdated);
    // Called directly as well, so that the fields are filled without waiting for the first update.
    RemoteSettingsUpdated();
}

void Ridu2017RemoteSettings::RemoteSettingsUpdated() {
    Log("***** GOT NEW REMOTE SETTINGS ******");
    ShowBonusFuel = RemoteConfig::GetBool("ShowBonusFuel", true);
    ShowBonusHealt = RemoteConfig::GetBool("ShowBonusHealt", false);
    ShowBonusMoney = RemoteConfig::GetBool("ShowBonusMoney", true);
    ReadAdSchedule();
    CarDestroyMin = RemoteConfig::GetFloat("CarDestroyMin", 0.02f);
    CarDestroyMid = RemoteConfig::GetFloat("CarDestroyMid", 0.05f);
    CarDestroyMax = RemoteConfig::GetFloat("CarDestroyMax", 0.1f);
    // Not tunable: each update sets it back to 400, which is 0.4 fuel units a second.
    FuelConsumption = 400;
    NitroFuelConsumption = RemoteConfig::GetFloat("NitroFuelConsumption", 900);
    PriceDiscount = RemoteConfig::GetFloat("PriceDiscount", 0.5f);
    PriceBonus = RemoteConfig::GetFloat("PriceBonus", 2000);
}

void Ridu2017RemoteSettings::ReadAdSchedule() {
    AggressiveAdTime = RemoteConfig::GetFloat("AggressiveAdTime");
    AggressiveAdMinTime = RemoteConfig::GetFloat("AggressiveAdMinTime");
    AggressiveAdTickCounter = RemoteConfig::GetFloat("AggressiveAdTickCounter");
    // The two times are judged as a pair and replaced as a pair, since the minimum must lie below
    // the time. With 60 and 60 the third test fails them, and they become 90 and 0.
    if (AggressiveAdTime < 10 || AggressiveAdMinTime < 0 || AggressiveAdMinTime >= AggressiveAdTime) {
        AggressiveAdTime = 90;
        AggressiveAdMinTime = 0;
    }
    // Only a negative count is replaced; 0 passes unchanged.
    if (AggressiveAdTickCounter < 0) AggressiveAdTickCounter = 1;

    AggressiveAdImportScreenCarBuy = RemoteConfig::GetBool("AggressiveAdImportScreenCarBuy");
    AggressiveAdImportScreenFuel = RemoteConfig::GetBool("AggressiveAdImportScreenFuel");
    AggressiveAdImportScreenService = RemoteConfig::GetBool("AggressiveAdImportScreenService");
    AggressiveAdImportScreenAssistance = RemoteConfig::GetBool("AggressiveAdImportScreenAssistance");
    AggressiveAdImportScreenSummary = RemoteConfig::GetBool("AggressiveAdImportScreenSummary");
}

}  // namespace kerb
