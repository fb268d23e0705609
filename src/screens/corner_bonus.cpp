/*
 * Runs the offer as a chain of timed steps: ShowBonus looks for an ad and picks a kind, PopIn
 * unfolds the widget after displayDelay, RunCountdown drains the ring, and HideBonus folds
 * everything up before HideBonusComplete raises HideComplete. The state of the countdown lives in
 * the fill of bonusPercentImage, which lets OnEnable take up what OnDisable broke off. OnStart
 * folds the widget and then destroys the banner, the component and its object.
 */
#include "screens/corner_bonus.h"

#include "career/state/car_settings.h"
#include "platform/ui/widget.h"
#include "screens/conventions.h"
#include "services/ads.h"
#include "services/stats.h"

namespace kerb {
namespace {

// The comparison is a strict less-than, so a level of exactly 0.3 still counts as enough.
constexpr float kRunningLow = 0.3f;
constexpr Vec3 kFoldedBackPosition{62.5f, 0, 0};

}  // namespace

void Ridu2017GUIBonus::OnStart() {
    bonusBackImage->SetEnabled(false);
    bonusBackImage->object->SetLocalPosition(kFoldedBackPosition);
    bonusButtonImage->object->SetLocalScale(kZero);
    for (const Ref<Image>& image : {bonusBackImage, bonusExtraImage, bonusExtraBackImage})
        image->SetSize({0, 0});
    HideKinds();

    // The banner goes first, because it is reached through the component that the next line
    // destroys.
    Destroy(cornerBonus->banner->object);
    Destroy(Ref<Component>(cornerBonus));
    Destroy(object);
}

bool Ridu2017GUIBonus::ShowBonus(BonusType /*type*/) {
    // Either kind of ad will do. HideBonus tests this flag too, so it does nothing after a
    // refusal.
    bonusIsAvaliable = Ridu2017ADS::AdsRewardedIsAvailable() || Ridu2017ADS::AdsIsAvailable();
    if (!bonusIsAvaliable) {
        // A refusal also ends in HideComplete, two seconds later, so listeners hear of an end
        // either way.
        After(2, &Ridu2017GUIBonus::HideBonusComplete);
        return false;
    }
    Ridu2017Stats::SendNewEvent("CornerBonus - Ad - isAvailable");
    ChooseKind();
    // Has to be full before RunCountdown, which works out its length from the fill.
    bonusPercentImage->fill = 1;
    countdownIsActive = true;
    After(displayDelay, &Ridu2017GUIBonus::PopIn);
    return true;
}

void Ridu2017GUIBonus::ChooseKind() {
    const auto offer = [this](BonusType type, const std::string& name, Ref<Image> image) {
        bonusType = type;
        Ridu2017Stats::SendNewEvent("CornerBonus - Show - " + name);
        image->object->SetActive(true);
    };
    // Fuel is tested first: with fuel at 0.2 and condition at 0.1, the offer is still fuel.
    if (Ridu2017CarSettings::FuelPercent() < kRunningLow) {
        offer(BonusType::Fuel, "Fuel", bonusExtraImageFuel);
    } else if (Ridu2017CarSettings::ConditionPercent() < kRunningLow) {
        offer(BonusType::Health, "Health", bonusExtraImageHealth);
    } else {
        offer(BonusType::Cash, "Cash", bonusExtraImageCash);
    }
}

void Ridu2017GUIBonus::HideKinds() {
    SetActive({bonusExtraImageFuel->object, bonusExtraImageHealth->object, bonusExtraImageCash->object},
              false);
}

void Ridu2017GUIBonus::PopIn() {
    TweenScale(bonusButtonImage->object, kOne, 0.8f).Ease(Ease::OutQuint);
    bonusBackImage->SetEnabled(true);
    TweenSize(bonusBackImage, {900, 400}, 1).Ease(Ease::OutQuint);
    TweenLocalPosition(bonusBackImage->object, kZero, 1).Ease(Ease::OutQuint);
    // The icons wait one second, until the back has finished sliding and growing.
    for (const Ref<Image>& image : {bonusExtraImage, bonusExtraBackImage}) {
        TweenSize(image, {110, 110}, 0.8f).Ease(Ease::OutQuint).Delay(1);
    }
    RunCountdown();
}

void Ridu2017GUIBonus::RunCountdown() {
    // The time left follows from the fill: with a bonusTime of 10, a full ring runs ten seconds
    // and one resumed at 0.4 runs four. This holds only while the easing is linear.
    tw = TweenFill(bonusPercentImage, 0, bonusTime * bonusPercentImage->fill)
             .Ease(Ease::Linear)
             .Then(this, &Ridu2017GUIBonus::HideBonus);
}

void Ridu2017GUIBonus::OnEnable() {
    // The exchange clears the flag, so enabling again does not start a second countdown.
    if (std::exchange(isCountdownPaused, false)) RunCountdown();
}

void Ridu2017GUIBonus::OnDisable() {
    // Must be read before Stop(), which ends the very tween it asks about.
    isCountdownPaused = tw.IsRunning();
    tw.Stop();
}

void Ridu2017GUIBonus::HideBonus() {
    if (!bonusIsAvaliable) return;
    countdownIsActive = false;
    // The icons shrink until 0.4 s, the back slides away and narrows until 0.9 s, and the rest
    // vanishes by 1.3 s, when HideBonusComplete runs.
    for (const Ref<Image>& image : {bonusExtraImage, bonusExtraBackImage}) TweenSize(image, {0, 0}, 0.4f);
    TweenLocalPosition(bonusBackImage->object, kFoldedBackPosition, 0.5f).Delay(0.4f);
    TweenSize(bonusBackImage, {400, 400}, 0.5f).Delay(0.4f);
    TweenScale(bonusButtonImage->object, kZero, 0.4f).Delay(0.9f);
    TweenSize(bonusBackImage, {0, 0}, 0.4f).Delay(0.9f).Then(this, &Ridu2017GUIBonus::HideBonusComplete);
}

void Ridu2017GUIBonus::HideBonusComplete() {
    bonusBackImage->SetEnabled(false);
    HideKinds();
    // Ends a countdown that is still going when this is called directly, and clearing the flag
    // keeps OnEnable from resuming it.
    tw.Stop();
    isCountdownPaused = false;
    HideComplete.Raise();
}

// True from PopIn until HideBonusComplete, so also while the widget is folding up.
bool Ridu2017GUIBonus::ClickIsAvailable() const { return bonusBackImage->IsEnabled(); }

}  // namespace kerb
