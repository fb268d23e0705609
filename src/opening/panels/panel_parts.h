// What the opening's panels are made of.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/object.h"

namespace kerb {

class Image;
class StartSceneUI;
class Widget;

/// All in seconds.
class TaxiStartSceneUISettings : public Component {
public:
    float _panelShowDuration = 0.5f;
    float _panelHideDuration = 0.5f;
    float _genderPanelFirstShowDelay = 1;
    float _genderPanelShowDelay = 0;
    float _skinPanelShowDelay = 0;  ///< also of the outfit and accessory panels
    float _carSelectPanelShowDelay = 3;

    float PanelShowDuration() const { return _panelShowDuration; }
    float PanelHideDuration() const { return _panelHideDuration; }
    float GenderPanelFirstShowDelay() const { return _genderPanelFirstShowDelay; }
    float GenderPanelShowDelay() const { return _genderPanelShowDelay; }
    float SkinPanelShowDelay() const { return _skinPanelShowDelay; }
    float CarSelectPanelShowDelay() const { return _carSelectPanelShowDelay; }
};

/// Waits below the screen's lower edge, and slides up from there.
class SlidingPanel : public Component {
public:
    using Action = std::function<void()>;

    Ref<TaxiStartSceneUISettings> _settings;
    Ref<StartSceneUI> _sceneUI;
    Ref<Object> _panel;  ///< what slides; this object unless set

    void HideFast();
    virtual void Show(float delay) { SlideUp(delay, {}); }
    void Show(Action action) { SlideUp(0, std::move(action)); }
    void Hide(Action action = {});

protected:
    /// From the start of a hide until the next show. Presses are ignored meanwhile.
    bool IsLeaving() const { return isLeaving; }

private:
    void OnCreate() override;
    void SlideUp(float delay, Action action);
    void Slide(Vec2 to, float seconds, float delay, Action action);

    Ref<Widget> _rectTransform;
    Vec2 _panelNormalPosition{0, 0};
    Vec2 _panelHidePosition{0, 0};
    bool isLeaving = false;
};

/// Beside a button that is one of several choices.
class UIAdvancedButton : public Component {
public:
    TexturePtr _normalBack;
    TexturePtr _selectBack;
    Ref<Image> _backImage;
    Ref<Image> _iconImage;

    void Select();
    void Normal();
    void SetIcon(TexturePtr icon);
};

/// Which of six unlock buttons is in use. A remote setting may choose it.
class StartSceneUIOutfitAB : public Component {
public:
    Ref<Object> unlockButton;
    std::array<Ref<Object>, 6> unlockButtonVariants;

    /// Shows and hides nothing itself.
    void UpdateImage();

private:
    void OnStart() override;
};

/// Sets of icons, of which one is in use.
class AbTestSpriteArray : public Component {
public:
    struct AbTestSprites {
        std::string name;
        std::vector<TexturePtr> sprites;
    };

    std::vector<AbTestSprites> _sprites;
    std::vector<TexturePtr> activeSprites;

    void SetActiveArray(int id) { activeSprites = _sprites.at(static_cast<size_t>(id)).sprites; }
    TexturePtr GetSpriteById(int id) const { return activeSprites.at(static_cast<size_t>(id)); }

private:
    void OnCreate() override { SetActiveArray(0); }
};

/// Gives the image on its object an icon from the set in use.
class AbTestSpriteButton : public Component {
public:
    int _idp = 0;
    Ref<AbTestSpriteArray> _array;

    void UpdateIcon();
};

}  // namespace kerb
