/*
 * Bills the player for a repair and ends in a blackout, whether the bill is paid, waived for an ad
 * or declined. Show works out the price once and keeps it for the later charge. Paying and a
 * completed ad both go through Pay, while ExitClick leaves the condition as it is. Either way
 * BlackOut hides the bill, hands the car back as the veil begins to lift, and hides the screen
 * when the veil is gone.
 */
#include "screens/pay/service_screen.h"

#include "career/state/car_settings.h"
#include "career/state/data_store.h"
#include "career/state/game_core.h"
#include "career/state/gameplay_manager.h"
#include "career/state/sound_manager.h"
#include "platform/device/log.h"
#include "platform/ui/widget.h"
#include "services/ads.h"
#include "services/stats.h"

namespace kerb {
namespace {

constexpr float kPricePerPoint = 5;
constexpr float kLowestBill = 50;
constexpr float kVeilAlpha = 178.0f / 255;
constexpr const char* kAdPlacement = "Screen - Service";

void Report(const std::string& action) { Ridu2017Stats::SendNewEvent("Screen - Service - " + action); }

}  // namespace

// Thirty missing points cost 30 * 5 = 150. Four would cost 20 and are raised to the lowest bill of
// 50, which applies below ten points and also to an undamaged car.
float Ridu2017GUIService::GetBill() {
    const float missing = Ridu2017CarSettings::GetMaxCondition() - Ridu2017CarSettings::GetCondition();
    return std::max(missing * kPricePerPoint, kLowestBill);
}

void Ridu2017GUIService::Show() {
    Report("Show");
    Ridu2017Stats::SendNewCustomEvent("Screen - Service - Show - Wallet", "Wallet",
                                      Ridu2017DataStore::WALLET);
    CancelCalls();
    closeButton->SetActive(false);
    // BlackOut leaves this alpha at zero, so each showing has to set it again. The entrance
    // animates `fade`, which is a separate value.
    backImage->color.a = kVeilAlpha;
    ResetPanels();
    bottomBanner->SetActive(true);

    Ridu2017GameCore::Hide3dPhone();
    SetBillShown(true);
    price = GetBill();
    PlayBillEntrance(price);
    // The last button starts to grow at 1.7 s and takes 0.5 s, so the close button appears just as
    // the entrance ends.
    After(2.2f, &Ridu2017GUIService::ShowCloseButton);
}

void Ridu2017GUIService::PayClick() {
    Ridu2017SoundManager::PlayButtonSound1();
    Ridu2017AdManager::TickCounter("Service");
    Pay(false);
}

// `free` skips only the charge. The repair, the save and the blackout are the same for money and
// for an ad.
void Ridu2017GUIService::Pay(bool free) {
    BlackOut(1.5f);
    Ridu2017CarSettings::SetConditionPercent(1);
    if (!free) Ridu2017DataStore::SpendMoney(price);
    Ridu2017DataStore::SaveAll();  // The charge is saved at once, and so must be what it bought.
    Ridu2017SoundManager::PlayGarageRepair();
}

void Ridu2017GUIService::ExitClick() {
    Report("ExitClick");
    Ridu2017AdManager::TickCounter("Service");
    BlackOut(0.5f);
}

/// The veil closes, and begins to lift `seconds` from now.
void Ridu2017GUIService::BlackOut(float seconds) {
    CancelCalls();  // A close button that is still on its way would hand the car back a second time.
    SetBillShown(false);
    SetActive({bottomBanner, closeButton}, false);
    // The veil needs 0.5 s to close. After ExitClick it lifts as soon as it is closed, and after
    // Pay it stays dark for one more second.
    TweenAlpha(backImage, 1, 0.5f);
    // Scheduled after CancelCalls above, which would otherwise drop this call too and leave the
    // screen dark with the car still blocked.
    After(seconds, [this] {
        TweenAlpha(backImage, 0, 0.5f).Then(this, &Ridu2017GUIService::Hide);
        ShowCar();
    });
}

void Ridu2017GUIService::ShowCar() {
    Ridu2017GameCore::EndCarService();
    Ridu2017GameplayMenager::UnblockCar();
    Ridu2017GameCore::StartRepairCar();
}

void Ridu2017GUIService::ExtraClick() {
    Log("ExtraClick");
    HideBonus();
    ShowBonusAds();
    Ridu2017SoundManager::PlayButtonSound1();
    Report("ExtraClick");
    Ridu2017Stats::SendNewCustomEvent("Screen - Service - ExtraClick", "Bill", price);
}

// A rewarded ad repairs nothing yet: RewardedAdComplete does that later. The full-screen ad has no
// such callback here, so the free repair follows at once. With no ad available the bill simply
// stays open.
void Ridu2017GUIService::ShowBonusAds() {
    Log("ShowBonusAds");
    if (Ridu2017ADS::AdsRewardedIsAvailable()) {
        RequestRewardedAd(kAdPlacement);
        Report("ShowBonusAds - AdsRewardedIsAvailable ");
    } else if (Ridu2017ADS::AdsIsAvailable()) {
        Ridu2017ADS::ShowFullScreenAd(kAdPlacement, true);
        Report("ShowBonusAds - AdsIsAvailable ");
        Pay(true);
    } else {
        Report("ShowBonusAds - NoAdsIsAvailable ");
    }
}

void Ridu2017GUIService::RewardedAdsStartShow() { Report("RewardedAdsStartShow"); }

void Ridu2017GUIService::RewardedAdComplete() {
    Report("RewardedAdComplete");
    StopListeningForAd();
    Pay(true);
}

// Nothing is repaired or charged, and the bill can still be paid with money.
void Ridu2017GUIService::RewardedAdInComplete() {
    Report("RewardedAdInComplete");
    StopListeningForAd();
}

}  // namespace kerb
