// The reward for a delivery: a part of a key flies into place, and the fifth brings a new car.
// All times are in seconds.
#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/scene/object.h"

namespace kerb {

class Image;
class Ridu2017CarManager;
class Ridu2017GUIKeyBackground;
class Ridu2017Key;
class Ridu2017TaxiV1Gameplay;
class Text;

/// The band with two lines of text.
class Ridu2017GUIKeyCaption : public Component {
public:
    int activePartId = 0;
    Color caption1TextColorTransparent = kWhite.WithAlpha(0);
    Color caption2TextColorTransparent = kWhite.WithAlpha(0);
    Ref<Object> back;  ///< the band, which unrolls
    Ref<Text> caption1Text, caption2Text;
    float backScaleX_Time = 0, captionAlpha_Time = 0, captionAlpha_Delay = 0, changePartCaption_Delay = 0;
    float backScaleX_Hide_Time = 0, backScaleX_Hide_Delay = 0;
    float captionAlpha_Hide_Time = 0, captionAlpha_Hide_Delay = 0;
    float newCar_captionAlpha_Delay = 0, newCar_captionAlpha_Time = 0, newCar_captionAlpha_ShowDelay = 0;

    /// Shows the parts held so far, and then one more.
    void Show(int partId);
    void ShowChangePartNumber();
    void ShowNewCar();
    void ChangeCaptionToNewCar();
    void Hide();
    void Reset();
    void ChangePartNumber(int partId);
    void SetPartId(int partId);

private:
    void OnStart() override { Reset(); }
    void FadeTexts(float alpha, float seconds, float delay);
    Vec3 BandScale(float width) const;
};

/// The key's outline and its five parts.
class Ridu2017GUIKeyIcon : public Component {
public:
    std::vector<Ref<Image>> elements;
    std::vector<Ref<Image>> backElements;  ///< the outline of each
    Ref<Image> led;
    int elementCount = 0;
    Color backColor;  ///< of the outlines, as laid out
    Color transparentColor = kWhite.WithAlpha(0);
    float fadeTime = 1;
    int _activeElements = 0;  ///< the part being awarded
    float newElementMoveTime = 0, newElementShowDelay = 0;

    void Show(int activeElements);
    void ShowNewElement();
    void Hide();
    void SetAllTransparent();
    void Reset() { SetAllTransparent(); }
    void ShowLed();
    void HideLed();

private:
    void OnCreate() override;
    void OnStart() override { SetAllTransparent(); }
};

class Ridu2017GUIKey : public Component {
public:
    Ref<Ridu2017Key> key;
    Ref<Ridu2017CarManager> carManager;
    Ref<Ridu2017TaxiV1Gameplay> gameplay;
    Ref<Ridu2017GUIKeyCaption> caption;
    Ref<Ridu2017GUIKeyIcon> icon;
    Ref<Ridu2017GUIKeyBackground> back;
    Ref<Image> carScreenshot;

    // From Show()
    float captionShowDelay = 0, iconShowDelay = 0;
    float newCarShowDelay = 0, unlockNextCarDelay = 0, blinkLedDelay = 0, showCarDelay = 0;
    float hideNewKeyDelay = 0, hideNewCarDelay = 0;
    float allCarsUnlockedDelay = 0;
    // From Hide()
    float backHideDelay = 0, clientCompleteDelay = 0;

    int activeElements = 0;  ///< the next part to award
    int showElements = 0;    ///< the one being shown

    /// Awards the next part, and completes the job when it has been shown.
    void Show();
    void Hide();
    void Reset();

    void ShowcaptionDelay() { caption->Show(showElements); }
    void ShowIconDelay() { icon->Show(showElements); }
    void ShowNewCar();
    /// Puts the player into the car that Show() has unlocked.
    void UnlockNextCar();
    void BlinkLed();
    void PlayEngineStart();
    void ShowCar();
    void HideCar();
    void ClientComplete();

private:
    void OnStart() override { Reset(); }
    void AwardCar();
};

}  // namespace kerb
