/*
 * Runs the choice of gender and then of skin. A press marks the chosen button, passes the choice
 * on and reports it; the select and back presses slide the panel away and let the end of that
 * slide ask StartSceneUI for the next panel. Presses count only while IsLeaving is false, so a
 * second one cannot start another hide.
 */
#include "opening/panels/body_panels.h"

#include <fmt/core.h>

#include "career/state/sound_manager.h"
#include "opening/avatar.h"
#include "opening/panels/panel_hub.h"
#include "services/statistics/pro_analytics.h"

namespace kerb {

void TaxiStartSceneUIGender::ShowPanel() {
    Mark(_playerCustomise->prefs->IsMale());
    // std::exchange reads the flag and clears it in one step, so the first-show delay is used
    // once: by default 1 second, then 0 when the player comes back from the skin panel.
    Show(std::exchange(_isFirstShow, false) ? _settings->GenderPanelFirstShowDelay()
                                            : _settings->GenderPanelShowDelay());
}

void TaxiStartSceneUIGender::Show(float delay) {
    SlidingPanel::Show(delay);
    ProAnalytics::SendEvent("PlayerCustomise:ShowScreen:Gender");
}

void TaxiStartSceneUIGender::Mark(bool isMale) {
    (isMale ? _maleButton : _famaleButton)->Select();
    (isMale ? _famaleButton : _maleButton)->Normal();
}

void TaxiStartSceneUIGender::Press(bool isMale) {
    if (IsLeaving()) return;
    Mark(isMale);
    isMale ? _sceneUI->ShowMale() : _sceneUI->ShowFamale();
    Ridu2017SoundManager::PlayButtonSound1();
    // Reads the gender back from the preferences, so it has to follow the ShowMale or ShowFamale
    // call to name the new choice.
    ProAnalytics::SendEvent("PlayerCustomise:Gender:Press:" + _playerCustomise->prefs->Gender());
}

void TaxiStartSceneUIGender::OnSelectPress() {
    if (IsLeaving()) return;
    ProAnalytics::SendEvent("PlayerCustomise:Gender:Select:" + _playerCustomise->prefs->Gender());
    Ridu2017SoundManager::PlayButtonSound1();
    Hide([this] { GoToSkinSelect(); });
}

void TaxiStartSceneUIGender::GoToSkinSelect() { _sceneUI->ShowSkinPanel(); }

void StartSceneUISkin::Show(float delay) {
    ProAnalytics::SendEvent("PlayerCustomise:ShowScreen:Skin");
    const PlayerCustomisePrefs& prefs = *_playerCustomise->prefs;
    UnselectAll();
    for (size_t i = 0; i < skinButtons.size(); ++i) {
        skinButtons[i]->SetIcon((prefs.IsMale() ? _maleFaces : _famaleFaces)[i]);
        // Buttons and skin ids differ in order: skin 0 selects the second button, since
        // kSkinOfButton[1] is 0. The faces are indexed by button, not by skin id.
        if (kSkinOfButton[i] == prefs.SkinIdp()) skinButtons[i]->Select();
    }
    SlidingPanel::Show(delay);
}

void StartSceneUISkin::UnselectAll() {
    for (const Ref<UIAdvancedButton>& button : skinButtons) button->Normal();
}

void StartSceneUISkin::Press(size_t button) {
    if (IsLeaving()) return;
    UnselectAll();
    skinButtons[button]->Select();
    _playerCustomise->SetSkinId(kSkinOfButton[button]);
    Ridu2017SoundManager::PlayButtonSound1();
    Report("Press");
}

void StartSceneUISkin::OnSelectPress() {
    if (IsLeaving()) return;
    Report("Select");
    Hide([this] { GoToOutfitSelect(); });
    Ridu2017SoundManager::PlayButtonSound1();
}

void StartSceneUISkin::OnBackPress() {
    if (IsLeaving()) return;
    Hide([this] { GoToGenderSelect(); });
    Ridu2017SoundManager::PlayButtonSound1();
}

void StartSceneUISkin::GoToOutfitSelect() { _sceneUI->ShowOutfitPanel(); }

void StartSceneUISkin::GoToGenderSelect() { _sceneUI->ShowGenderPanel(); }

void StartSceneUISkin::Report(std::string_view action) const {
    const PlayerCustomisePrefs& prefs = *_playerCustomise->prefs;
    ProAnalytics::SendEvent(
        fmt::format("PlayerCustomise:Skin:{}:{}{}", action, prefs.Gender(), prefs.Skin()));
}

}  // namespace kerb
