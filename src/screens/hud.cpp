/*
 * Runs the driving controls and their small helpers. The HUD notes where its two button panels
 * rest, puts them out to the sides and slides them in, and later shows and hides them between
 * those same positions. The helpers work on their own: one picks the right panel's buttons at the
 * start, one follows a world object every frame, and one blinks a hint after a delay.
 */
#include "screens/hud.h"

#include "career/state/car_settings.h"
#include "career/vehicle/camera_manager.h"
#include "platform/render/camera.h"
#include "platform/ui/widget.h"
#include "screens/conventions.h"
#include "screens/tickets.h"
#include "services/stats.h"

namespace kerb {

void Ridu2017GUIHUD::OnStart() {
    Ridu2017CarSettings::ChangeSpeedLimit();
    speedLimit->texture = speedLimitOff;
    object->SetActive(false);
}

// The panels must stand at rest when this is called, because their present positions are taken as
// the ones to come back to.
void Ridu2017GUIHUD::Show(Ridu2017UserSteeringType sterringType) {
    leftPosition = leftButtons->LocalPosition();
    rightPosition = rightButtons->LocalPosition();
    leftPositionHide = leftPosition - kRight * 315.0f;
    rightPositionHide = rightPosition + kRight * 256.0f;
    leftButtons->SetLocalPosition(leftPositionHide);
    rightButtons->SetLocalPosition(rightPositionHide);

    if (sterringType == Ridu2017UserSteeringType::Wheel) {
        SetActive({leftButton, rightButton}, false);
        wheel->SetActive(true);
    }
    object->SetActive(true);
    SlidePanels(leftPosition, rightPosition, Ease::OutQuint, 0.5f);
}

void Ridu2017GUIHUD::SlidePanels(Vec3 left, Vec3 right, Ease ease, float delay) {
    TweenLocalPosition(leftButtons, left, 0.5f).Ease(ease).Delay(delay);
    TweenLocalPosition(rightButtons, right, 0.5f).Ease(ease).Delay(delay);
}

void Ridu2017GUIHUD::SpeedLimitClick() {
    Ridu2017CarSettings::ChangeSpeedLimit();
    // Read back after the change, so that the picture and the event both tell the new state.
    const bool isOn = Ridu2017CarSettings::IsSpeedLimit();
    speedLimit->texture = isOn ? speedLimitOn : speedLimitOff;
    Ridu2017Stats::SendNewEvent("HUD - SpeedLimit - Press");
    Ridu2017Stats::SendNewEvent(isOn ? "HUD - SpeedLimit - On" : "HUD - SpeedLimit - Off");
}

void Ridu2017GUIHUD::ShowTicket(float price, const std::string& text) { ticket->ShowTicket(price, text); }

void HUDRightControler::OnStart() {
    SetActive({speedLimitButton, cameraButton}, true);
    SetActive({leftBlinkerButton, rightBliknerButton}, false);
}

void Ridu2017GuiPin::OnFrame() {
    // Chosen anew every frame, since the player may switch cameras at any time. The depth of the
    // screen point is dropped.
    const Ref<Camera> camera = Ridu2017CameraMenager::CameraInside() ? inCamera : outCamera;
    object->SetPosition(Vec3(Vec2(camera->WorldToScreen(objectTransform->Position())), 0));
}

void Ridu2017HUDTutorialHand::OnEnable() {
    SetActive({image1, image2}, false);
    After(delay, &Ridu2017HUDTutorialHand::StartAnimation);
}

void Ridu2017HUDTutorialHand::StartAnimation() {
    image1->SetActive(true);
    Every(0.5f, 0.5f, [this] { Loop(); });
}

// The second image takes over the first one's old state, so exactly one of them is seen at a time.
void Ridu2017HUDTutorialHand::Loop() {
    const bool wasFirst = image1->IsActiveSelf();
    image1->SetActive(!wasFirst);
    image2->SetActive(wasFirst);
}

void Ridu2017HUDTutorialHand::Cancel() {
    // The next time the hand is enabled it waits for the longer delay. Disabling it comes through
    // here too.
    delay = normalTime;
    CancelCalls();
    SetActive({image1, image2}, false);
}

}  // namespace kerb
