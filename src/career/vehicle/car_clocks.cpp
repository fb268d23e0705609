/*
 * Turns the shown speed, the fuel and the condition into needle angles and lamp states at every
 * step. Each lamp has its own blink state, so the two can blink out of time with each other.
 */
#include "career/vehicle/car_clocks.h"

#include "career/state/car_settings.h"
#include "career/state/game_switch.h"
#include "career/state/settings.h"
#include "career/vehicle/car.h"
#include "platform/audio/audio_source.h"

namespace kerb {
namespace {

constexpr float kLow = 0.33f;
constexpr float kVeryLow = 0.15f;
constexpr int kStepsInABlink = 14;

}  // namespace

void Ridu2017CarClocks::OnStart() {
    if (!Ridu2017GameSwitch::GameIsEngineV2()) HideClocks();
    if (!SimSettings::IS_SIMULATION) Destroy(nitroIcon);
    conditionIndicator->SetActive(false);
    fuelLedIndicator->SetActive(false);
    conditionLed->uvOffset = fuelLed->uvOffset = offLight;
}

void Ridu2017CarClocks::OnStep() {
    const float fuelPercent = Ridu2017CarSettings::FuelPercent();
    const float conditionPercent = Ridu2017CarSettings::ConditionPercent();
    // A shown speed of 80 is half of the 160 scale and gives 0.5 * 226 - 113 = 0, the middle of
    // the dial.
    speed = SpeedAngle(Ridu2017Car::speed);
    condition = ConditionAngle(conditionPercent);
    // Turns the opposite way to the condition needle: a full tank gives -15 and an empty one 100,
    // while condition runs from -100 when empty to 15 when full.
    fuel = FuelAngle(fuelPercent);
    speedHand->SetLocalEuler({0, speed, 0});
    conditionHand->SetLocalEuler({0, condition, 0});
    fuelHand->SetLocalEuler({0, fuel, 0});

    fuelBlink.Step(*fuelLed, *fuelLedIndicator, fuelPercent);
    conditionBlink.Step(*conditionLed, *conditionIndicator, conditionPercent);
    // The exchange stores the new level while comparing the old one, so a fall from 0.34 to 0.32
    // chimes once and later steps below the limit stay silent.
    if (std::exchange(lastFuelPercent, fuelPercent) >= kLow && fuelPercent < kLow) PlayInfoSound();
}

void Ridu2017CarClocks::Blink::Step(Material& led, Object& glow, float percent) {
    if (percent >= kLow) {
        *this = {};
    } else if (++steps == kStepsInABlink) {
        *this = {.isOn = !isOn};
    } else {
        return;
    }
    glow.SetActive(isOn);
    // Reached only on a reset or a toggle, so a lamp takes its new colour at its next flash:
    // yellow at 0.2, red at 0.1.
    led.uvOffset = !isOn ? offLight : percent < kVeryLow ? redLight : yelowLight;
}

void Ridu2017CarClocks::PlayInfoSound() {
    if (infoSound) infoSound->Play();
}

void Ridu2017CarClocks::HideClocks() {
    if (!conditionClock || !fuelClock) return;
    for (const Ref<Object>& part : {conditionClock, fuelClock, conditionHand, fuelHand})
        part->SetActive(false);
}

}  // namespace kerb
