/*
 * Moves panels between their laid-out place and one below the edge, and swaps button images.
 * OnCreate records both positions and hides the panel; Show and Hide then share one tween helper,
 * whose end runs the caller's action. isLeaving changes when a slide is requested, not when it
 * ends.
 */
#include "opening/panels/panel_parts.h"

#include <fmt/core.h>

#include "platform/ui/widget.h"
#include "services/statistics/pro_analytics.h"

namespace kerb {

void SlidingPanel::OnCreate() {
    if (const Ref<Image> background = object->Get<Image>()) background->color = kClear;
    _rectTransform = (_panel ? _panel : object)->Get<Widget>();
    _panelNormalPosition = _rectTransform->AnchoredPosition();
    // With a height of 200 the hidden y is -200; x is unchanged, so the slide is vertical. The
    // normal position has to be read before HideFast moves the widget.
    _panelHidePosition = {_panelNormalPosition.x, -_rectTransform->Size().y};
    HideFast();
}

void SlidingPanel::HideFast() { _rectTransform->SetAnchoredPosition(_panelHidePosition); }

void SlidingPanel::Hide(Action action) {
    isLeaving = true;
    Slide(_panelHidePosition, _settings->PanelHideDuration(), 0, std::move(action));
}

void SlidingPanel::SlideUp(float delay, Action action) {
    isLeaving = false;
    Slide(_panelNormalPosition, _settings->PanelShowDuration(), delay, std::move(action));
}

void SlidingPanel::Slide(Vec2 to, float seconds, float delay, Action action) {
    TweenAnchoredPosition(_rectTransform, to, seconds)
        .Ease(Ease::InOutQuint)
        .Delay(delay)
        .Then(this, [action = std::move(action)] {
            if (action) action();
        });
}

void UIAdvancedButton::Select() { _backImage->texture = _selectBack; }

void UIAdvancedButton::Normal() { _backImage->texture = _normalBack; }

void UIAdvancedButton::SetIcon(TexturePtr icon) { _iconImage->texture = std::move(icon); }

void StartSceneUIOutfitAB::OnStart() {
    for (const Ref<Object>& variant : unlockButtonVariants) variant->SetActive(false);
    // The first variant serves until UpdateImage finds a match.
    unlockButton = unlockButtonVariants.front();
}

void StartSceneUIOutfitAB::UpdateImage() {
    if (!ProAnalyticsAB::IsRemoteConfigsReady()) return;
    const std::string choice = ProAnalyticsAB::GetRemoteConfigsValueAsString("UnlockIcon", "Icon1");
    for (size_t i = 0; i < unlockButtonVariants.size(); ++i) {
        // Icon3 picks index 2; a value that matches no variant leaves the current button.
        if (choice == fmt::format("Icon{}", i + 1)) unlockButton = unlockButtonVariants[i];
    }
}

void AbTestSpriteButton::UpdateIcon() { object->Get<Image>()->texture = _array->GetSpriteById(_idp); }

}  // namespace kerb
