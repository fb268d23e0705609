/*
 * Shows the takings of a ride as figures that count up in turn, then waits for a button. ShowMoney
 * works out both possible payouts at the start, so a later click only chooses between `money` and
 * `extraMoney`. Either way PayOut adds the amount to the player's money and tells the game core
 * that the client is done. The same screen serves ride after ride, so Reset has to clear what the
 * last one left.
 */
#include "screens/summary.h"

#include "career/state/data_store.h"
#include "career/state/game_core.h"
#include "platform/device/log.h"
#include "platform/ui/widget.h"
#include "screens/widgets.h"
#include "services/ads.h"
#include "services/stats.h"

namespace kerb {
namespace {

constexpr const char* kAdPlacement = "Screen - Summary";

void Report(const std::string& action) { Ridu2017Stats::SendNewEvent("Screen - Summary - " + action); }

void CountUp(Ref<Text> text, float amount, float seconds, float delay) {
    const Ref<GUICounter> counter = text->object->Get<GUICounter>();
    counter->Stop();  // The last ride may have been collected in the middle of its count.
    // Stop comes before this because SetData starts a new wait but does not end an old one.
    counter->SetData(0, amount, seconds, delay, true);
}

}  // namespace

void Ridu2017GUISummary::OnStart() {
    object->SetActive(false);
    // The names tell where a panel will go: the right panel takes the centre panel's place and the
    // other way round. Both are read once, before Reset can move anything.
    fixRightPosition = centerPanel->LocalPosition();
    fixCenterPosition = rightPanel->LocalPosition();
}

void Ridu2017GUISummary::ShowMoney(float earned, float tip, float extra, float /*total*/, bool /*showExtra*/,
                                   int multiplier, bool vip) {
    Report("Show");
    isVip = vip;
    Log("earned: {} tip: {} extra: {}", earned, tip, extra);
    Reset();
    TweenFade(backImage, 1, 0.5f);

    const float factor = isVip ? 2 : 1;
    const float sum = earned + tip + extra;
    money = factor * sum;
    // The multiplier works on the plain sum, not on the doubled one. With 100 earned, a tip of 20,
    // 30 extra and a multiplier of 3, a VIP gets 300 normally and 450 from the offer.
    extraMoney = static_cast<float>(multiplier) * sum;
    CountUp(earnedText, factor * earned, 2, 1);
    CountUp(tipText, factor * tip, 2, 3);
    CountUp(extraText, factor * extra, 1, 5);
    // Runs from second 1 to 6, the same span as the three parts above it: 1 to 3, 3 to 5 and 5 to
    // 6.
    CountUp(totalText, money, 5, 1);

    GrowIn(normalButton, 0.5f, IsAnyAdAvailable() ? 5 : 1, kPayButtonScale);
    GrowIn(extraButton, 0.5f, 5.5f, kPayButtonScale);
}

void Ridu2017GUISummary::Reset() {
    backImage->fade = 0;
    rightPanel->SetActive(false);
    captionText->object->SetActive(!isVip);
    SetActive({multiplerBack, doublingMark, vipBack, vipIcon}, isVip);
    for (const Ref<Text>& text :
         {earnedText, tipText, extraText, totalText, mEarnedText, mTipText, mExtraText, mTotalText}) {
        // A counter writes nothing until its delay is over, so the last ride's tip would otherwise
        // stand for 3 seconds.
        text->text = "$0";
    }
    ShiftUp(bottomBanner, -100);
    // Writes the saved places instead of swapping the current ones, so showing the screen again
    // does not swap the panels back.
    if (changePanelPosition) {
        centerPanel->SetLocalPosition(fixCenterPosition);
        rightPanel->SetLocalPosition(fixRightPosition);
    }
}

void Ridu2017GUISummary::PayOut(float amount) {
    Ridu2017DataStore::AddMoney(amount);
    gameCore->ClientComplete();
}

void Ridu2017GUISummary::NormalClick() {
    PayOut(money);
    Ridu2017AdManager::TickCounter("Summary");
    Report("GetNormal");
}

void Ridu2017GUISummary::ExtraClick() {
    Report("GetExtra");
    ShowBonusAds();
}

void Ridu2017GUISummary::ShowBonusAds() {
    Log("ShowBonusAds");
    if (Ridu2017ADS::AdsRewardedIsAvailable()) {
        RequestRewardedAd(kAdPlacement);
    } else if (Ridu2017ADS::AdsIsAvailable()) {
        Report("NormalAd - Start");
        Ridu2017ADS::ShowFullScreenAd(kAdPlacement, true);
        PayOut(extraMoney);
    }
}

void Ridu2017GUISummary::RewardedAdsStartShow() {
    Log("RewardedAdsStartShow");
    Report("RewardedAd - Start");
}

void Ridu2017GUISummary::RewardedAdComplete() {
    Log("RewardedAdComplete");
    Report("RewardedAd - Complete");
    StopListeningForAd();
    PayOut(extraMoney);
}

// Pays nothing and leaves `money` as it was, so the normal button can still collect it.
void Ridu2017GUISummary::RewardedAdInComplete() {
    Log("RewardedAdInComplete");
    Report("RewardedAd - InComplete");
    StopListeningForAd();
}

}  // namespace kerb
