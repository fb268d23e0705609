/*
 * Offers help for a stalled car, either for money or for watching an ad. Both ways end in the same
 * rescue, which reads the car's status, refuels or repairs it and returns what was wrong, so that
 * the caller can report it. A rewarded ad brings the rescue only when its completion is called
 * back, while the plain full-screen ad is followed by it directly.
 */
#include "screens/pay/assistance_screen.h"

#include "career/jobs/respawn.h"
#include "career/state/car_settings.h"
#include "career/state/game_core.h"
#include "career/vehicle/water.h"
#include "platform/device/log.h"
#include "platform/ui/widget.h"
#include "services/ads.h"
#include "services/stats.h"

namespace kerb {
namespace {

constexpr const char* kAdPlacement = "Assistance";

void Report(const std::string& action) { Ridu2017Stats::SendNewEvent("Screen - Assistance - " + action); }

// Takes the rescue's result as it comes, and sends nothing if the car was not stalled.
void Report(std::string_view action, std::optional<CarStatus> trouble) {
    if (trouble) Report(fmt::format("{} - {}", action, NameOf(*trouble)));
}

}  // namespace

std::optional<CarStatus> RescueStalledCar(bool free) {
    // A copy, because the trouble is still needed after the repair, for the water check and for
    // the caller.
    const CarStatus trouble = Ridu2017CarSettings::carStatus;
    if (!IsStalled(trouble)) return std::nullopt;

    if (trouble == CarStatus::NoFuel) {
        Ridu2017GameCore::RefuelCar(free);
    } else {
        Ridu2017GameCore::RepairCar(free);
    }
    // A car in the water is repaired like any other, but must also be taken out of it, or it would
    // stand there still.
    if (trouble == CarStatus::Water) {
        Ridu2017CarRespawn::RespawnOnStartPosition();
        Ridu2017Water::Unlock();
    }
    return trouble;
}

void Ridu2017GUIAssistance::Show(float shownPrice) {
    ResetPanels();
    if (const CarStatus status = Ridu2017CarSettings::carStatus; IsStalled(status)) {
        captionText->text = status == CarStatus::NoFuel ? "Refuel your car" : "Repair your car";
        Report("Show", status);
    }

    PlayBillEntrance(shownPrice);
    ParkOffer();
    // Lifted first and then slid down by the same distance, so the label ends where it was laid
    // out.
    ShiftUp(walletLabel, kWalletLift);
    SlideUp(walletLabel, -kWalletLift, 0.5f, 0.5f);
    if (IsAnyAdAvailable()) {
        RevealOffer();
        Report("ShowBonus");
    }
}

void Ridu2017GUIAssistance::ClickPay() {
    Log("ClickPay");
    Ridu2017AdManager::TickCounter("Assistance");
    Report("Pay");
    // The rescue itself happens inside this argument; removing the report would remove the help.
    Report("Pay", RescueStalledCar(false));
    Hide();
}

void Ridu2017GUIAssistance::ExtraClick() {
    Log("ExtraClick");
    Report("AdButton - Press");
    HideBonus();
    ShowBonusAds();
}

// A rewarded ad is preferred. With no ad of either kind nothing happens, and the screen stays open
// for paying.
void Ridu2017GUIAssistance::ShowBonusAds() {
    Log("ShowBonusAds");
    if (Ridu2017ADS::AdsRewardedIsAvailable()) {
        RequestRewardedAd(kAdPlacement);
    } else if (Ridu2017ADS::AdsIsAvailable()) {
        Report("NormalAd - Start");
        Ridu2017ADS::ShowFullScreenAd(kAdPlacement, true);
        Report("NormalAd - Start", RescueStalledCar(true));
        Hide();
    }
}

void Ridu2017GUIAssistance::RewardedAdsStartShow() { Report("RewardedAd - Start"); }

void Ridu2017GUIAssistance::RewardedAdComplete() {
    Report("RewardedAd - Complete");
    RescueStalledCar(true);
    StopListeningForAd();
    Hide();
}

void Ridu2017GUIAssistance::RewardedAdInComplete() {
    Report("RewardedAd - InComplete");
    StopListeningForAd();
}

}  // namespace kerb
