#pragma once

#include "opening/panels/panel_parts.h"

namespace kerb {

class StartScene;
class StartSceneUICarSelect;
class StartSceneUIOutfit;
class StartSceneUIOutfit3d;
class StartSceneUISkin;
class TaxiStartSceneUICounter;
class TaxiStartSceneUIGender;

/// A panel for paging through taxis and starting one. The garage has its own strip, so nothing shows this
/// one.
class TaxiStartSceneUICarSelect : public SlidingPanel {
public:
    Ref<UIAdvancedButton> _startButton;
    Ref<UIAdvancedButton> _nextButton;
    Ref<UIAdvancedButton> _previousButton;

    void ShowPanel() { Show(_settings->CarSelectPanelShowDelay()); }
    void OnNextPress();
    void OnPreviousPress();
    void OnStartPress();
    void TurnOnCar();
};

/// Through this the panels reach each other and the director.
class StartSceneUI : public Component {
public:
    Ref<TaxiStartSceneUISettings> _settings;
    Ref<StartScene> _scene;
    Ref<TaxiStartSceneUIGender> _gender;
    Ref<StartSceneUISkin> _skin;
    Ref<StartSceneUIOutfit> _outfit;
    Ref<StartSceneUIOutfit3d> _outfit3d;
    Ref<StartSceneUICarSelect> _car;
    Ref<TaxiStartSceneUICarSelect> _carSelect;
    Ref<TaxiStartSceneUICounter> _counter;

    void Show() { ShowGenderPanel(); }
    void ShowGenderPanel();
    void ShowSkinPanel();
    void ShowOutfitPanel();
    void ShowOutfit3dPanel();
    void ShowCarSelectPanel();
    void HideCarSelect() { _carSelect->Hide(); }

    void ShowMale();
    void ShowFamale();
    void GoToCar();
    void GoToCarSelect() {}
    void ShowNextCar() {}
    void ShowPreviousCar() {}
    void TurnOnCar() {}

    void ShowCounter(float delay);
    void HideCounter();
    void SetCounterId(int id, int count);

private:
    void OnStart() override { HideCounter(); }
};

}  // namespace kerb
