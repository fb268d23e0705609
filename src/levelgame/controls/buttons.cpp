/*
 * Draws the level's camera and tipping buttons and lets a tap or a key act once per press. A
 * camera change steps a number from 1 to the last camera, stores it and enables the camera that
 * matches; start-up and the rear view reuse that step by first setting the number one lower. The
 * gear is a static of Car, flipped here and also written by the pedals.
 */
#include "levelgame/controls/buttons.h"

#include <algorithm>

#include "levelgame/cameras/follow_cameras.h"
#include "levelgame/car/level_car.h"
#include "levelgame/controls/control_face.h"
#include "levelgame/sound_class.h"
#include "levelgame/state/level_core.h"
#include "levelgame/state/user_settings.h"
#include "platform/render/camera.h"

namespace kerb {

void HUD_CamSwitch::OnStart() {
    // changeCamera() steps on by one before it applies anything, so starting one lower lands on
    // the stored camera: 2 becomes 1, then 2 again.
    camType = UserSettings::GetCamType() - 1;
    changeCamera();
    camType1 = camera1->object->Get<SmoothFollow>();
}

void HUD_CamSwitch::OnFrame() {
    if (Input::KeyPressed("E") && !IsCovered()) changeCamera();
}

void HUD_CamSwitch::OnDraw() {
    if (!visible || IsCovered()) return;
    const Rect front = FromBottomRight(rect, DesignScale(), Vec2{marginRight, marginBottom} * DesignScale());
    rectBack = {front.x - marginRight * DesignScale() - front.width, front.y, front.width, front.height};
    DrawControl(front, frontTexture, "Camera", changeAvaliable ? 1 : 0.5f);
    if (backAvailable) DrawControl(rectBack, backTexture, "Rear view");
    if (backAvailable && IsPressed(rectBack)) showBack();
    if (IsPressed(front)) changeCamera();
}

bool HUD_CamSwitch::IsCovered() const {
    return std::ranges::any_of(covers, [](const Ref<Camera>& cover) { return cover->IsRunning(); });
}

void HUD_CamSwitch::changeCamera() {
    if (!changeAvaliable) return;
    SoundClass::PlayGear();
    // Wraps to 1 after the last camera: 1, 2, 3, 1 with a third one, and 1, 2, 1 without.
    camType = camType < (camera3 ? 3 : 2) ? camType + 1 : 1;
    UserSettings::SetCamType(camType);
    camera1->SetEnabled(camType == 1);
    camera2->SetEnabled(camType == 2);
    if (camera3) camera3->SetEnabled(camType == 3);
    if (!compass) return;
    compass->SetLocalScale(camType == 1 ? compasScale1 : camType == 2 ? compasScale2 : compasScale3);
    compass->SetLocalPosition(camType == 1   ? compasPosition1
                              : camType == 2 ? compasPosition2
                                             : compasPosition3);
}

void HUD_CamSwitch::showBack() {
    backEnabled = !backEnabled;
    if (backEnabled) saveCamType = camType;
    // From 0 the step lands on camera 1, which the rear view borrows. On the way back a saved 3
    // becomes 2 and steps to 3.
    camType = backEnabled ? 0 : saveCamType - 1;
    // Has to be true here, or changeCamera() would return at once when the rear view is being
    // left.
    changeAvaliable = true;
    changeCamera();
    changeAvaliable = camType1->cameraEnabled = !backEnabled;

    Object& view = *camera1->object;
    view.SetParent(rearViewMount);
    view.SetLocalPosition({0, 0, backEnabled ? 10 : -10});
    view.SetLocalEuler({0, backEnabled ? 180 : 0, 0});
    if (!backEnabled) view.SetParent(nullptr);
}

int HUD_Gearbox::getGear() { return Car::GEAR_ID; }

void HUD_Gearbox::OnFrame() {
    if (Input::KeyPressed("Space")) Flip();
}

void HUD_Gearbox::Flip() {
    Car::GEAR_ID = -Car::GEAR_ID;
    SoundClass::PlayGear();
}

Rect HUD_Gearbox::Area() const {
    return FromBottomRight(rect, DesignScale(), Vec2{marginRight, marginBottom} * DesignScale());
}

void HUD_Gearbox::DrawTextures() { Gui().Picture(Area(), getGear() == 1 ? knob1Texture : knob2Texture); }

void HUD_Gearbox::CheckTouch() {
    if (IsPressed(Area())) Flip();
}

void TippingButton::OnDraw() {
    if (!visible || LevelCore::IsScreenDisplay() || LevelCore::PAUSE) return;
    // The margins are not scaled: at 1280 pixels wide, 100 units become about 67 pixels while a
    // margin of 20 stays 20.
    const Rect area = FromBottomRight(rect, Screen::Size().x / 1920, {marginRight, marginBottom});
    DrawControl(area, backTexture, name);
    if (IsPressed(area)) LevelCore::OpenCloseTop();
}

}  // namespace kerb
