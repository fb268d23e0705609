/*
 * Slides the phone and dials with tweens between a shown and a hidden position. The dials use
 * fixed local positions, while the phone's are in pixels and are measured again whenever the
 * screen size changes.
 */
#include "career/vehicle/gui_3d.h"

#include "career/state/sound_manager.h"
#include "platform/core.h"
#include "platform/render/screen.h"

namespace kerb {
namespace {

// Before the dashboard's camera.
constexpr Vec3 kClocksShown{0, -0.148f, 0.286f};
constexpr Vec3 kClocksHidden{0, -0.23f, 0.286f};
constexpr float kSlideSeconds = 0.5f;

}  // namespace

void Ridu2017GUI3D::OnStart() {
    MeasureScreen();
    clocks->SetLocalPosition(kClocksHidden);
}

void Ridu2017GUI3D::OnFrame() {
    // phoneStartPositon doubles as the record of the screen size last measured.
    if (phoneStartPositon != Vec3{Screen::Size().x / 2, Screen::Size().y, 0}) MeasureScreen();
}

void Ridu2017GUI3D::MeasureScreen() {
    const Vec2 screen = Screen::Size();
    // Screens wider than 16:9 get a smaller phone: 2400 by 1080 gives 0.45, so 0.85. The hidden
    // position then lies 0.85 * 155 * 2 = 263.5 pixels above the top edge.
    scale = screen.y / screen.x < 0.5625f ? 0.85f : 1;
    phoneStartPositon = {screen.x / 2, screen.y, 0};
    phoneHidePostion = phoneStartPositon + kUp * (scale * 155 * screen.y / 540);
    if (!phone) return;
    // A running slide would still head for the old position, so it is stopped and the phone set at
    // its end.
    StopTweens(phone);
    phone->SetLocalScale({scale, scale, 1});
    phone->SetPosition(isPhoneShown ? phoneStartPositon : phoneHidePostion);
}

void Ridu2017GUI3D::SlidePhone(bool isShown, float delay) {
    isPhoneShown = isShown;
    if (!phone) return;
    TweenPosition(phone, isShown ? phoneStartPositon : phoneHidePostion, kSlideSeconds)
        .Delay(delay)
        .Ease(Ease::Linear);
}

void Ridu2017GUI3D::ShowClocks(float delay) {
    TweenLocalPosition(clocks, kClocksShown, kSlideSeconds).Delay(delay).Ease(Ease::Linear);
}

void Ridu2017GUI3D::HideClocks(float delay) {
    TweenLocalPosition(clocks, kClocksHidden, kSlideSeconds).Delay(delay).Ease(Ease::Linear);
}

void Ridu2017GUI3D::ShowGUI() {
    ShowClocks(0);
    ShowPhone(0);
}

bool Ridu2017GUI3D::IsPhoneInView() const {
    // A phone being hidden still counts until it is within a pixel of its hidden position.
    return phone && phone->IsActive() && (isPhoneShown || phone->Position().y < phoneHidePostion.y - 1);
}

void Ridu2017GUI3D::OnShowHideClockFast() {
    Ridu2017SoundManager::PlayButtonSound1();
    clockElements->SetActive(!GetClockStatus());
}

}  // namespace kerb
