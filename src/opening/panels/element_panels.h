// The panels for clothes and for accessories.
#pragma once

#include "opening/avatar.h"
#include "opening/panels/panel_parts.h"

namespace kerb {

class Button;
class StartSceneCameraManager;
class StartSceneSettings;

/// Offers slots, and for the one that is picked turns into an editor with arrows. Every design can be taken,
/// locked or not.
class ElementPanel : public SlidingPanel {
public:
    using Element = PlayerCustomise::Element;

    Ref<Button> _backButton, _selectButton;
    Ref<Button> _nextElementButton, _previousElementButton;
    Ref<Button> _selectElementButton;
    Ref<Button> _lockedElementButton;
    Ref<StartSceneCameraManager> _cameraManager;
    Ref<StartSceneSettings> _cameraSettings;
    Ref<PlayerCustomise> _playerCustomise;
    Ref<StartSceneUIOutfitAB> _abTest;

    void ShowPanel();
    void OnSelectPress();
    void OnBackPress();

    // Into the editor

    void ShowElementSelect(Element e);
    void ShowElementComplete();
    void ShowOutfitElementComplete();

    void ShowNextOutfitElement() { Browse(&PlayerCustomise::ShowNextOutfitElement); }
    void ShowPreviousOutfitElement() { Browse(&PlayerCustomise::ShowPreviousOutfitElement); }
    void CheckIsLocked();
    void UpdateCounter(Element e);
    /// Counts from 1; 0 for a slot that the panel does not know.
    int GetActiveElementId(Element e) const;

    // And out of it

    void OnSelectElement();
    void HideElemetSelect();
    void HideElemetComplete();
    void BackToElementTypesComplete() {}

protected:
    /// `name` is the panel's in its events. It knows the slots up to `last`.
    ElementPanel(std::string_view name, Element last) : eventName(name), lastElement(last) {}

private:
    /// Those that suit the driver, or none.
    virtual void ShowSlotButtons(bool shown) = 0;
    virtual void GoOn() = 0;
    virtual void GoBack() = 0;
    virtual void OnEditorOpens(Element /*e*/) {}
    virtual void OnEditorCloses() {}

    void ShowEditor(bool isEditing);
    void Browse(void (PlayerCustomise::*step)(Element));
    void LookFrom(const Object& anchor);
    void ReportDesign(std::string_view action) const;

    std::string_view eventName;
    Element lastElement;
    Element _activeElement = Element::TOP;
};

class StartSceneUIOutfit : public ElementPanel {
public:
    StartSceneUIOutfit() : ElementPanel("Outfit", Element::HAND_ITEMS) {}

    std::array<Ref<Button>, 5> maleButtons;
    std::array<Ref<Button>, 4> famaleButtons;

    void ShowElementSelectTop() { ShowElementSelect(Element::TOP); }
    void ShowElementSelectBottom() { ShowElementSelect(Element::BOTTOM); }
    void ShowElementSelectShoes() { ShowElementSelect(Element::SHOES); }
    void ShowElementSelectHair() { ShowElementSelect(Element::HAIR); }
    void ShowElementSelectBeard() { ShowElementSelect(Element::BEARD); }
    void GoToOutfit3d();
    void GoToSkinSelect();

private:
    void ShowSlotButtons(bool shown) override;
    void GoOn() override { GoToOutfit3d(); }
    void GoBack() override { GoToSkinSelect(); }
};

class StartSceneUIOutfit3d : public ElementPanel {
public:
    StartSceneUIOutfit3d() : ElementPanel("Outfit3d", Element::HEADPHONES) {}

    std::array<Ref<Button>, 6> buttons;  ///< each with an AbTestSpriteButton on its icon
    Ref<AbTestSpriteArray> _abArray;

    void Show(float delay) override;
    void ShowElementSelectHat() { ShowElementSelect(Element::HAT); }
    void ShowElementSelectGlasses() { ShowElementSelect(Element::GLASSES); }
    void ShowElementSelectWatch() { ShowElementSelect(Element::WATCH); }
    void ShowElementSelectHandItems() { ShowElementSelect(Element::HAND_ITEMS); }
    void ShowElementSelectHandItemsR() { ShowElementSelect(Element::HAND_ITEMS_R); }
    void ShowElementSelectHeadphoneItems() { ShowElementSelect(Element::HEADPHONES); }
    /// Ends the dressing.
    void GoToCarSelect();
    void GoToOutfitElemet();

private:
    void ShowSlotButtons(bool shown) override;
    void GoOn() override { GoToCarSelect(); }
    void GoBack() override { GoToOutfitElemet(); }
    void OnEditorOpens(Element e) override;
    void OnEditorCloses() override;
};

}  // namespace kerb
