// What works inside the car: the choice of cockpit, the mirror, the wipers and the dashboard's needles.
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

/// Turns the dashboard's needles to the speed that the player is shown and to the engine's revs.
class DashboardNeedles : public Component {
public:
    /// A needle turns about its local z, which points into the dial, and stands upright at half its scale.
    struct Needle {
        Ref<Object> hand;
        float top = 1;      ///< the value at the end of the scale
        float sweep = 240;  ///< degrees from the start of the scale to its end
        float shown = 0;    ///< how far along the scale it points, 0 to 1
    };

    Needle speed, revs;

    /// The needle's turn about its z for a place on the scale from 0 to 1: positive turns it anticlockwise.
    static float Turn(const Needle& needle, float along) { return (0.5f - along) * needle.sweep; }

private:
    void OnFrame() override;
    static void Point(Needle& needle, float value);
};

}  // namespace kerb
