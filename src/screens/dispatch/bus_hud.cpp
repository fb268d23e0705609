/*
 * Switches the door buttons and moves a banner between a place at the top edge and one just above
 * the screen. Showing the open button brings the banner in, and hiding the close button sends it
 * out. In editions other than Bus_1 the object destroys itself at the start.
 */
#include "screens/dispatch/bus_hud.h"

#include "career/state/boot.h"
#include "career/state/edition.h"
#include "platform/ui/button.h"
#include "platform/ui/widget.h"
#include "services/promotion/self_advertisement.h"

namespace kerb {

void Ridu2017GUIHUDBus::OnStart() {
    if (Ridu2017EngineSettings::GetGameName() != GameName::Bus_1) return Destroy(object);
    InitBanner();
    HideAllButton();
}

void Ridu2017GUIHUDBus::ShowOpenButton() {
    ShowBanner();
    ActiveOpenButton();
    openButton->SetActive(true);
}

void Ridu2017GUIHUDBus::ShowCloseButton() {
    ActiveCloseButton();
    closeButton->SetActive(true);
}

void Ridu2017GUIHUDBus::HideCloseButton() {
    HideBanner();
    closeButton->SetActive(false);
}

void Ridu2017GUIHUDBus::HideAllButton() {
    HideOpenButton();
    // This also slides the banner out, by way of HideBanner.
    HideCloseButton();
}

void Ridu2017GUIHUDBus::SetPressable(const Object& button, bool isPressable) {
    button.Get<Button>()->interactable = isPressable;
}

void Ridu2017GUIHUDBus::InitBanner() {
    MeasureScreen();
    ResetBanner();
}

void Ridu2017GUIHUDBus::MeasureScreen() {
    const Rect area = object->Parent()->GetInParents<Widget>()->ScreenRect();
    // The banner is placed by its top edge, so it needs its own height on top of the screen's to
    // be out of sight: 1080 and 100 give 1180, with its lower edge at 1080.
    const float above = Ridu2017Resoultion::GetScreenHeight() + topBanner->Get<Widget>()->ScreenRect().height;
    normalBannerPosition = {area.width / 2, area.height, topBanner->Position().z};
    hideBannerPosition = WithY(normalBannerPosition, above);
}

void Ridu2017GUIHUDBus::ShowBanner() {
    // Measured anew before each slide, so a screen size that has changed since the start is taken
    // in.
    MeasureScreen();
    topBanner->Get<SelfAdvertisementBanner>()->Init();
    TweenPosition(topBanner, normalBannerPosition, bannerShowTime).Delay(bannerShowDelay);
}

void Ridu2017GUIHUDBus::HideBanner() {
    MeasureScreen();
    TweenPosition(topBanner, hideBannerPosition, bannerHideTime).Delay(bannerHideDelay);
}

}  // namespace kerb
