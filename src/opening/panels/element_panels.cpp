/*
 * Makes one sliding panel serve as two: a list of slots, and an editor for the slot that is
 * picked. A change of mode hides the panel, swaps its buttons once it is down and shows it again,
 * with the callbacks of Hide and Show carrying control from step to step. _activeElement is set
 * before the first hide and read by the steps that follow. The subclasses supply the slot buttons,
 * the neighbouring panels and, for accessories, the turn of the driver.
 */
#include "opening/panels/element_panels.h"

#include <fmt/core.h>

#include <span>

#include "career/state/sound_manager.h"
#include "opening/director.h"
#include "opening/panels/panel_hub.h"
#include "platform/ui/button.h"
#include "services/statistics/pro_analytics.h"

namespace kerb {
namespace {

void Click() { Ridu2017SoundManager::PlayButtonSound1(); }

void ShowButtons(std::span<const Ref<Button>> buttons, bool shown) {
    for (const Ref<Button>& button : buttons) button->object->SetActive(shown);
}

}  // namespace

void ElementPanel::ShowPanel() {
    ProAnalytics::SendEvent(fmt::format("PlayerCustomise:ShowScreen:{}", eventName));
    ProAnalytics::SendEvent(
        fmt::format("PlayerCustomise:ShowScreen:{}:{}", eventName, _playerCustomise->prefs->Gender()));
    // Puts the slot list in place before the slide. The Show after it is virtual, so it reaches
    // the accessory panel's override, which may swap the icons first.
    ShowEditor(false);
    Show(_settings->SkinPanelShowDelay());
}

void ElementPanel::OnSelectPress() {
    if (IsLeaving()) return;
    Hide([this] { GoOn(); });
    Click();
}

void ElementPanel::OnBackPress() {
    if (IsLeaving()) return;
    Hide([this] { GoBack(); });
    Click();
}

void ElementPanel::ShowElementSelect(Element e) {
    if (IsLeaving()) return;
    // Stored before the hide, because its callback, browsing and the reports work on this slot.
    // Presses are then ignored until ShowElementComplete shows the panel again.
    _activeElement = e;
    LookFrom(*_cameraSettings->ElementCamera(e));
    OnEditorOpens(e);
    UpdateCounter(e);
    Hide([this] { ShowElementComplete(); });
    Click();
    ProAnalytics::SendEvent(fmt::format("PlayerCustomise:{}:Press:{}{}", eventName,
                                        _playerCustomise->prefs->Gender(), NameOf(e)));
}

void ElementPanel::ShowElementComplete() {
    ShowEditor(true);
    _sceneUI->ShowCounter(0);
    // A lambda picks the overload that takes an action, not the virtual one with a delay, so
    // StartSceneUIOutfit3d::Show does not run here.
    Show([this] { ShowOutfitElementComplete(); });
}

void ElementPanel::ShowOutfitElementComplete() {
    ReportDesign("ShowElement");
    if (_playerCustomise->OutfitElementIsLock(_activeElement)) ReportDesign("ShowElementLocked");
}

// Steps the active slot first, because the counter and the report read the id now shown. It starts
// no hide, so quick presses in a row all count.
void ElementPanel::Browse(void (PlayerCustomise::*step)(Element)) {
    if (IsLeaving()) return;
    ((*_playerCustomise).*step)(_activeElement);
    UpdateCounter(_activeElement);
    CheckIsLocked();
    Click();
    ShowOutfitElementComplete();
}

void ElementPanel::CheckIsLocked() {
    _selectElementButton->object->SetActive(true);
    _abTest->unlockButton->SetActive(false);
    _lockedElementButton->object->SetActive(false);
}

void ElementPanel::UpdateCounter(Element e) {
    if (e < Element::TOP || e > lastElement) return;
    _sceneUI->SetCounterId(GetActiveElementId(e), PlayerCustomiseSettings::kCounts[static_cast<size_t>(e)]);
}

int ElementPanel::GetActiveElementId(Element e) const {
    // ShownId counts from 0, so a shown id of 2 gives 3.
    return e < Element::TOP || e > lastElement ? 0 : _playerCustomise->ShownId(static_cast<int>(e)) + 1;
}

void ElementPanel::OnSelectElement() {
    if (IsLeaving()) return;
    HideElemetSelect();
    _playerCustomise->prefs->SaveSettings();
    Click();
    ReportDesign("SelectElement");
}

void ElementPanel::HideElemetSelect() {
    OnEditorCloses();
    _sceneUI->HideCounter();
    LookFrom(*_cameraSettings->_OutfitPlayerCameraPosition);
    Hide([this] { HideElemetComplete(); });
}

void ElementPanel::HideElemetComplete() {
    ShowEditor(false);
    Show([this] { BackToElementTypesComplete(); });
}

void ElementPanel::ShowEditor(bool isEditing) {
    // Must come first: CheckIsLocked switches the select button on whatever the mode, and the next
    // line switches it off again for the slot list.
    CheckIsLocked();
    ShowButtons(std::array{_previousElementButton, _nextElementButton, _selectElementButton}, isEditing);
    ShowButtons(std::array{_backButton, _selectButton}, !isEditing);
    ShowSlotButtons(!isEditing);
}

void ElementPanel::LookFrom(const Object& anchor) {
    _cameraManager->MoveDriiverCameraToPosition(anchor.Position(), anchor.Rotation());
}

void ElementPanel::ReportDesign(std::string_view action) const {
    ProAnalytics::SendEvent(fmt::format("PlayerCustomise:{}:{}:{}{}:{}", eventName, action,
                                        _playerCustomise->prefs->Gender(), NameOf(_activeElement),
                                        GetActiveElementId(_activeElement)));
}

void StartSceneUIOutfit::GoToOutfit3d() { _sceneUI->ShowOutfit3dPanel(); }

void StartSceneUIOutfit::GoToSkinSelect() { _sceneUI->ShowSkinPanel(); }

void StartSceneUIOutfit::ShowSlotButtons(bool shown) {
    // Read at each call, as the player may go back and change gender.
    const bool isMale = _playerCustomise->prefs->IsMale();
    ShowButtons(maleButtons, shown && isMale);
    ShowButtons(famaleButtons, shown && !isMale);
}

void StartSceneUIOutfit3d::Show(float delay) {
    if (ProAnalyticsAB::IsRemoteConfigsReady() &&
        ProAnalyticsAB::GetRemoteConfigsValueAsString("CustomiseIcons", "IconFlat") == "Icon3d") {
        // The set has to change before the buttons update, because UpdateIcon fetches from the
        // active set. Otherwise the icons stay as they are.
        _abArray->SetActiveArray(1);
        for (const Ref<Button>& button : buttons)
            button->object->GetInChildren<AbTestSpriteButton>()->UpdateIcon();
    }
    ElementPanel::Show(delay);
}

void StartSceneUIOutfit3d::GoToCarSelect() {
    ProAnalytics::SendEvent("PlayerCustomise:OutfitComplete");
    _sceneUI->GoToCar();
    Click();
    StartScene::SendStats();
    _playerCustomise->SendPlayerData();
}

void StartSceneUIOutfit3d::GoToOutfitElemet() { _sceneUI->ShowOutfitPanel(); }

void StartSceneUIOutfit3d::ShowSlotButtons(bool shown) { ShowButtons(buttons, shown); }

void StartSceneUIOutfit3d::OnEditorOpens(Element e) {
    if (e == Element::HAND_ITEMS_R)
        _playerCustomise->SetPlayerRotation(_cameraSettings->RightHandPlayerRotation());
}

void StartSceneUIOutfit3d::OnEditorCloses() {
    _playerCustomise->SetPlayerRotation(_cameraSettings->NormalPlayerRotation());
}

}  // namespace kerb
