// The garage's strip of buttons and the counter above it.
#pragma once

#include <functional>

#include "opening/panels/panel_parts.h"
#include "platform/time/sequence.h"

namespace kerb {

class Button;
class Text;
class Widget;

/// A label such as "3/12" that rises from the bottom edge.
class TaxiStartSceneUICounter : public Component {
public:
    Ref<TaxiStartSceneUISettings> _settings;
    Ref<Text> _label;

    void Show(float delay);
    /// Starts at once, whatever the delay.
    void Hide(float delay);
    void SetId(int id, int count);

private:
    void OnCreate() override;

    Ref<Widget> _rectTransform;
    Vec2 _panelNormalPosition{0, 0};
    Vec2 _panelHidePosition{0, 0};
};

/// Shows the buttons that suit the car on show, and then the one that starts it. The garage screen decides.
class StartSceneUICarSelect : public Component {
public:
    Ref<Button> _nextElementButton;
    Ref<Button> _previousElementButton;
    Ref<Button> _startEngineButton;
    Ref<Button> _selectElementButton;
    Ref<Button> _lockedElementButton;
    Ref<StartSceneUIOutfitAB> _abTest;

    void ShowPanel();
    void Show(float delay);
    void Hide(std::function<void()> action);
    void HideFast();
    void SetCarStatus(bool isAvailable) { SetUnlockButton(isAvailable); }
    void SetUnlockButton(bool isAvailable);

    void OnSelectElement();
    void HideSelectPanelComplete();
    void ShowStartEnginePanelComplete() {}
    void OnUnlockElement();
    void OnStartEnginePress() {
        Hide([this] { StartEngine(); });
    }
    void StartEngine() {}
    void OnNextPress() {}
    void OnPreviewPress() {}

    // The garage screen has its own list and starts the engine itself, so it calls none of these.
    void CheckAvaliableCars() {}
    bool CheckCarAvailable(int /*carId*/) const { return true; }
    Sequence StartCarEngine();

private:
    void OnCreate() override;
    void HideChoice();
    void ShowOnly(Ref<Object> button);

    Ref<Widget> _rectTransform;
    Vec2 _panelNormalPosition{0, 0};
    Vec2 _panelHidePosition{0, 0};
};

}  // namespace kerb
