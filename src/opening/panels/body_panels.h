// The first two panels of the dressing. What is chosen on them is stored at once.
#pragma once

#include "opening/panels/panel_parts.h"

namespace kerb {

class Button;
class PlayerCustomise;

class TaxiStartSceneUIGender : public SlidingPanel {
public:
    Ref<UIAdvancedButton> _maleButton;
    Ref<UIAdvancedButton> _famaleButton;
    Ref<Button> _selectButton;
    Ref<PlayerCustomise> _playerCustomise;

    void ShowPanel();
    void Show(float delay) override;
    void OnMalePress() { Press(true); }
    void OnFamalePress() { Press(false); }
    void OnSelectPress();
    void GoToSkinSelect();

private:
    void Mark(bool isMale);
    void Press(bool isMale);

    bool _isFirstShow = true;
};

class StartSceneUISkin : public SlidingPanel {
public:
    /// The skin id that each button sets.
    static constexpr std::array kSkinOfButton{1, 0, 2, 3};

    std::array<Ref<UIAdvancedButton>, 4> skinButtons;
    Ref<Button> _selectButton;
    std::array<TexturePtr, 4> _maleFaces;  ///< in the order of the buttons
    std::array<TexturePtr, 4> _famaleFaces;
    Ref<PlayerCustomise> _playerCustomise;

    void ShowPanel() { Show(_settings->SkinPanelShowDelay()); }
    void Show(float delay) override;
    void UnselectAll();
    void OnButton1Press() { Press(0); }
    void OnButton2Press() { Press(1); }
    void OnButton3Press() { Press(2); }
    void OnButton4Press() { Press(3); }
    void OnSelectPress();
    void OnBackPress();
    void GoToOutfitSelect();
    void GoToGenderSelect();

private:
    void Press(size_t button);
    void Report(std::string_view action) const;
};

}  // namespace kerb
