#pragma once

#include "platform/scene/object.h"

namespace kerb {

/// The bus's door buttons, and the banner that hangs from the top edge while the doors are worked.
class Ridu2017GUIHUDBus : public Component {
public:
    Ref<Object> openButton, closeButton;
    Ref<Object> topBanner;                          ///< placed by its top edge
    Vec3 normalBannerPosition, hideBannerPosition;  ///< pixels
    float bannerShowTime = 0, bannerShowDelay = 0, bannerHideTime = 0, bannerHideDelay = 0;

    void ShowOpenButton();
    void HideOpenButton() { openButton->SetActive(false); }
    void ActiveOpenButton() { SetPressable(*openButton, true); }
    void DeactiveOpenButton() { SetPressable(*openButton, false); }

    void ShowCloseButton();
    void HideCloseButton();
    void ActiveCloseButton() { SetPressable(*closeButton, true); }
    void DeactiveCloseButton() { SetPressable(*closeButton, false); }
    void HideAllButton();

    void InitBanner();
    void ResetBanner() { topBanner->SetPosition(hideBannerPosition); }
    void ShowBanner();
    void HideBanner();

private:
    void OnStart() override;
    void MeasureScreen();
    static void SetPressable(const Object& button, bool isPressable);
};

}  // namespace kerb
