/*
 * Keeps one steering angle and answers it as a signed share through a static call. Each frame lays
 * the wheel out afresh, then lets the chosen steering type write the angle: a finger on the wheel,
 * the arrows or the tilt. A finger is followed by its id from the touch that began on the wheel
 * until it ends or is gone, and only changes in its angle turn the wheel.
 */
#include "levelgame/controls/steer_wheel.h"

#include "levelgame/state/game_settings.h"
#include "platform/render/screen.h"
#include "platform/time/clock.h"
#include "platform/ui/canvas.h"

namespace kerb {
namespace {

constexpr float kMargin = 10;     ///< pixels
constexpr float kHubRadius = 20;  ///< pixels; this close to the centre a finger's angle means nothing

Vec2 FromTopLeft(Vec2 touch) { return {touch.x, Screen::Size().y - touch.y}; }

}  // namespace

float HUD_SteerWheel::GetAngle() {
    // With the defaults a wheel angle of -250 gives 250 / 500 * 1.2 = 0.6, so the answer can go
    // beyond 1.
    return INSTANCE ? -INSTANCE->wheelAngle / INSTANCE->maximumAngle * INSTANCE->steerPower : 0;
}

void HUD_SteerWheel::Reset() {
    if (INSTANCE) INSTANCE->wheelAngle = 0;
}

Rect HUD_SteerWheel::ArrowArea() const {
    const float scale = Screen::Size().y / 1200;
    const float top = Screen::Size().y - (rect.y + rect.height) * scale - marginBottom;
    return {marginRight, top, rect.width * scale, rect.height * scale};
}

void HUD_SteerWheel::OnEnable() {
    LetGo();
    wheelAngle = 0;
    object->SetLocalEuler(kZero);
}

void HUD_SteerWheel::OnStart() {
    INSTANCE = this;
    LayOut();
}

void HUD_SteerWheel::LayOut() {
    // Up to 16:9 this is a share of the width. Beyond that the wheel would outgrow the screen's height.
    wheelSize = 280 * Canvas::Scale();
    wheelPosition = {kMargin, Screen::Size().y - wheelSize - kMargin, wheelSize, wheelSize};
    // Reaches half a wheel further to the right than the picture, so a near miss there still takes
    // hold.
    wheelTouchPosition = {wheelPosition.x, wheelPosition.y, 1.5f * wheelSize, 1.5f * wheelSize};
    wheelCenter = Vec2(kMargin + wheelSize / 2);
}

void HUD_SteerWheel::OnFrame() {
    LayOut();
    if (GameSettings::STEERING_TYPE == GameSettings::kSteerByWheel) {
        SteerByFinger();
        object->SetLocalEuler({0, 0, wheelAngle});
        return;
    }
    SteerByButtons();
    // Comes last because it replaces what the arrows gave: a tilt of 0.5 sets -108 degrees, to the
    // right.
    if (GameSettings::STEERING_TYPE == GameSettings::kSteerByTilt) SetAngle(Input::Tilt().x * -180 * 1.2f);
}

void HUD_SteerWheel::SteerByFinger() {
    const Touch* finger = Input::FindTouch(fingerId);
    if (finger && finger->phase != TouchPhase::Ended) return Follow(finger->position);

    // The old id is dropped before a new touch is looked for, or a finger that is gone would stay
    // on record.
    LetGo();
    TakeHold();
    wheelAngle = MoveToward(wheelAngle, 0, wheelFreeSpeed * Time::Delta());
}

void HUD_SteerWheel::LetGo() {
    fingerId = kNoFinger;
    wheelBeingHeld = false;
}

void HUD_SteerWheel::TakeHold() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Began || !wheelTouchPosition.Contains(FromTopLeft(touch.position)))
            continue;
        fingerId = touch.id;
        wheelBeingHeld = touch.id == Input::kMouseFinger;
        touchFinger = touch;
        wheelTempAngle = FingerAngle(touch.position);
        return;
    }
}

void HUD_SteerWheel::Follow(Vec2 finger) {
    const float angle = FingerAngle(finger);
    // The last angle is stored even within the hub, so the wheel does not jump when the finger
    // comes out again. On the right side, going from 30 to 50 degrees is a turn of 20 and takes 20
    // off the wheel's angle.
    const float turn = angle - std::exchange(wheelTempAngle, angle);
    if (Distance(finger, wheelCenter) > kHubRadius)
        SetAngle(wheelAngle + (finger.x > wheelCenter.x ? -turn : turn));
}

float HUD_SteerWheel::FingerAngle(Vec2 finger) const {
    const Vec2 reach = finger - wheelCenter;
    return Degrees(std::atan2(std::abs(reach.x), reach.y));
}

/// Both arrows aim at 180 degrees to the left. The right one does so at a negative speed, and therefore runs
/// away from there to the full right lock.
void HUD_SteerWheel::SteerByButtons() {
    const Rect area = ArrowArea();
    float target = 0;
    responseSpeed = 360;
    for (const Touch& touch : Input::Touches()) {
        if (!area.Contains(FromTopLeft(touch.position))) continue;
        responseSpeed = touch.position.x < area.Center().x ? 160 : -160;
        target = 180;
    }

    // In a frame of 0.02 s the left arrow steps 160 * 0.02 * 3.5 = 11.2 degrees, up to 180. The
    // right one steps -11.2: no distance is that small, so from 0 it does not snap to the target
    // but goes on down until SetAngle() stops it at -500. With no finger the step is 25.2, back to
    // 0.
    const float step = responseSpeed * Time::Delta() * 3.5f;
    SetAngle(std::abs(target - wheelAngle) <= step ? target
                                                   : wheelAngle + (target < wheelAngle ? -step : step));
}

}  // namespace kerb
