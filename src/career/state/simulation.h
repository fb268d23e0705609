// What the scene holds ready for the driving-simulation mode. In a career these only keep out of sight.
#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace kerb {

class SimCarButtonsHud : public Component {
public:
    Ref<Object> leftBlinker;
    Ref<Object> rightBlinker;

private:
    void OnStart() override;
};

class SimCityChange : public Component {
public:
    std::vector<Ref<Object>> showObjects;  ///< belong to the simulation
    std::vector<Ref<Object>> hideObjects;  ///< belong to the career

private:
    void OnStart() override;
};

class SimStartPositionCamera : public Component {
public:
    Ref<Object> camera;
    Ref<Object> startPosition;
};

/// A car model's indicators, headlights and daytime lights. Each lamp is two objects, lit and unlit; a model
/// may leave any of them out.
class CarPlayableElementsLights : public Component {
public:
    Ref<Object> headlightON, headlightOFF;
    Ref<Object> dlrON, dlrOFF;
    Ref<Object> indicatorFrontLON, indicatorFrontLOFF;
    Ref<Object> indicatorWingLON, indicatorWingLOFF;
    Ref<Object> indicatorRearLON, indicatorRearLOFF;
    Ref<Object> indicatorFrontRON, indicatorFrontROFF;
    Ref<Object> indicatorWingRON, indicatorWingROFF;
    Ref<Object> indicatorRearRON, indicatorRearROFF;

    // Listed here, but driven by the car.
    Ref<Object> genericBrakeON, genericBrakeOFF;
    Ref<Object> reverseON, reverseOFF;
    Ref<Object> tailON, tailOFF, tailBRAKE;
    Ref<Object> signOn, signOff;

    bool leftIndicatorIsActive = false;
    bool rightIndicatorIsActive = false;
    float leftTimer = 0;
    float rightTimer = 0;

    void OnLeftBlinkerClick();
    void OnRightBlinkerClick();
    void OnHeadlightsLightClick();
    void OnDayLightClick();

    void TurnOnLeftBlinker() { TurnOn(LeftSide()); }
    void TurnOffLeftBlinker() { TurnOff(LeftSide()); }
    void TurnOnRightBlinker() { TurnOn(RightSide()); }
    void TurnOffRightBlinker() { TurnOff(RightSide()); }
    /// One blink: lights or darkens the side that is on.
    void Change();

private:
    struct Lamp {
        Ref<Object> lit;
        Ref<Object> unlit;

        void Show(bool isLit) const;
        void Toggle() const { Show(lit && !lit->IsActiveSelf()); }
    };
    struct Side {
        bool& isActive;
        float& timer;
        Lamp lamps[3];
    };

    void OnStart() override;
    Side LeftSide();
    Side RightSide();
    static void HideLit(const Side& side);
    static void TurnOn(const Side& side);
    static void TurnOff(const Side& side);
    static void Click(const Side& side, const Side& other);
};

/// Makes the indicators blink, and takes the light buttons of the HUD.
class CarPlayableElementsLightsBlinker : public Component {
public:
    Ref<CarPlayableElementsLights> lights;  ///< when empty, looked for under the parent

    void OnLeftBlinkerClick() { Press(&CarPlayableElementsLights::OnLeftBlinkerClick); }
    void OnRightBlinkerClick() { Press(&CarPlayableElementsLights::OnRightBlinkerClick); }
    void OnHeadlightsLightClick() { Press(&CarPlayableElementsLights::OnHeadlightsLightClick); }
    void OnDayLightClick() { Press(&CarPlayableElementsLights::OnDayLightClick); }

private:
    static constexpr float kBlinkSeconds = 0.5f;

    void OnStart() override;
    void Press(void (CarPlayableElementsLights::*button)());
    void Blink();
    bool FindLights();
};

}  // namespace kerb
