/*
 * Turns touches on the drawn pedals into static values, and runs a mouse wheel that keeps its own
 * angle. The pedals read touches while drawing, against rectangles laid out in the same call, so a
 * pedal that is not visible takes no input. Whether the level has a siren is set in OnStart(), and
 * until then the answer to IsSirenWanted() is no.
 */
#include "levelgame/controls/pedals.h"

#include "levelgame/car/level_car.h"
#include "levelgame/controls/control_face.h"
#include "levelgame/sound_class.h"
#include "levelgame/state/level_core.h"
#include "platform/store/store.h"
#include "platform/time/clock.h"

namespace kerb {
namespace {

constexpr std::string_view kSirenKey = "sirenEnabled";

}  // namespace

void HUD_Accelerate::OnDraw() {
    if (!visible) return;
    const Rect pair = FromBottomRight(rect, DesignScale(), Vec2{marginRight, marginBottom} * DesignScale());
    top = {pair.x, pair.y, pair.width, pair.width};
    bottom = {pair.x, pair.y + pair.width, pair.width, pair.width};
    DrawControl(top, accelerateTexture, "Accelerate");
    DrawControl(bottom, backTexture, "Slow down");

    // Power lasts only while a finger is down, so each draw clears it and works it out again. The
    // gear is not cleared and stays as last set. With several fingers on the squares, the last in
    // the list decides.
    Reset();
    for (const Touch& touch : Input::Touches()) {
        if (!IsTouching(touch, top) && !IsTouching(touch, bottom)) continue;
        Car::GEAR_ID = IsTouching(touch, top) ? 1 : -1;
        power = static_cast<float>(Car::GEAR_ID);
        LevelCore::StartClock();
    }
}

bool HUD_Brake::IsSirenWanted() { return hasSiren && Store::GetBool(kSirenKey, true); }

void HUD_Brake::OnStart() {
    hasSiren = sirenVisible;
    if (!sirenVisible) Store::SetBool(kSirenKey, false);
    sirenEnabled = IsSirenWanted();
    if (sirenEnabled) SoundClass::StartCarSiren();
}

void HUD_Brake::OnDraw() {
    if (!visible) return;
    const Rect pedal = FromBottomRight(rect, DesignScale(), {marginRight, marginBottom});
    rectFake = {pedal.x, pedal.y, pedal.width, pedal.width};
    DrawControl(rectFake, backTexture, "Brake");
    isDown = IsTouched(rectFake);
    if (sirenVisible) DrawSiren(pedal);
}

void HUD_Brake::DrawSiren(Rect pedal) {
    const float width = sirenRect.width * DesignScale();
    const Rect area{pedal.Center().x - width / 2, pedal.y - pedal.height, width, pedal.height};
    DrawControl(area, sirenTexture, "Siren", sirenEnabled ? 1 : 0.6f);
    // Only the frame in which the finger lands counts, so holding it does not flip the siren
    // again.
    if (!IsPressed(area)) return;
    sirenEnabled = !sirenEnabled;
    Store::SetBool(kSirenKey, sirenEnabled);
    sirenEnabled ? SoundClass::StartCarSiren() : SoundClass::StopCarSiren();
}

void HUD_AxisTouch::OnDraw() {
    Rect area = FromBottomRight(rect, DesignScale(), {0, marginBottom});
    // The x counted from the right edge is dropped: here marginRight is pixels from the left.
    area.x = marginRight;
    if (visible) Gui().Picture(area, backTexture);
}

Rect SteerWheel::Area() const { return FromBottomRight({75, 75, wheelSize, wheelSize}, 1, {0, 0}); }

void SteerWheel::OnFrame() {
    wheelPosition = Area();
    wheelCenter = {wheelPosition.Center().x, Screen::Size().y - wheelPosition.Center().y};
    const Touch* mouse = Input::FindTouch(Input::kMouseFinger);
    const bool wasHeld = wheelBeingHeld;
    wheelBeingHeld = mouse && mouse->phase != TouchPhase::Ended && (wasHeld || IsPressed(Area()));
    if (!wheelBeingHeld) {
        wheelAngle = MoveToward(wheelAngle, 0, wheelFreeSpeed * Time::Delta());
        return;
    }
    const Vec2 reach = mouse->position - wheelCenter;
    const float angle = Degrees(std::atan2(std::abs(reach.x), reach.y));
    // This runs in the first frame of a hold too, before the return below, because it stores the
    // angle that the next frame's turn is measured from.
    const float turn = angle - std::exchange(wheelTempAngle, angle);
    if (!wasHeld || Length(reach) <= 20) return;
    // The angle is 0 straight up and 180 straight down on both sides, so the side decides the
    // sign. Moving from up to due right is a turn of 90 and takes the wheel from 0 to -90, which
    // is to the right.
    wheelAngle = Clamp(wheelAngle + (reach.x > 0 ? -turn : turn), -maximumAngle, maximumAngle);
}

void SteerWheel::OnDraw() {
    Gui gui;
    gui.Rotate(-wheelAngle, Area().Center() + deltaPivot);
    gui.Picture(Area(), wheelTexture);
}

}  // namespace kerb
