/*
 * Hides the simulation's own objects at the start and works the indicator and headlight objects of
 * a car model. A button press goes through CarPlayableElementsLightsBlinker to the lights, where
 * it switches a side on or off. The blinker's timer then calls Change(), which flips the lamps of
 * the side that is on.
 */
#include "career/state/simulation.h"

#include "career/state/sound_manager.h"

namespace kerb {

void SimCarButtonsHud::OnStart() {
    leftBlinker->SetActive(false);
    rightBlinker->SetActive(false);
}

void SimCityChange::OnStart() {
    for (const Ref<Object>& shown : showObjects) shown->SetActive(false);
    // The work is done once the objects are hidden, so the component removes itself.
    Destroy(this);
}

// Either object may be missing. Toggle() treats a lamp without a lit object as dark, so its unlit
// object simply stays shown.
void CarPlayableElementsLights::Lamp::Show(bool isLit) const {
    if (lit) lit->SetActive(isLit);
    if (unlit) unlit->SetActive(!isLit);
}

CarPlayableElementsLights::Side CarPlayableElementsLights::LeftSide() {
    // The flag and timer are held by reference, so a change made through this temporary Side, even
    // a const one, reaches the component's own fields.
    return {leftIndicatorIsActive,
            leftTimer,
            {{indicatorFrontLON, indicatorFrontLOFF},
             {indicatorWingLON, indicatorWingLOFF},
             {indicatorRearLON, indicatorRearLOFF}}};
}

CarPlayableElementsLights::Side CarPlayableElementsLights::RightSide() {
    return {rightIndicatorIsActive,
            rightTimer,
            {{indicatorFrontRON, indicatorFrontROFF},
             {indicatorWingRON, indicatorWingROFF},
             {indicatorRearRON, indicatorRearROFF}}};
}

void CarPlayableElementsLights::OnStart() {
    HideLit(LeftSide());
    HideLit(RightSide());
}

void CarPlayableElementsLights::OnLeftBlinkerClick() { Click(LeftSide(), RightSide()); }

void CarPlayableElementsLights::OnRightBlinkerClick() { Click(RightSide(), LeftSide()); }

void CarPlayableElementsLights::OnHeadlightsLightClick() { Lamp{headlightON, headlightOFF}.Toggle(); }

void CarPlayableElementsLights::OnDayLightClick() { Lamp{dlrON, dlrOFF}.Toggle(); }

void CarPlayableElementsLights::Change() {
    for (const Side& side : {LeftSide(), RightSide()}) {
        if (!side.isActive) continue;
        for (const Lamp& lamp : side.lamps) lamp.Toggle();
        side.timer = 0;
        Ridu2017SoundManager::PlayBlinker();
    }
}

void CarPlayableElementsLights::HideLit(const Side& side) {
    for (const Lamp& lamp : side.lamps) {
        if (lamp.lit) lamp.lit->SetActive(false);
    }
}

// Starts with the lit objects hidden so that the three lamps blink in step; one left lit would
// flash opposite to the others. They come on at the next Change().
void CarPlayableElementsLights::TurnOn(const Side& side) {
    side.timer = 0;
    side.isActive = true;
    HideLit(side);
}

void CarPlayableElementsLights::TurnOff(const Side& side) {
    side.isActive = false;
    for (const Lamp& lamp : side.lamps) lamp.Show(false);
}

// Keeps the sides exclusive for clicks: pressing left while right blinks starts left and darkens
// right, and pressing left again darkens left.
void CarPlayableElementsLights::Click(const Side& side, const Side& other) {
    if (side.isActive) return TurnOff(side);
    TurnOn(side);
    TurnOff(other);
}

void CarPlayableElementsLightsBlinker::OnStart() {
    Blink();
    // Each call flips the lamps, so a half-second interval makes a full blink of one second.
    Every(kBlinkSeconds, kBlinkSeconds, [this] { Blink(); });
}

void CarPlayableElementsLightsBlinker::Press(void (CarPlayableElementsLights::*button)()) {
    Ridu2017SoundManager::PlayButtonSound1();
    if (FindLights()) ((*lights).*button)();
}

void CarPlayableElementsLightsBlinker::Blink() {
    if (FindLights()) lights->Change();
}

bool CarPlayableElementsLightsBlinker::FindLights() {
    // The search is repeated on each blink or press until it succeeds, so a car model that appears
    // later is still found.
    if (!lights && object->Parent()) lights = object->Parent()->GetInChildren<CarPlayableElementsLights>();
    return static_cast<bool>(lights);
}

}  // namespace kerb
