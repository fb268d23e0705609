/*
 * Runs a stop at the fuel pump. While the pump is on, each fixed step adds fuel straight to the
 * car and brings the displays and the bill up to date. Leaving is possible until pumping starts;
 * from then on the player closes the pump, sees the bill, and settles it with money or an ad.
 * Either way the stop ends by the same path, which saves the fuel. A camera inside the car is
 * switched away on arrival and back on leaving.
 */
#include "screens/pay/fuel_screen.h"

#include "career/state/car_settings.h"
#include "career/state/data_store.h"
#include "career/state/game_core.h"
#include "career/state/remote_settings.h"
#include "career/state/sound_manager.h"
#include "career/vehicle/camera_manager.h"
#include "platform/device/log.h"
#include "platform/time/clock.h"
#include "screens/widgets.h"
#include "services/ads.h"
#include "services/stats.h"

namespace kerb {
namespace {

// With a step of 0.02 seconds this is 0.075 litres a step, or 3.75 a second.
constexpr float kLitresPerStep = 0.0015f / Time::kStep;
constexpr float kHighestBill = 999;  ///< all that the pump's display can show
constexpr const char* kAdPlacement = "Screen - Fuel";

void Report(const std::string& action) { Ridu2017Stats::SendNewEvent("Screen - Fuel - " + action); }

/// The event by itself, with one value, and with the wallet.
void ReportInFull(const std::string& action, std::string_view name, float value) {
    Report(action);
    Ridu2017Stats::SendNewCustomEvent("Screen - Fuel - " + action, name, value);
    Ridu2017Stats::SendNewCustomEvent("Screen - Fuel - " + action + " - Wallet", "Wallet",
                                      Ridu2017DataStore::WALLET);
}

}  // namespace

void Ridu2017GUIFuel::Show() {
    ReportInFull("Show", "Fuel", Ridu2017CarSettings::GetFuel());
    // Remembered so that the view is switched back on leaving only if it was switched here.
    cameraInside = Ridu2017CameraMenager::CameraInside();
    if (cameraInside) Ridu2017CameraMenager::SetNextCamera();

    ResetPump();
    ResetPanels();
    SetBillShown(false);
    panelPayButton->SetActive(false);
    SetActive({bottomBanner, panelExitButton, panel}, true);
}

void Ridu2017GUIFuel::Hide() {
    object->SetActive(false);
    if (cameraInside) Ridu2017CameraMenager::SetNextCamera();
}

void Ridu2017GUIFuel::ResetPump() {
    StopFuel();
    bill = fuelFuled = 0;
    startFuel = Ridu2017CarSettings::GetFuel();
    // The room left in the tank, not its size: 60 litres with 20 in it leave 40. It is at least 1
    // because OnStep() never sells less than a litre.
    maxFuel = std::max(Ridu2017CarSettings::GetMaxFuel() - startFuel, 1.0f);
    fuelIsMax = false;
    UpdateDisplays();
}

void Ridu2017GUIFuel::StartFuel() {
    // A full tank, or a pump already running, answers with the end sound alone.
    if (fuelIsMax || fuelIsActive) return Ridu2017SoundManager::PlayFuelEndSound();
    fuelIsActive = true;
    Ridu2017SoundManager::PlayFuelPompSound();
    // From the first drop on, the only way out is to pay.
    panelPayButton->SetActive(true);
    panelExitButton->SetActive(false);
}

void Ridu2017GUIFuel::StopFuel() {
    fuelIsActive = false;
    Ridu2017SoundManager::StopFuelPompSound();
}

void Ridu2017GUIFuel::OnStep() {
    if (!fuelIsActive || fuelIsMax) return;
    // The first step jumps to a whole litre, so the bill is never for nothing; the steps after it
    // add their small share.
    fuelFuled = std::max(fuelFuled + kLitresPerStep, 1.0f);
    if (fuelFuled >= maxFuel) {
        // Cut back to the room left, so that the last step is not billed beyond it.
        fuelFuled = maxFuel;
        fuelIsMax = true;
        Ridu2017SoundManager::PlayFuelEndSound();
        StopFuel();
    }
    // Only whole litres are charged: 12.9 litres at a price of 2 cost 24. The tank below still
    // gets the fraction.
    bill = std::min(std::floor(fuelFuled) * Ridu2017RemoteSettings::FuelPrice, kHighestBill);
    UpdateDisplays();
    Ridu2017CarSettings::SetFuelPercent((startFuel + fuelFuled) / Ridu2017CarSettings::GetMaxFuel());
}

void Ridu2017GUIFuel::UpdateDisplays() {
    fuelDisplay->SetValue(static_cast<int>(fuelFuled));
    moneyDisplay->SetValue(static_cast<int>(bill));
}

void Ridu2017GUIFuel::ClosePump() {
    Ridu2017SoundManager::PlayButtonSound1();
    StopFuel();  // A pump held by another finger would go on filling after the bill is fixed.
    panel->SetActive(false);
}

void Ridu2017GUIFuel::ExitClick() {
    Report("ExitClick");
    ClosePump();
    Ridu2017GameCore::StartRefuelingPump();
    // Done here because this way out closes only the panel and does not go through Hide().
    if (cameraInside) Ridu2017CameraMenager::SetNextCamera();
}

// Closes the pump and presents the bill; the money is taken later, in ClickPay(). The price is
// copied only after the pump has stopped, so it is the final one.
void Ridu2017GUIFuel::PayClick() {
    Report("PayClick");
    ClosePump();
    Ridu2017GameCore::Hide3dPhone();
    SetBillShown(true);
    price = bill;
    PlayBillEntrance(price);
}

void Ridu2017GUIFuel::ClickPay() {
    Log("ClickPay");
    ReportInFull("ClickPay", "Bill", price);
    Ridu2017AdManager::TickCounter("Fuel");
    Ridu2017DataStore::SpendMoney(price);
    EndStop();
    Ridu2017SoundManager::PlayButtonSound1();
}

// Shared by paying and by both kinds of ad. The fuel has been in the car since OnStep(), so all
// that is left is to close the stop and save.
void Ridu2017GUIFuel::EndStop() {
    Ridu2017GameCore::StartRefuelingPump();
    Hide();
    Ridu2017DataStore::SaveFuel();
}

void Ridu2017GUIFuel::ExtraClick() {
    ReportInFull("ExtraClick", "Bill", price);
    Log("ExtraClick");
    HideBonus();
    ShowBonusAds();
    Ridu2017SoundManager::PlayButtonSound1();
}

// The full-screen ad settles the bill at once, without spending money. A rewarded one settles it
// in RewardedAdComplete(), and with no ad at hand the bill stays open.
void Ridu2017GUIFuel::ShowBonusAds() {
    Log("ShowBonusAds");
    if (Ridu2017ADS::AdsRewardedIsAvailable()) {
        RequestRewardedAd(kAdPlacement);
        Report("ShowBonusAds - AdsRewardedIsAvailable");
    } else if (Ridu2017ADS::AdsIsAvailable()) {
        Ridu2017ADS::ShowFullScreenAd(kAdPlacement, true);
        EndStop();
        Report("ShowBonusAds - AdsIsAvailable");
    } else {
        Report("ShowBonusAds - NoAdsIsAvailable");
    }
}

void Ridu2017GUIFuel::RewardedAdsStartShow() { Report("RewardedAdsStartShow"); }

void Ridu2017GUIFuel::RewardedAdComplete() {
    Report("RewardedAdComplete");
    StopListeningForAd();
    EndStop();
}

// The stop is not ended here, so the bill still has to be paid.
void Ridu2017GUIFuel::RewardedAdInComplete() {
    Report("RewardedAdInComplete");
    StopListeningForAd();
}

}  // namespace kerb
