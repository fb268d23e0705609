#pragma once

#include "platform/scene/object.h"

namespace kerb {

class AudioSource;
class CarPlayableElementsLights;
class VehicleControl;

/// Publishes the player car's speed and gear, once a frame, for the dashboard, the tyres and the camera.
class Ridu2017Car : public Component {
public:
    static inline float speed = 0;      ///< as shown to the player
    static inline float realSpeed = 0;  ///< units per second
    // Always 1: the tank and the damage are the car settings'.
    static inline float fuel = 0;
    static inline float condition = 0;
    static inline float maxSpeed = 0, maxFuel = 0, maxCondition = 0;
    static inline float minSpeed = 0, minFuel = 0, minCondition = 0;
    static inline int gear = 0;
    static inline Ref<VehicleControl> vehicle;

    static float GetSpeed() { return speed; }
    static float GetRealSpeed() { return realSpeed; }
    static int GetCurrentGear() { return gear; }
    static float GetFuel() { return fuel; }
    static float GetCondition() { return condition; }

    // The light buttons, which work only in the simulation mode.
    void OnLeftBlinkerClick();
    void OnRightBlinkerClick();
    void OnHeadlightsClick();
    void OnDayLightClick();

private:
    void OnStart() override;
    void OnFrame() override;
    void PressLightButton(void (CarPlayableElementsLights::*button)());
};

/// The player car's doors and horn.
class Ridu2017CarAudio : public Component {
public:
    Ref<AudioSource> openDoorAudioClip;
    Ref<AudioSource> closeDoorAudioClip;

    void PlayOpenDoor();
    void PlayCloseDoor();
    void PlayHorn();
};

}  // namespace kerb
