/*
 * Switches each lamp between its lit and unlit objects. Lamps builds a table of references to the
 * component's fields, which FindLights fills and the other methods read. Braking sets the rear
 * pair at once, while OnStep flips the blinking lamps.
 */
#include "world/traffic/car_lamps.h"

#include "platform/core.h"

namespace kerb {
namespace {

using Lights = Ridu2017TrafficCarLights;

constexpr int kBlinkSteps = 20;

}  // namespace

std::array<Lights::Lamp, 4> Lights::Lamps() {
    using enum Ridu2017TrafficCarLightsDirectionType;
    return {{{frontLeftLightOn, frontLeftLightOff, "front_left", false, Left},
             {frontRightLightOn, frontRightLightOff, "front_right", false, Right},
             {backLeftLightOn, backLeftLightOff, "tail_left", true, Left},
             {backRightLightOn, backRightLightOff, "tail_right", true, Right}}};
}

void Lights::Lamp::Show(bool isLit) const {
    lit->SetActive(isLit);
    unlit->SetActive(!isLit);
}

void Lights::FindLights() {
    for (const Lamp& lamp : Lamps()) {
        // Writes through the table's reference into the component's own field.
        lamp.lit = object->Find(fmt::format("Car Body/Lights/light_{}_ind", lamp.name));
        lamp.unlit = object->Find(fmt::format("Car Body/Lights/light_{}_off", lamp.name));
    }
}

void Lights::OnStart() {
    for (const Lamp& lamp : Lamps()) lamp.Show(false);
}

void Lights::SetLightType(Ridu2017TrafficCarLightsType type) {
    lightType = type;
    for (const Lamp& lamp : Lamps()) {
        if (lamp.isBack) lamp.Show(type == Ridu2017TrafficCarLightsType::Break);
    }
}

void Lights::OnStep() {
    // Lamps flip on every twentieth step, so on and off together take forty.
    if (++blinkCounter < kBlinkSteps) return;
    blinkCounter = 0;
    for (const Lamp& lamp : Lamps()) {
        // Front matches no lamp's side, so nothing blinks for it.
        const bool blinks = lightType == Ridu2017TrafficCarLightsType::Destroy || lamp.side == directType;
        if (blinks) lamp.Show(!lamp.lit->IsActiveSelf());
    }
}

}  // namespace kerb
