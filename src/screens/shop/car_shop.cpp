/*
 * Runs the showroom, from showing a car and its ratings to taking it. ShowCar stores the car's
 * data, pauses the game's car status and chooses a button; the Start...Animation methods then
 * bring in the ratings. The arrows ask Ridu2017CarManager for another car, and lockChange blocks
 * them until UnlockChange runs, 1.6 s after ShowCar. Selecting and buying both end in TakeCar,
 * which changes the car and closes the screen, and CloseScreen gives the car status back.
 */
#include "screens/shop/car_shop.h"

#include "career/state/car_settings.h"
#include "career/state/data_store.h"
#include "career/state/remote_settings.h"
#include "career/state/sound_manager.h"
#include "career/vehicle/car_manager.h"
#include "platform/device/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/store.h"
#include "platform/ui/widget.h"
#include "screens/shop/offers.h"
#include "screens/widgets.h"
#include "services/ads.h"
#include "services/stats.h"
#include "shared/money.h"

namespace kerb {
namespace {

using Shop = Ridu2017GuiCarShop;

constexpr float kButtonsDelay = 1.6f;
constexpr Color kCaptionColor = Rgb(0xFBE180, 0);
constexpr const char* kAdPlacement = "Screen - BuyCar";

void Trace(std::string_view operation) { Log("Ridu2017GuiCarShop {}", operation); }

std::string BuyCaption(float price) { return "BUY - $" + GroupedText(price); }

void Reveal(Ref<Object> button, float seconds = 0.5f, float delay = 0) {
    GrowIn(button, seconds, delay);
    button->SetActive(true);
}

}  // namespace

void Shop::OnStart() {
    walletLabel->SetActive(false);
    carRigidbody = car->Get<Rigidbody>();
    captionLabel->Get<Text>()->color = kCaptionColor;
    object->SetActive(false);
}

void Shop::Report(std::string_view action) const {
    Ridu2017Stats::SendNewEvent(fmt::format("Screen - BuyCar - {}", action));
    Ridu2017Stats::SendNewEvent(fmt::format("Screen - BuyCar - {} - {}", carName, action));
}

// Sends four events: the plain name and the car's name, first without and then with the wallet's
// balance.
void Shop::ReportShow() const {
    const std::string events[] = {"Screen - BuyCar - Show", "Screen - BuyCar - Show - " + carName};
    for (const std::string& event : events) Ridu2017Stats::SendNewEvent(event);
    for (const std::string& event : events) {
        Ridu2017Stats::SendNewCustomEvent(event + " - Wallet", "Wallet", Ridu2017DataStore::WALLET);
    }
}

void Shop::Show(float price, const std::string& carCodeName, float speed, float fuel, float condition,
                bool isNext) {
    Trace("Show");
    // On a first opening this is what locks the arrows. When an arrow brought the car, BeginPaging
    // has already done it.
    lockChange = true;
    ShowCar(price, carCodeName, speed, fuel, condition, isNext);
}

void Shop::ShowCar(float price, const std::string& carCodeName, float speed, float fuel, float condition,
                   bool isNext) {
    Trace("ShowCar");
    Log("Show pay screen price: {}", price);
    carName = carCodeName;
    carPrice = price;
    // PriceDiscount is the share that is still paid, not the share taken off: at 0.4, a car for
    // 20000 costs 8000.
    carHalfPrice = price * Ridu2017RemoteSettings::PriceDiscount;
    carSpeed = speed;
    carFuel = fuel;
    carCondition = condition;
    ReportShow();

    // The status is recorded when the shop opens. Paging normally finds the Pause set here, and
    // recording that would lose the real one. A stalled status is the exception and is recorded
    // even while paging.
    const CarStatus status = std::exchange(Ridu2017CarSettings::carStatus, CarStatus::Pause);
    if (!isNext || IsStalled(status)) statusOnArrival = status;
    Ridu2017SoundManager::MuteCity();

    ClearForLoading(isNext);
    ShowChoiceButton();
    object->SetActive(true);
    After(kButtonsDelay, &Shop::UnlockChange);
}

void Shop::ClearForLoading(bool isNext) {
    // While paging, the bars and the close button stay where they are, and the arrows are already
    // shrinking through HideArrows, so only a fresh opening resets them.
    if (!isNext) {
        for (const Ref<Object>& arrow : {nextButton, prevButton}) arrow->SetLocalScale(kCollapsed);
        SetActive({closeButton, speedBar, fuelBar, healtBar}, false);
    }
    // The next car may need a different button from the last one, so all of them go before
    // ShowChoiceButton reveals its pick.
    SetActive({selectButton, unlockButton, lockedButton, buyButton, buyButtonMini, buyButtonAd}, false);
    loader->SetActive(true);
    WriteWallet(walletLabel);
    for (const Ref<Object>& bar : {speedBar, fuelBar, healtBar})
        bar->Get<Ridu2017HudCarStatBar>()->SetProgress(0, 0.5f, 0);
    captionLabel->Get<Text>()->text.clear();
}

// Ownership is stored per car name. For a car not yet owned, the ad is checked once, at this
// moment: if one becomes ready later, the locked button stays until the car is shown again.
void Shop::ShowChoiceButton() {
    if (Store::GetBool(CarBoughtKey(carName))) {
        Reveal(selectButton, 2);
    } else {
        Reveal(Ads2023::IsInterstitialReady() ? unlockButton : lockedButton);
    }
}

void Shop::StartShowAnimation() {
    Trace("StartShowAnimation");
    FadeTo(captionLabel, 1, 0.5f).Delay(0.5f);
    ShowRatings();
    // The last bar starts at 1.1 s and slides for 0.5 s, so all three are in place before the
    // player can close.
    After(2.2f, &Shop::ShowCloseButton);
}

// The close button is left out because paging never hides it.
void Shop::StartNextAnimation() {
    Trace("StartNextAnimation");
    ShowRatings();
}

void Shop::ShowRatings() {
    HideLoader();
    After(0.5f, &Shop::ShowSpeedBar);
    After(0.8f, &Shop::ShowFuelBar);
    After(1.1f, &Shop::ShowHealtBar);
}

// On a first opening the bar is inactive, so it is set 66 units below its place and slides up from
// -270 to -204. While paging it is already there and only refills. The rating is divided by
// kFullRating, so half of a full rating fills half the bar.
void Shop::ShowBar(std::string_view operation, Ref<Object> bar, float rating) {
    Trace(operation);
    if (!bar->IsActiveSelf()) {
        // Placed before it is activated, so that it is not seen at its old height first.
        bar->SetLocalPosition(WithY(bar->LocalPosition(), -270));
        bar->SetActive(true);
        TweenLocalPosition(bar, Axis::Y, -204, 0.5f).Ease(Ease::OutBack);
    }
    bar->Get<Ridu2017HudCarStatBar>()->SetProgress(rating / Ridu2017HudCarStatBar::kFullRating, 0.5f, 0.25f);
}

void Shop::HideLoader() {
    Trace("HideLoader");
    loader->SetActive(false);
}

void Shop::ShowCloseButton() {
    Trace("ShowCloseButton");
    closeButton->SetActive(true);
}

void Shop::CloseScreen() {
    Trace("CloseScreen");
    if (buyButtonAd->IsActiveSelf()) Ridu2017AdManager::TickCounter("Shop");
    Report(buyButtonAd->IsActiveSelf() ? "CloseScreen AD YES" : "CloseScreen AD NO");

    // Bars, buttons and the arrows' unlocking may still be scheduled and would act on a closed
    // screen. If UnlockChange is among them, lockChange stays true until the next ShowCar
    // schedules it again.
    CancelCalls();
    Ridu2017SoundManager::PlayButtonSound1();
    carManager->HideShop();
    // StartShowAnimation faded the caption in, so its starting colour is restored for the next
    // opening.
    captionLabel->Get<Text>()->color = kCaptionColor;
    object->SetActive(false);
    carRigidbody->SetKinematic(false);
    Ridu2017SoundManager::UnmuteCity();

    // A car that rolled in dry or wrecked still needs its rescue.
    CarStatus& status = Ridu2017CarSettings::carStatus;
    // A stall that arose while the shop was open is kept. Otherwise a stall from before the
    // opening comes back, and every other status becomes Run, including the Pause set by ShowCar.
    if (!IsStalled(status)) status = IsStalled(statusOnArrival) ? statusOnArrival : CarStatus::Run;
}

void Shop::UnlockChange() {
    Trace("UnlockChange");
    ShowArrows();
    lockChange = false;
}

void Shop::ScaleArrows(std::string_view operation, Vec3 scale) {
    Trace(operation);
    for (const Ref<Object>& arrow : {nextButton, prevButton})
        TweenScale(arrow, scale, 0.5f).Ease(Ease::OutBack);
}

bool Shop::BeginPaging() {
    // Tests and takes the lock in one step. The first press finds false and goes on; a second
    // press finds true and is dropped without a sound, until UnlockChange frees the lock.
    if (std::exchange(lockChange, true)) return false;
    Ridu2017SoundManager::PlayButtonSound1();
    HideArrows();
    Ridu2017CarManager::KillAnimation();
    return true;
}

void Shop::ShowNextCar() {
    Trace("ShowNextCar");
    if (BeginPaging()) Ridu2017CarManager::ShowNextCar();
}

void Shop::ShowPrevCar() {
    Trace("ShowPrevCar");
    if (BeginPaging()) Ridu2017CarManager::ShowPrevCar();
}

// Selecting and buying check this first, so a press while `shopCar` is empty does nothing and
// costs nothing.
bool Shop::IsModelReady() const { return static_cast<bool>(carManager->shopCar); }

// Callers must have charged the player already. The car is changed before CloseScreen, because
// that hides the shop.
void Shop::TakeCar() {
    carManager->ChangeCar(false);
    CloseScreen();
}

void Shop::ShowSelectButtons() {
    Trace("ShowSelectButtons");
    Reveal(selectButton);
}

void Shop::SelectButtonPress() {
    Trace("SelectButtonPress");
    if (!IsModelReady()) return;
    Ridu2017SoundManager::PlayButtonSound1();
    TakeCar();
}

void Shop::OnUnlockPress() {
    Ads2023::ShowInterstitial();
    selectButton->SetActive(true);
    SetActive({unlockButton, lockedButton}, false);
    // ShowChoiceButton reads the same key, so from now on this car comes up with the select
    // button.
    Store::SetBool(CarBoughtKey(carName), true);
}

void Shop::ShowNormalButtons() {
    Trace("ShowNormalButtons");
    buyButtonCaption->text = BuyCaption(carPrice);
    After(kButtonsDelay, &Shop::ShowButtons);
}

void Shop::ShowAdButtons() {
    Trace("ShowAdButtons");
    // `buyButton` is not part of this layout, but gets its caption too: RewardedAdInComplete falls
    // back to it when the ad was not watched to the end.
    buyButtonCaption->text = buyButtonMiniCaption->text = BuyCaption(carPrice);
    buyButtonAdCaption->text = BuyCaption(carHalfPrice);
    After(kButtonsDelay, &Shop::ShowButtonsAd);
}

void Shop::ShowButtons() {
    Trace("ShowButtons");
    Reveal(buyButton);
}

void Shop::ShowButtonsAd() {
    Trace("ShowButtonsAd");
    Reveal(buyButtonAd);
    // Follows the half-price button by half a second, so that the offer is seen first.
    Reveal(buyButtonMini, 0.5f, 0.5f);
}

// `offersAd` says whether the screens for a short wallet may offer a bonus for an ad. The mini
// button passes false, since it already stands beside an ad offer.
void Shop::BuyAtFullPrice(const std::string& operation, bool offersAd) {
    Trace(operation);
    if (!IsModelReady()) return;
    Ridu2017SoundManager::PlayButtonSound1();
    // A wallet that exactly equals the price is enough: 5000 buys a car for 5000, while 4999 leads
    // to ShowNoMoney with nothing charged.
    if (Ridu2017DataStore::WALLET < carPrice) {
        Report(operation + " NO MONEY");
        return ShowNoMoney(offersAd);
    }
    Report(operation);
    Ridu2017AdManager::TickCounter("Shop");
    Ridu2017DataStore::SpendMoney(carPrice);
    TakeCar();
}

void Shop::HalfNormalPriceAdButtonPress() {
    Trace("HalfNormalPriceAdButtonPress");
    if (!IsModelReady()) return;
    Ridu2017SoundManager::PlayButtonSound1();
    ShowHalfPriceAds();
}

// With a rewarded ad the charge waits for RewardedAdComplete, so an abandoned ad costs nothing.
// The full-screen ad reports nothing back here, so the half price is charged and the car taken at
// once. With neither, the buttons stay as they are.
void Shop::ShowHalfPriceAds() {
    Trace("ShowHalfPriceAds");
    Report("ShowHalfPriceAds");
    Log("ShowBonusAds");
    if (Ridu2017ADS::AdsRewardedIsAvailable()) {
        Report("ShowHalfPriceAds - AdsRewardedIsAvailable");
        RequestRewardedAd(kAdPlacement);
    } else if (Ridu2017ADS::AdsIsAvailable()) {
        Report("ShowHalfPriceAds - AdsIsAvailable");
        Ridu2017DataStore::SpendMoney(carHalfPrice);
        Ridu2017ADS::ShowFullScreenAd(kAdPlacement, true);
        TakeCar();
    } else {
        Report("ShowHalfPriceAds - NO AdsIsAvailable");
    }
}

void Shop::RewardedAdsStartShow() {
    Trace("RewardedAdsStartShow");
    Report("RewardedAdsStartShow");
}

void Shop::RewardedAdComplete() {
    Trace("RewardedAdComplete");
    Report("RewardedAdComplete");
    StopListeningForAd();
    Ridu2017DataStore::SpendMoney(carHalfPrice);
    TakeCar();
}

void Shop::RewardedAdInComplete() {
    Trace("RewardedAdInComplete");
    Report("RewardedAdInComplete");
    StopListeningForAd();
    // The half-price offer is withdrawn after an unfinished ad, and only the full price comes
    // back.
    SetActive({buyButton, buyButtonMini, buyButtonAd}, false);
    After(0.2f, &Shop::ShowButtons);
}

void Shop::ShowNoMoney(bool showAd) {
    Trace("ShowNoMoney");
    // Subscribed for one visit only. NoMoneyClosed removes the listener again, or every further
    // visit would add another.
    screens.noMoneyScreen->noMoneyScreenHide.Add(this, &Shop::NoMoneyClosed);
    screens.noMoneyScreen->Show(showAd, carName);
}

void Shop::NoMoneyClosed() {
    Trace("NoMoneyClosed");
    screens.noMoneyScreen->noMoneyScreenHide.Remove(this);
    // The visit may have ended with a bonus, so the label is written anew.
    WriteWallet(walletLabel);
}

}  // namespace kerb
