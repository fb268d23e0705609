// What the career's screens have in common.
#pragma once

#include <string_view>

#include "platform/scene/object.h"
#include "platform/time/tween.h"

namespace kerb {

/// The scale of something that is waiting to grow in.
inline constexpr Vec3 kCollapsed{0, 0, 1};
/// The scale that the buttons of the summary and the pay screens are laid out for.
inline constexpr float kPayButtonScale = 5;

// How far from its place each is parked, in 540ths of the screen's height.
inline constexpr float kWalletLift = 60;
inline constexpr float kBannerDrop = 135;

/// Moves by 540ths of the screen's height, at once or in an out-quint slide.
void ShiftUp(Ref<Object> object, float units);
Tween SlideUp(Ref<Object> object, float units, float seconds, float delay = 0);

/// Sets the scale to nothing, and lets it spring back to `scale`.
void GrowIn(Ref<Object> object, float seconds, float delay = 0, float scale = 1);
/// Shows the widget at a share of its width and height, and lets it grow back to its size.
TweenSetup Unfold(Ref<Object> object, Vec2 share, float seconds);
/// Tweens the colour's alpha of the object's image or text.
TweenSetup FadeTo(Ref<Object> object, float alpha, float seconds);
void SetActive(std::initializer_list<Ref<Object>> objects, bool active);

/// Into the text at or below `label`.
void WriteWallet(Ref<Object> label);
/// A press on a screen's promotion banner. `screen` is its name in the events, such as "Pause".
void OpenPromotedGame(std::string_view screen);

/// A screen that offers something for watching an ad.
class AdOfferScreen : public Component {
public:
    static bool IsAnyAdAvailable();

    virtual void RewardedAdsStartShow() = 0;
    virtual void RewardedAdComplete() = 0;
    virtual void RewardedAdInComplete() = 0;

protected:
    /// The three handlers hear of the ad until StopListeningForAd().
    void RequestRewardedAd(std::string_view placement);
    void StopListeningForAd();
};

}  // namespace kerb
