/*
 * Moves the bill, the offer and their dressing on and off the screen for the classes derived from
 * PayScreen. OnStart records where the bill and the wallet label were laid out, and ResetPanels
 * puts them back there and takes yPosition from the bill. PlayBillEntrance and RevealOffer use
 * that height as their landing point, so ResetPanels has to run before either of them.
 */
#include "screens/pay/pay_screen.h"

#include "platform/render/screen.h"
#include "platform/ui/widget.h"
#include "screens/widgets.h"
#include "shared/money.h"

namespace kerb {
namespace {

// Keeps x, so that a move to or from this point is purely vertical. With a screen 1080 pixels
// high, y is 1100.
Vec2 AboveTheScreen(Ref<Object> panel) { return {panel->Position().x, Screen::Size().y + 20}; }

void DropIn(Ref<Object> panel, float height, float delay) {
    panel->Get<GUIMove>()->SetData(AboveTheScreen(panel), {panel->Position().x, height}, 0.5f, delay, true);
}

}  // namespace

void PayScreen::OnStart() {
    billPlace = centerPanel->Get<Widget>()->AnchoredPosition();
    walletPlace = walletLabel->Get<Widget>()->AnchoredPosition();
    object->SetActive(false);
}

// Tweens and moves are stopped before anything is placed, because one still running would go on
// overwriting the values set below.
void PayScreen::ResetPanels() {
    for (const Ref<Object>& part :
         {leftPanel, payButton, playAdButton, payButtonLine, playAdButtonLine, walletLabel}) {
        StopTweens(part);
    }
    StopTweens(backImage);
    centerPanel->Get<GUIMove>()->Stop();
    centerPanel->Get<Widget>()->SetAnchoredPosition(billPlace);
    walletLabel->Get<Widget>()->SetAnchoredPosition(walletPlace);

    // Read only once the anchored place is restored. In the middle of an entrance the bill would
    // still be on its way down, and that passing height would become the landing height.
    yPosition = centerPanel->Position().y;
    WriteWallet(walletLabel);
    ShiftUp(bottomBanner, -kBannerDrop);
    backImage->fade = 0;
    for (const Ref<Object>& part : {leftPanel, payButton, playAdButton}) part->SetLocalScale(kCollapsed);
    for (const Ref<Object>& line : {payButtonLine, playAdButtonLine}) line->SetLocalScale({1, 0, 1});
}

void PayScreen::PlayBillEntrance(float amount) {
    priceText->text = BillText(amount);
    TweenFade(backImage, 1, 0.5f).Ease(Ease::Linear);
    GrowIn(leftPanel, 0.5f, 0.5f, kIconScale);
    DropIn(centerPanel, yPosition, 0.5f);
    // Each line starts 0.2 s before its button: 1 s against 1.2 s for paying, 1.5 s against 1.7 s
    // for the ad.
    TweenScale(payButtonLine, kOne, 0.5f).Ease(Ease::OutBack).Delay(1);
    TweenScale(playAdButtonLine, kOne, 0.5f).Ease(Ease::OutBack).Delay(1.5f);
    GrowIn(payButton, 0.5f, 1.2f, kPayButtonScale);
    GrowIn(playAdButton, 0.5f, 1.7f, kPayButtonScale);
}

void PayScreen::ParkOffer() { rightPanel->SetPosition(Vec3(AboveTheScreen(rightPanel), 0)); }

Sequence PayScreen::RevealOffer() {
    co_await Seconds(1);
    DropIn(rightPanel, yPosition, 0);
}

void PayScreen::HideBonus() {
    rightPanel->Get<GUIMove>()->SetData(Vec2(rightPanel->Position()), AboveTheScreen(rightPanel), 0.5f, 0,
                                        true);
}

void PayScreen::SetBillShown(bool isShown) {
    SetActive({walletLabel, leftPanel, centerPanel}, isShown);
    rightPanel->SetActive(false);
}

}  // namespace kerb
