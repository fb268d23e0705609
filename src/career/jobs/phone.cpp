/*
 * Keeps the in-car phone in step with the game by polling: the phone compares the wallet, price,
 * tip and mood with what it last showed and rewrites only what differs. ShowFare and ShowNormal
 * swap the two panels behind a moving curtain. ShowPowerUp copies a template, which animates and
 * removes itself.
 */
#include "career/jobs/phone.h"

#include "career/jobs/fare.h"
#include "career/state/data_store.h"
#include "career/vehicle/camera_manager.h"
#include "platform/core.h"
#include "platform/ui/widget.h"
#include "shared/money.h"

namespace kerb {
namespace {

// The wipe moves one step a frame.
constexpr int kWipeSteps = 20;
// Shorter than a frame at 60 a second, so there the 20 steps take about a third of a second rather
// than 0.1.
constexpr float kWipeStepSeconds = 0.005f;

/// True, and remembered, if `value` is not what is shown.
template <class Value>
bool Changed(Value& shown, Value value) {
    // The exchange stores the new value and returns the old one: with 5 shown and 7 passed it is
    // true, and on the next call with 7 it is false.
    return std::exchange(shown, value) != value;
}

}  // namespace

void Ridu2017PhoneFace::SetClientStatus(ClientStatus status) {
    happyFace->SetActive(status == ClientStatus::Happy);
    normalFace->SetActive(status == ClientStatus::Normal);
    angryFace->SetActive(status == ClientStatus::Angry);
}

void Ridu2017PhoneClock::OnFrame() {
    // Clamped, so an overrun ride stays at 0 instead of counting below it. Half of 90 seconds left
    // reads 45s and fills half the dial.
    const float left = Clamp01(Ridu2017Fare::ShareOfTimeLeft());
    timerLabel->text = WholeText(left * Ridu2017Fare::counterMaxTime) + "s";
    clockImage->fill = left;
}

Sequence Ridu2017PhoneCurtain::ShowFade() {
    image->fillMode = FillMode::FromLeft;
    for (int step = 0; step < kWipeSteps; ++step) {
        image->fill = static_cast<float>(step) / kWipeSteps;
        co_await Seconds(kWipeStepSeconds);
    }
    image->fill = 1;
    co_await Seconds(0.03f);
    // The direction flips while the image is full, when the change can't be seen.
    image->fillMode = FillMode::FromRight;
    for (int step = kWipeSteps; step > 0; --step) {
        image->fill = static_cast<float>(step) / kWipeSteps;
        co_await Seconds(kWipeStepSeconds);
    }
    image->fill = 0;
}

void Ridu2017PowerUP::StartAnimation() {
    object->SetLocalScale(kOne);
    localP = object->LocalPosition() + 25.0f * kUp;
    TweenScale(object, {2, 2, 1}, 1);
    TweenLocalPosition(object, localP, 1);
    // The fade waits for the one-second rise and swell, so the pop-up lives 1.5 seconds in all.
    TweenAlpha(object->Get<Image>(), 0, 0.5f).Delay(1).Then(this, &Ridu2017PowerUP::Kill);
}

void Ridu2017PowerUP::Kill() { Destroy(object); }

void Ridu2017Phone::OnStart() {
    // Loaded before ShowWallet reads the wallet.
    Ridu2017DataStore::LoadData();
    SetClientStatus(ClientStatus::Happy);
    ShowWallet();
}

// Hiding the phone, as the pause does, ends a wipe that is under way.
void Ridu2017Phone::OnEnable() {
    leftCurtain->image->fill = 0;
    // Applies the panel last asked for, even if the wipe to it was cut short.
    ShowPanel();
}

void Ridu2017Phone::OnStep() {
    // ShowWallet updates its own cache, so a plain comparison is enough here; the mood works the
    // same way through SetClientStatus.
    if (walletCache != Ridu2017DataStore::WALLET) ShowWallet();
    if (Changed(priceCache, Ridu2017Fare::GetPrice())) farePrice->text = WholeText(priceCache);
    if (Changed(tipCache, Ridu2017Fare::GetTip())) fareTip->text = WholeText(tipCache);
    if (clientStatusCache != Ridu2017Fare::satisfactionLevel)
        SetClientStatus(Ridu2017Fare::satisfactionLevel);
}

void Ridu2017Phone::StartFare(float maxTime, float /*maxPrice*/, float /*maxTip*/) {
    ShowWallet();
    Ridu2017Fare::counterMaxTime = maxTime;
    Ridu2017Fare::Reset();
    SetClientStatus(ClientStatus::Happy);
}

void Ridu2017Phone::SetClientStatus(ClientStatus status) {
    clientStatusCache = status;
    face->SetClientStatus(status);
}

Sequence Ridu2017Phone::WipeTo(bool farePanel) {
    // Kept in a member rather than passed on, so if two wipes overlap, both end on the latest
    // request.
    wantsFarePanel = farePanel;
    leftCurtain->ShowFade();
    // The curtain runs alongside and isn't awaited. This loop waits 21 steps against its 20
    // covering ones, so the panels swap while it is held full.
    for (int step = 0; step <= kWipeSteps; ++step) co_await Seconds(kWipeStepSeconds);
    ShowPanel();
    ShowWallet();
}

void Ridu2017Phone::ShowPanel() {
    leftNormal->SetActive(!wantsFarePanel);
    leftFare->SetActive(wantsFarePanel);
}

void Ridu2017Phone::ShowWallet() {
    walletCache = Ridu2017DataStore::WALLET;
    wallet->text = fareTotal->text = WalletText(walletCache);
}

void Ridu2017Phone::ShowPowerUp(float value, Ridu2017PowerUpType type) {
    const Ref<Object> original = PopUpFor(value, type);
    if (!original || !clock3d->IsActiveSelf()) return;
    const Ref<Object> popUp = Copy(original, object);
    // Placed before StartAnimation, which takes the current position as the start of the rise.
    popUp->SetLocalPosition(Vec3(PopUpPlace(type), 0));
    popUp->SetActive(true);
    popUp->Get<Ridu2017PowerUP>()->StartAnimation();
}

Ref<Object> Ridu2017Phone::PopUpFor(float value, Ridu2017PowerUpType type) const {
    using enum Ridu2017PowerUpType;
    const std::tuple<Ridu2017PowerUpType, float, Ref<Object>> popUps[] = {
        {Money, 100, powerUp100},    {Money, 250, powerUp250},    {Money, 1000, powerUp1000},
        {Fuel, 10, powerUpFuel10},   {Fuel, 25, powerUpFuel25},   {Fuel, 50, powerUpFuel50},
        {Healt, 10, powerUpHealt10}, {Healt, 25, powerUpHealt25}, {Healt, 50, powerUpHealt50},
    };
    for (const auto& [kind, amount, popUp] : popUps) {
        // Exact comparison works because the amounts are whole numbers that a float holds exactly;
        // 30 finds no match and shows nothing.
        if (kind == type && amount == value) return popUp;
    }
    return {};
}

/// Over whatever has just risen: the wallet, the fuel dial or the condition dial.
Vec2 Ridu2017Phone::PopUpPlace(Ridu2017PowerUpType type) const {
    // The wallet text sits at a different height on each panel, so the money pop-up follows the
    // one showing.
    if (type == Ridu2017PowerUpType::Money) return {-30, leftNormal->IsActiveSelf() ? 165 : 206};
    const bool isInCockpit = Ridu2017CameraMenager::CameraInside();
    if (type == Ridu2017PowerUpType::Fuel) return isInCockpit ? Vec2{90, -160} : Vec2{142, -207};
    return isInCockpit ? Vec2{-80, -160} : Vec2{-120, -207};
}

}  // namespace kerb
