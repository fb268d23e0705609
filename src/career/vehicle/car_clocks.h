#pragma once

#include "platform/render/material.h"
#include "platform/scene/object.h"

namespace kerb {

class AudioSource;

/// The three dials, and the two lamps that blink when fuel or condition runs low.
class Ridu2017CarClocks : public Component {
public:
    // Where each look of a lamp lies in its material's texture.
    static constexpr Vec2 redLight{0, 0};
    static constexpr Vec2 yelowLight{0.5f, 0};
    static constexpr Vec2 offLight{0.5f, 0.5f};

    // The needles' angles, degrees about their y axes.
    float speed = 0;
    float condition = 0;
    float fuel = 0;

    Ref<Object> speedHand, conditionHand, fuelHand;
    Ref<Object> conditionClock, fuelClock;
    MaterialPtr conditionLed, fuelLed;
    Ref<Object> conditionIndicator, fuelLedIndicator;  ///< the lamps' glows
    Ref<Object> nitroIcon;
    Ref<AudioSource> infoSound;  ///< chimes when the fuel falls below a third; the cockpit's set has none, as
                                 ///< one chime is enough

    /// Where each needle points for a shown speed, or a fraction of the condition or the tank.
    static float SpeedAngle(float shown) { return Clamp01(shown / 160) * 226 - 113; }
    static float ConditionAngle(float percent) { return Clamp01(percent) * 115 - 100; }
    static float FuelAngle(float percent) { return Clamp01(1 - percent) * 115 - 15; }

    void PlayInfoSound();
    /// Leaves only the speedometer.
    void HideClocks();

private:
    /// The blinking of one warning lamp.
    struct Blink {
        bool isOn = false;
        int steps = 0;

        void Step(Material& led, Object& glow, float percent);
    };

    void OnStart() override;
    void OnStep() override;

    Blink fuelBlink;
    Blink conditionBlink;
    float lastFuelPercent = 1;
};

}  // namespace kerb
