#pragma once

#include <string>

#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/time/ease.h"
#include "shared/enums.h"

namespace kerb {

class Camera;
class Image;
class Ridu2017GUITicket;

/// The driving controls: two panels of buttons that slide in from the sides.
class Ridu2017GUIHUD : public Component {
public:
    Ref<Ridu2017GUITicket> ticket;
    TexturePtr speedLimitOn;
    TexturePtr speedLimitOff;
    Ref<Image> speedLimit;
    Ref<Object> leftButtons;
    Ref<Object> rightButtons;
    Ref<Object> leftButton;  ///< the steering arrows
    Ref<Object> rightButton;
    Ref<Object> wheel;

    void Show(Ridu2017UserSteeringType sterringType);
    /// These two come after Show(), which notes where the panels rest.
    void ShowButtons() { SlidePanels(leftPosition, rightPosition, Ease::OutQuint); }
    void HideButtons() { SlidePanels(leftPositionHide, rightPositionHide, Ease::Linear); }
    void SpeedLimitClick();
    void ShowTicket(float price, const std::string& text);

private:
    void OnStart() override;
    void SlidePanels(Vec3 left, Vec3 right, Ease ease, float delay = 0);

    Vec3 leftPosition = kZero;
    Vec3 leftPositionHide = kZero;
    Vec3 rightPosition = kZero;
    Vec3 rightPositionHide = kZero;
};

/// Chooses the buttons of the right panel.
class HUDRightControler : public Component {
public:
    Ref<Object> speedLimitButton;
    Ref<Object> cameraButton;
    Ref<Object> leftBlinkerButton;
    Ref<Object> rightBliknerButton;

private:
    void OnStart() override;
};

/// Keeps its widget over something in the world.
class Ridu2017GuiPin : public Component {
public:
    Ref<Camera> outCamera;
    Ref<Camera> inCamera;
    Ref<Object> objectTransform;

private:
    void OnFrame() override;
};

/// A hand that taps where the player should, once they have hesitated.
class Ridu2017HUDTutorialHand : public Component {
public:
    Ref<Object> image1;
    Ref<Object> image2;
    float delay = 2;       ///< seconds before it shows
    float normalTime = 6;  ///< the delay from the second time on

    void StartAnimation();
    void Loop();
    void Cancel();

private:
    void OnEnable() override;
    void OnDisable() override { Cancel(); }
};

}  // namespace kerb
