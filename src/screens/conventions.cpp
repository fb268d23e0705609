/*
 * Gives the screens their shared movements, wallet text, banner press and rewarded ad requests.
 * Upward moves are measured in 540ths of the screen's height, so they keep their proportion on
 * displays of other sizes. Unfold() and FadeTo() return the tween's setup, to which the caller can
 * add a delay or an easing.
 */
#include "screens/conventions.h"

#include "career/state/data_store.h"
#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/render/screen.h"
#include "platform/ui/widget.h"
#include "services/ads.h"
#include "services/promotion/self_ads.h"
#include "services/stats.h"
#include "shared/money.h"

namespace kerb {
namespace {

Vec3 Above(Ref<Object> object, float units) {
    // On a screen 1080 pixels high, 40 units are 1080 * 40 / 540 = 80 pixels.
    return object->Position() + kUp * (Screen::Size().y * units / 540);
}

}  // namespace

void ShiftUp(Ref<Object> object, float units) { object->SetPosition(Above(object, units)); }

Tween SlideUp(Ref<Object> object, float units, float seconds, float delay) {
    // The target height is fixed at the call, before the delay, and only y is moved.
    return TweenPosition(object, Axis::Y, Above(object, units).y, seconds).Ease(Ease::OutQuint).Delay(delay);
}

void GrowIn(Ref<Object> object, float seconds, float delay, float scale) {
    StopTweens(object);
    object->SetLocalScale(kCollapsed);
    TweenScale(object, {scale, scale, 1}, seconds).Ease(Ease::OutBack).Delay(delay);
}

TweenSetup Unfold(Ref<Object> object, Vec2 share, float seconds) {
    const Ref<Widget> widget = object->Get<Widget>();
    // The size at the call is the one it grows back to: 200 by 100 with a share of (0, 1) starts
    // at 0 by 100. It is shrunk before it is switched on, so the full size does not show first.
    const Vec2 size = widget->Size();
    widget->SetSize(size * share);
    object->SetActive(true);
    return TweenSize(widget, size, seconds);
}

TweenSetup FadeTo(Ref<Object> object, float alpha, float seconds) {
    return TweenAlpha(object->Get<Graphic>(), alpha, seconds);
}

void SetActive(std::initializer_list<Ref<Object>> objects, bool active) {
    for (const Ref<Object>& object : objects) object->SetActive(active);
}

void WriteWallet(Ref<Object> label) {
    for (const Ref<Text>& text : label->GetAllInChildren<Text>(Inactive::Include)) {
        // A text in the icon font holds a symbol, which the amount must not replace.
        if (text->look.font != Font::Icons) text->text = WalletText(Ridu2017DataStore::WALLET);
    }
}

void OpenPromotedGame(std::string_view screen) {
    const std::string address = Ridu2017SelfAds::GetBottomBannerGameURL();
    Log("GoToGooglePlay {}", address);
    Ridu2017Stats::SendNewEvent(
        fmt::format("Screen - {} - Banner - Press: {}", screen, Ridu2017SelfAds::GetBottomBannerCodeName()));
    Device::OpenAddress(address);
}

bool AdOfferScreen::IsAnyAdAvailable() {
    return Ridu2017ADS::AdsRewardedIsAvailable() || Ridu2017ADS::AdsIsAvailable();
}

void AdOfferScreen::RequestRewardedAd(std::string_view placement) {
    // Drops the listeners of an earlier request, so that one ad is not answered twice. The new
    // ones are in place before the ad is asked for.
    StopListeningForAd();
    Ridu2017ADS::RewardedAdsStartShow.Add(this, &AdOfferScreen::RewardedAdsStartShow);
    Ridu2017ADS::RewardedAdComplete.Add(this, &AdOfferScreen::RewardedAdComplete);
    Ridu2017ADS::RewardedAdInComplete.Add(this, &AdOfferScreen::RewardedAdInComplete);
    Ridu2017ADS::ShowFullScreenRewardedAd(placement);
}

void AdOfferScreen::StopListeningForAd() {
    Ridu2017ADS::RewardedAdsStartShow.Remove(this);
    Ridu2017ADS::RewardedAdComplete.Remove(this);
    Ridu2017ADS::RewardedAdInComplete.Remove(this);
}

}  // namespace kerb
