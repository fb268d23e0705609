#pragma once

#include "platform/scene/object.h"

namespace kerb {

namespace native {
class WheelSolver;
}

/// How hard a tyre grips along one direction, as a multiple of the load on it. Slip is in units per second.
/// The grip rises to `extremumValue` at `extremumSlip`, then eases to `asymptoteValue`, which counts only as
/// far as it is the lower of the two. All of it is multiplied by `stiffness`.
struct FrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 4;
    float asymptoteValue = 0.8f;
    float stiffness = 1;
};

/// A sprung wheel of the nearest Rigidbody above it, with its hub at its object while the vehicle rests.
/// It rolls on the solids without a body that its layer meets, and reports no contacts.
/// Torques and the steering angle stay as set; any torque, infinity too, is cut to what the grip allows.
class Wheel : public Component {
public:
    float radius = 0.5f;
    float mass = 20;                  ///< decides how fast it spins up off the ground
    float suspensionDistance = 0.3f;  ///< the whole travel, half of it each way from rest
    float spring = 35000;             ///< force per unit of travel
    float damper = 4500;              ///< force per unit of travel per second
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction;

    float motorTorque = 0;  ///< positive drives forward
    float brakeTorque = 0;
    float steerAngle = 0;  ///< degrees, positive to the right

    /// Turns per minute, negative when rolling backward.
    float Rpm() const { return spin * 60 / (2 * kPi); }
    /// How far the hub now stands above its place of rest; negative when it hangs down.
    float Lift() const { return lift; }

private:
    friend class native::WheelSolver;

    void OnEnable() override;
    void OnDisable() override;
    void OnRearranged() override;

    float spin = 0;  ///< radians per second
    float lift = 0;
};

}  // namespace kerb
