#pragma once

#include <memory>
#include <optional>

#include "platform/scene/object.h"

namespace kerb {

namespace native {
class BodyProxy;
}

/// Moves its object by gravity, forces and contacts, with the solid colliders at and below it as its shape.
/// The fields may be set at any time. Moving the object by hand teleports the body and keeps its velocity.
class Rigidbody : public Component {
public:
    enum Motion { kDynamic, kKinematic };

    explicit Rigidbody(Motion motion = kDynamic) : isKinematic(motion == kKinematic) {}

    float mass = 1;
    /// From the object's position along its axes, unscaled. Unset, it is the middle of the solid colliders.
    std::optional<Vec3> centerOfMass;
    bool useGravity = true;
    float drag = 0;             ///< share of the velocity lost per second
    float angularDrag = 0.05f;  ///< the same for the spin
    Vec3 velocity;              ///< units per second
    Vec3 angularVelocity;       ///< radians per second, about the world's axes

    /// A kinematic body goes only where its object is put. Turning kinematic stops it dead.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool kinematic);

    /// Pushes throughout the next step. A kinematic body ignores all three of these.
    void AddForce(Vec3 force);
    void AddImpulse(Vec3 impulse);
    void AddVelocity(Vec3 linear, Vec3 angular = kZero);
    /// Sets both velocities to zero.
    void Stop();

    /// A body falls asleep after resting for two seconds, and wakes when it is pushed, driven or moved.
    bool IsSleeping() const;
    void WakeUp();

private:
    friend class native::BodyProxy;

    void OnEnable() override;
    void OnDisable() override;
    void ReassignColliders();

    bool isKinematic;
    Transient<std::shared_ptr<native::BodyProxy>> proxy;
};

}  // namespace kerb
