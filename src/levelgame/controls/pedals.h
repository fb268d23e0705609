// The level's pedals. Their rectangles are in design units, from the bottom right of the screen.
#pragma once

#include "platform/render/texture.h"
#include "platform/scene/object.h"

namespace kerb {

/// Two squares: the upper one drives forward and the lower one brakes.
class HUD_Accelerate : public Component {
public:
    static inline float power = 0;  ///< 1, -1 or 0
    static inline float accelerate = 0;
    static constexpr float accelerateSpeed = 5;

    Rect rect{0, 30, 300, 600};
    Rect top, bottom;  ///< in pixels
    float marginRight = 20, marginBottom = 0;
    TexturePtr accelerateTexture, backTexture;
    bool visible = true;

    static float GetPower() { return power; }
    static void Reset() { power = accelerate = 0; }

private:
    void OnStart() override { Reset(); }
    void OnDisable() override { Reset(); }
    void OnDraw() override;
};

/// The brake pedal, with the siren's switch above it.
class HUD_Brake : public Component {
public:
    static inline bool isDown = false;
    static inline float power = 0, accelerate = 0;  ///< never set
    static constexpr float accelerateSpeed = 5;

    Rect rect{277, 30, 308, 217};
    Rect rectFake;  ///< the pedal's square, in pixels
    Rect sirenRect{277, 30, 217, 217};
    float marginRight = 20, marginBottom = 0;
    TexturePtr backTexture, sirenTexture;
    bool sirenVisible = true, sirenEnabled = true;
    bool visible = true;

    static bool GetIsDown() { return isDown; }
    static float GetPower() { return power; }
    static bool isActive() { return accelerate == 1; }
    /// The stored choice, in a level whose vehicle has a siren.
    static bool IsSirenWanted();

private:
    void OnStart() override;
    void OnDisable() override { isDown = false; }
    void OnDraw() override;
    void DrawSiren(Rect pedal);

    static inline bool hasSiren = false;
};

/// The picture of a pad in the bottom left corner.
class HUD_AxisTouch : public Component {
public:
    static inline float power = 0;  ///< never set
    static constexpr float scale = 1.5f;
    static constexpr float accelerateSpeed = 5;

    Rect rect{0, 0, 1125, 510};
    float marginRight = 10, marginBottom = 0;
    TexturePtr backTexture;
    bool visible = true;
    float axisValue = 1;
    float responseSpeed = 3;  ///< nothing reads it
    float returnToCentreSpeed = 3;

    static float GetPower() { return power / 100; }

private:
    void OnDraw() override;
};

/// An older wheel for the mouse, in the bottom right corner.
class SteerWheel : public Component {
public:
    static inline Ref<SteerWheel> INSTANCE;

    float maximumAngle = 500;
    float wheelSize = 256;       ///< pixels
    float wheelFreeSpeed = 200;  ///< degrees a second
    Vec2 deltaPivot{0, 0};
    TexturePtr wheelTexture;
    float wheelAngle = 0;  ///< positive is to the left
    bool wheelBeingHeld = false;
    Rect wheelPosition;      ///< in pixels from the top left
    Vec2 wheelCenter{0, 0};  ///< in pixels from the bottom left, as touches are

    static float GetAngle() { return INSTANCE ? -INSTANCE->wheelAngle / INSTANCE->maximumAngle : 0; }

private:
    void OnStart() override { INSTANCE = this; }
    void OnFrame() override;
    void OnDraw() override;
    Rect Area() const;

    float wheelTempAngle = 0;
};

}  // namespace kerb
