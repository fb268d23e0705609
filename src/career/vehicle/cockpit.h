// What works inside the car: the choice of cockpit, the mirror and the wipers.
#pragma once

#include "platform/scene/object.h"

namespace kerb {

/// Places the cockpit and its camera in the editions that have one of their own.
class Ridu2017CarCockpit : public Component {
public:
    Ref<Object> camera;
    Vec3 cameraPositionTaxi, cameraPositionBus;
    Ref<Object> taxiCockpit, busCockpit;
    Vec3 cockpitPositionTaxi, cockpitPositionBus;

private:
    void OnStart() override;
    void Arrange(Ref<Object> model, Vec3 cameraPosition, Vec3 cockpitPosition);
};

/// Turns the mirror's camera by the angle at which the player looks at the mirror.
class Mirror : public Component {
public:
    Ref<Object> mirrorCam;
    Ref<Object> playerCam;

private:
    void OnFrame() override;
};

/// Swings its object a quarter turn about its y axis and back, then rests as long.
class Ridu2017Wiper : public Component {
public:
    bool status = false;           ///< switched on
    bool animationStatus = false;  ///< swinging, which it goes on doing until it is parked

    /// The HUD's button.
    void OnOff();
    void TurnOn();
    void TurnOff() { status = false; }

private:
    void OnStart() override;
    void OnFrame() override;

    Vec3 closeEulerAngles;
    Vec3 openEulerAngles;
    float t = 0;  ///< radians
};

}  // namespace kerb
