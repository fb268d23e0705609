#pragma once

#include "platform/input/input.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"

namespace kerb {

/// The steering of the level game, and of the career when the player has chosen the wheel. A finger turns it,
/// or two arrow areas, or the device's tilt. Its object is the wheel's picture.
class HUD_SteerWheel : public Component {
public:
    static constexpr int kNoFinger = -1;

    static inline Ref<HUD_SteerWheel> INSTANCE;

    float maximumAngle = 500;     ///< degrees, either way
    float steerPower = 1.2f;      ///< what GetAngle() answers at full lock
    float wheelSize = 256;        ///< pixels
    float wheelFreeSpeed = 200;   ///< degrees a second at which it returns when let go
    float wheelAngle = 0;         ///< degrees; positive is to the left
    bool wheelBeingHeld = false;  ///< by the mouse
    int fingerId = kNoFinger;
    Touch touchFinger;  ///< as it was when it took hold

    // In pixels from the top left, but for the centre, which counts from the bottom left as touches do.
    Rect wheelPosition;
    Rect wheelTouchPosition;
    Vec2 wheelCenter{0, 0};

    Rect rect{0, 0, 750, 340};  ///< the two arrows side by side, on a screen 1200 high
    float marginRight = 10;     ///< pixels left of the arrows
    float marginBottom = 0;
    float responseSpeed = 0;
    bool visible = true;  ///< for the level core; the wheel shows whatever it is
    Vec2 deltaPivot{0, 0};

    // Not read: the wheel steers by GameSettings::STEERING_TYPE, and the pedals have their own power.
    int steerType = 1;
    float axisValue = 1;
    float returnToCentreSpeed = 3;
    TexturePtr backTexture, wheelTexture;
    static inline float power = 0, accelerate = 0;
    static constexpr float scale = 1.5f;
    static constexpr float accelerateSpeed = 5;

    /// Positive steers right. 0 when there is no wheel.
    static float GetAngle();
    static void Reset();

    /// Where `rect` lies on this screen, in pixels from the top left.
    Rect ArrowArea() const;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    void LayOut();
    void SteerByFinger();
    void SteerByButtons();
    void TakeHold();
    void Follow(Vec2 finger);
    void LetGo();
    float FingerAngle(Vec2 finger) const;
    void SetAngle(float degrees) { wheelAngle = Clamp(degrees, -maximumAngle, maximumAngle); }

    float wheelTempAngle = 0;  ///< the finger's last angle from straight up, 0 to 180 on either side
};

}  // namespace kerb
