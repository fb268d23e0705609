#pragma once

#include "platform/scene/object.h"

namespace kerb {

/// Slides the dials in from below the screen and the phone in from above it. Delays are in seconds.
class Ridu2017GUI3D : public Component {
public:
    Ref<Object> phone;  ///< a widget that hangs from its pivot; the first career has none
    Ref<Object> clocks;
    Ref<Object> clockElements;

    void ShowPhone(float delay) { SlidePhone(true, delay); }
    void HidePhone(float delay) { SlidePhone(false, delay); }
    void ShowClocks(float delay);
    void HideClocks(float delay);
    void ShowGUI();
    /// Whether any of the phone is on the screen.
    bool IsPhoneInView() const;

    void ShowClocksFast() { clockElements->SetActive(true); }
    void HideClocksFast() { clockElements->SetActive(false); }
    /// The HUD's button.
    void OnShowHideClockFast();
    bool GetClockStatus() const { return clockElements->IsActiveSelf(); }

private:
    void OnStart() override;
    void OnFrame() override;
    void MeasureScreen();
    void SlidePhone(bool isShown, float delay);

    // In pixels from the bottom left.
    Vec3 phoneStartPositon;
    Vec3 phoneHidePostion;
    float scale = 1;
    bool isPhoneShown = false;
};

}  // namespace kerb
