/*
 * Slides the counter and the car choice in and out of view. Each panel takes the position it was
 * laid out at as its shown one, works out a hidden one and moves there at creation, so OnCreate
 * has to run before a Show or Hide. In the car choice, SetUnlockButton decides which button the
 * present car gets. Selecting slides the panel out, swaps its buttons for the engine's and slides
 * it back in.
 */
#include "opening/garage_panel.h"

#include <fmt/core.h>

#include "career/state/sound_manager.h"
#include "platform/device/application.h"
#include "platform/ui/button.h"
#include "platform/ui/widget.h"
#include "screens/car_select.h"
#include "services/ads.h"

namespace kerb {

void TaxiStartSceneUICounter::OnCreate() {
    object->Get<Image>()->color = kClear;
    _rectTransform = object->Get<Widget>();
    _panelNormalPosition = _rectTransform->AnchoredPosition();
    // Only y changes, so the counter slides straight up or down.
    _panelHidePosition = {_panelNormalPosition.x, 0};
    _rectTransform->SetAnchoredPosition(_panelHidePosition);
}

void TaxiStartSceneUICounter::Show(float delay) {
    TweenAnchoredPosition(_rectTransform, _panelNormalPosition, _settings->PanelShowDuration())
        .Ease(Ease::InOutQuint)
        .Delay(delay);
}

void TaxiStartSceneUICounter::Hide(float /*delay*/) {
    TweenAnchoredPosition(_rectTransform, _panelHidePosition, _settings->PanelHideDuration())
        .Ease(Ease::InOutQuint);
}

void TaxiStartSceneUICounter::SetId(int id, int count) { _label->text = fmt::format("{}/{}", id, count); }

void StartSceneUICarSelect::OnCreate() {
    if (const Ref<Image> background = object->Get<Image>()) background->color = kClear;
    _rectTransform = object->Get<Widget>();
    _panelNormalPosition = _rectTransform->AnchoredPosition();
    // Hidden means one panel height below zero: a panel 200 high waits at y = -200.
    _panelHidePosition = {_panelNormalPosition.x, -_rectTransform->Size().y};
    HideFast();
}

// The buttons are cleared first, because Show brings back only the two arrows. The select or
// locked button stays off until SetUnlockButton picks one.
void StartSceneUICarSelect::ShowPanel() {
    HideChoice();
    Show(0);
}

void StartSceneUICarSelect::Show(float delay) {
    _nextElementButton->object->SetActive(true);
    _previousElementButton->object->SetActive(true);
    _startEngineButton->object->SetActive(false);
    TweenAnchoredPosition(_rectTransform, _panelNormalPosition, 1).Ease(Ease::InOutQuint).Delay(delay);
}

// The action runs when the slide is over, not when it starts.
void StartSceneUICarSelect::Hide(std::function<void()> action) {
    TweenAnchoredPosition(_rectTransform, _panelHidePosition, 1)
        .Ease(Ease::InOutQuint)
        .Then(this, std::move(action));
}

void StartSceneUICarSelect::HideFast() { _rectTransform->SetAnchoredPosition(_panelHidePosition); }

void StartSceneUICarSelect::HideChoice() {
    for (const auto& button :
         {_nextElementButton, _previousElementButton, _selectElementButton, _lockedElementButton}) {
        button->object->SetActive(false);
    }
}

// Switches on the button that matches and the others off. The unlock button may be missing and is
// then skipped, but _abTest itself must be set.
void StartSceneUICarSelect::ShowOnly(Ref<Object> button) {
    for (const Ref<Object>& choice :
         {_selectElementButton->object, _lockedElementButton->object, _abTest->unlockButton}) {
        if (choice) choice->SetActive(choice == button);
    }
}

// An available car gets the select button. Otherwise the unlock button is offered if an
// interstitial is ready, or in a development build even without one; failing both, the locked
// button shows. The image is updated before its button appears.
void StartSceneUICarSelect::SetUnlockButton(bool isAvailable) {
    if (!_abTest) return;
    if (isAvailable) return ShowOnly(_selectElementButton->object);
    if (!Ads2023::IsInterstitialReady() && !Application::isDevelopment)
        return ShowOnly(_lockedElementButton->object);
    _abTest->UpdateImage();
    ShowOnly(_abTest->unlockButton);
}

void StartSceneUICarSelect::OnSelectElement() {
    Ridu2017SoundManager::PlayButtonSound1();
    Hide([this] { HideSelectPanelComplete(); });
}

// Runs once the panel has slid out, so the change of buttons happens out of sight.
void StartSceneUICarSelect::HideSelectPanelComplete() {
    HideChoice();
    _startEngineButton->object->SetActive(true);
    TweenAnchoredPosition(_rectTransform, _panelNormalPosition, 1)
        .Ease(Ease::InOutQuint)
        .Then(this, &StartSceneUICarSelect::ShowStartEnginePanelComplete);
}

// A caller that awaits this goes on 3 seconds after the engine is turned over.
Sequence StartSceneUICarSelect::StartCarEngine() {
    TurnEngineOver();
    co_await Seconds(3);
}

void StartSceneUICarSelect::OnUnlockElement() {
    ShowOnly(_selectElementButton->object);
    Ridu2017SoundManager::PlayButtonSound1();
}

}  // namespace kerb
