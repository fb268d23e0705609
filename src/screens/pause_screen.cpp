/*
 * Shows and hides the pause screen with its wallet, and frees a stalled car once a rewarded ad has
 * been watched to its end.
 */
#include "screens/pause_screen.h"

#include "career/state/game_switch.h"
#include "platform/device/log.h"
#include "screens/pay/assistance_screen.h"
#include "services/stats.h"

namespace kerb {

void Ridu2017GUIPause::OnStart() {
    object->SetActive(false);
    // The wallet belongs to the second engine only.
    if (!Ridu2017GameSwitch::GameIsEngineV2()) walletLabel->SetActive(false);
}

void Ridu2017GUIPause::Show() {
    Destroy(bottomBanner);
    Ridu2017Stats::SendNewEvent("Screen - Pause - Show");
    object->SetActive(true);
    WriteWallet(walletLabel);
}

void Ridu2017GUIPause::Hide() {
    Ridu2017Stats::SendNewEvent("Screen - Pause - Hide");
    object->SetActive(false);
}

void Ridu2017GUIPause::RewardedAdsStartShow() { Log("RewardedAdsStartShow"); }

// The screen closes even if the car was not stalled, in which case the rescue does nothing.
void Ridu2017GUIPause::RewardedAdComplete() {
    Log("RewardedAdComplete");
    RescueStalledCar(true);
    Hide();
}

void Ridu2017GUIPause::RewardedAdInComplete() { Log("RewardedAdInComplete"); }

}  // namespace kerb
