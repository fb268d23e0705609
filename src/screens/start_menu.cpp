/*
 * Runs the start screen and then the steering choice as a chain of timed tweens, where the end of
 * one tween calls the next step. A press on the play button shrinks it, and the end of that
 * shrinking switches on the steering screen and destroys the start screen. The choice made there
 * goes into the user settings before the screen fades out, shows the HUD and destroys itself. The
 * money offer hangs off the start screen and reaches the wallet through GrantBonus.
 */
#include "screens/start_menu.h"

#include "career/state/data_store.h"
#include "career/state/game_switch.h"
#include "career/state/settings.h"
#include "career/state/sound_manager.h"
#include "opening/outfit.h"
#include "platform/device/log.h"
#include "platform/ui/widget.h"
#include "services/ads.h"
#include "services/stats.h"

namespace kerb {
namespace {

constexpr float kAdBonus = 500;
constexpr const char* kAdPlacement = "Screen - Start - Bonus";

void ReportStart(const std::string& action) { Ridu2017Stats::SendNewEvent("Screen - Start - " + action); }

/// The dispatcher's career has no money.
void ShowWalletOfOpenCity(Ref<Object> label) {
    WriteWallet(label);
    if (!Ridu2017GameSwitch::GameIsEngineV2()) label->SetActive(false);
}

// Sets both coordinates of the start but tweens X alone, so the image keeps `from.y` for the whole
// slide.
void SlideAcross(Ref<Image> image, Vec2 from, float toX) {
    image->object->SetLocalPosition(Vec3(from, 0));
    TweenLocalPosition(image->object, Axis::X, toX, 1).Ease(Ease::OutQuint).Delay(0.5f);
}

void Resize(Ref<Image> image, Vec2 from, Vec2 to, float seconds, float delay) {
    image->SetSize(from);
    TweenSize(image, to, seconds).Ease(Ease::OutQuint).Delay(delay);
}

}  // namespace

// Leaves the screen switched off. Show does not switch it on, so that has to happen first, as
// GoToNextScreen does for the steering screen.
void Ridu2017GUIStart::OnStart() {
    SetActive({object, bonus}, false);
    backImage->color.a = 1;
    playButton->SetLocalScale(kZero);
}

void Ridu2017GUIStart::Show() {
    ReportStart("Show");
    ShowWalletOfOpenCity(walletLabel);
    HideBottomBanner(true);
    FadeBackground(1);
    ShowPlayButton(1.5f);
}

// The wait and the tween's own delay add up: called with 1, the fade to 0.7 starts 2 seconds after
// Show and ends at 3.
Sequence Ridu2017GUIStart::FadeBackground(float wait) {
    co_await Seconds(wait);
    TweenAlpha(backImage, 0.7f, 1).Delay(1);
}

Sequence Ridu2017GUIStart::ShowPlayButton(float wait) {
    co_await Seconds(wait);
    TweenScale(playButton, kOne, 1).Ease(Ease::OutQuint);
}

void Ridu2017GUIStart::StartGame() {
    // Hide clears this flag, so a second press while the button shrinks cannot start the handover
    // again.
    if (!buttonIsActive) return;
    ReportStart("StartButton - Press");
    Ridu2017SoundManager::PlayButtonSound1();
    Hide();
}

void Ridu2017GUIStart::Hide() {
    buttonIsActive = false;
    StartHideAnimation();
}

void Ridu2017GUIStart::StartHideAnimation() {
    HidePlayButton();
    HideBonus();
}

void Ridu2017GUIStart::HidePlayButton() {
    // A press may come while the button is still growing. Without this, both tweens would drive
    // its scale at once.
    StopTweens(playButton);
    TweenScale(playButton, kCollapsed, 0.5f).Ease(Ease::Linear).Then(this, &Ridu2017GUIStart::GoToNextScreen);
}

void Ridu2017GUIStart::GoToNextScreen() {
    steeringSelect->object->SetActive(true);
    steeringSelect->Show();
    // The reward events are static and outlive this screen, so it stops listening before its
    // object goes.
    StopListeningForAd();
    Destroy(object);
}

// After the wait the bonus grows for 0.8 seconds. Both images slide from 0.5 to 1.5 while the back
// widens from 400 to 900, and the extra images open from 1 to 1.8.
Sequence Ridu2017GUIStart::ShowBonus(float wait) {
    co_await Seconds(wait);
    ReportStart("Show - BonusButton");
    bonus->SetLocalScale(kZero);
    TweenScale(bonus, kOne, 0.8f).Ease(Ease::OutQuint);
    SlideAcross(bonusButtonImage, {-40, -40}, 22.5f);
    SlideAcross(bonusBackImage, {-50, -50}, -112.5f);
    Resize(bonusBackImage, {400, 400}, {900, 400}, 1, 0.5f);
    for (const Ref<Image>& image : {bonusExtraBackImage, bonusExtraImage})
        Resize(image, {0, 0}, {110, 110}, 0.8f, 1);
    // Switched on last, when every part already stands at its starting size and place.
    bonus->SetActive(true);
}

void Ridu2017GUIStart::HideBonus() { TweenScale(bonus, kCollapsed, 0.5f).Ease(Ease::Linear); }

// Prefers a rewarded ad, which pays later through RewardedAdComplete. An ordinary ad reports no
// completion, so its branch pays by itself. With neither available the press is only logged and
// counted.
void Ridu2017GUIStart::ShowBonusAds() {
    Log("ShowBonusAds");
    ReportStart("BonusButton - Press");
    if (Ridu2017ADS::AdsRewardedIsAvailable()) {
        RequestRewardedAd(kAdPlacement);
    } else if (Ridu2017ADS::AdsIsAvailable()) {
        ReportStart("NormalAd - Start");
        GrantBonus();
        Ridu2017ADS::ShowFullScreenAd(kAdPlacement, true);
    }
}

void Ridu2017GUIStart::GrantBonus() {
    Ridu2017DataStore::AddMoney(kAdBonus);
    // The label does not follow the balance by itself here, so it is written again once the money
    // is in.
    WriteWallet(walletLabel);
    HideBonus();
}

void Ridu2017GUIStart::RewardedAdsStartShow() {
    Log("RewardedAdsStartShow");
    ReportStart("RewardedAd - Start");
}

void Ridu2017GUIStart::RewardedAdComplete() {
    Log("RewardedAdComplete");
    ReportStart("RewardedAd - Complete");
    StopListeningForAd();
    GrantBonus();
}

void Ridu2017GUIStart::RewardedAdInComplete() {
    Log("RewardedAdInComplete");
    ReportStart("RewardedAd - InComplete");
    StopListeningForAd();
    HideBonus();
}

void Ridu2017GUISteeringSelect::OnStart() {
    SetActive({object, leftPanel, rightPanel}, false);
    FadeButtons(0, 0, 0);
    const Ref<Widget> left = leftPanel->Get<Widget>();
    const Ref<Widget> right = rightPanel->Get<Widget>();
    // Kept aside because the next line overwrites the left panel's place, which the right panel
    // still needs.
    const Vec2 leftPlace = left->AnchoredPosition();
    left->SetAnchoredPosition(right->AnchoredPosition());
    right->SetAnchoredPosition(leftPlace);
    HideBottomBanner();
}

void Ridu2017GUISteeringSelect::FadeButtons(float alpha, float seconds, float delay) {
    for (const Ref<Object>& button : {leftButton1, leftButton2, rightButton})
        FadeTo(button, alpha, seconds).Delay(delay);
}

void Ridu2017GUISteeringSelect::Show() {
    Ridu2017Stats::SendNewEvent("Screen - SteeringSelect - Show");
    // The name is fully visible after 2 seconds, and only then do the panels open. The buttons
    // follow a second later, at 3 to 3.5 seconds.
    FadeTo(nameLabel, 1, 1).Delay(1).Then(this, &Ridu2017GUISteeringSelect::ShowPanels);
    ShowWalletOfOpenCity(walletLabel);
}

void Ridu2017GUISteeringSelect::ShowPanels() {
    for (const Ref<Object>& panel : {leftPanel, rightPanel}) Unfold(panel, {0, 0}, 0.5f);
    FadeButtons(1, 0.5f, 1);
}

void Ridu2017GUISteeringSelect::SelectArrow() {
    Log("SelectArrow");
    Select(Ridu2017UserSteeringType::Arrow, "Arrow");
}

void Ridu2017GUISteeringSelect::Select(Ridu2017UserSteeringType type, const std::string& name) {
    Ridu2017Stats::SendNewEvent("Screen - SteeringSelect - Select - " + name);
    Ridu2017SoundManager::PlayButtonSound1();
    Ridu2017UserSettings::STEERING_TYPE = type;
    Hide();
}

void Ridu2017GUISteeringSelect::Hide() {
    // Lets the fade and its closing call be set up once, however often a steering button is
    // pressed.
    if (std::exchange(isHiding, true)) return;
    FadeTo(nameLabel, 0, 1).Delay(0.5f);
    for (const Ref<Object>& panel : {leftPanel, rightPanel}) FadeTo(panel, 0, 0.5f).Delay(0.5f);
    FadeButtons(0, 0.5f, 0.5f);
    HideBottomBanner();
    // The last tween to finish. Panels and buttons are gone at 1 second and the name at 1.5, while
    // this one runs from 1.1 to 1.6 and then hands over.
    TweenAlpha(backImage, 0, 0.5f).Delay(1.1f).Then(this, &Ridu2017GUISteeringSelect::ShowNextScreen);
}

void Ridu2017GUISteeringSelect::ShowNextScreen() {
    Outfit::ShowHud();
    Destroy(object);
}

}  // namespace kerb
