#include "platform/physics/native/wheel_solver.h"

#include "platform/physics/native/body_proxy.h"
#include "platform/physics/native/collider_index.h"
#include "platform/time/clock.h"

namespace kerb::native {
namespace {

constexpr btScalar kDt = Time::kStep;
constexpr int kPasses = 4;
constexpr float kLargestTorque = 1e9f;
constexpr float kLargestGrip = 5;
constexpr float kFastestSpin = 200;            // radians per second
constexpr btScalar kRollingResistance = 0.01;  // share of the load
/// How much of a tyre force's leverage over the centre of mass is real. Enough to lean in a bend and to dip
/// under braking, too little to roll over on tyres that grip far better than real ones.
constexpr btScalar kLeverage = 0.3;
/// A suspension that has run out of travel pushes back this many times the excess per second, up to a limit.
constexpr btScalar kBumpStopRate = 8;
constexpr btScalar kFastestBump = 1.2;

/// Grip as a multiple of the load.
btScalar GripAt(const FrictionCurve& curve, btScalar slip) {
    const float sliding = InverseLerp(curve.extremumSlip, std::max(curve.asymptoteSlip, curve.extremumSlip),
                                      static_cast<float>(slip));
    const float value =
        Lerp(curve.extremumValue, std::min(curve.asymptoteValue, curve.extremumValue), sliding);
    return Clamp(value * curve.stiffness, 0, kLargestGrip);
}

/// One direction in which a wheel pushes on its body, and the impulse given so far in this step.
class Push {
public:
    Push() = default;
    Push(const btRigidBody& body, const btVector3& along, const btVector3& arm)
        : direction(along),
          lever(arm.cross(along)),
          turn(body.getInvInertiaTensorWorld() * lever),
          mobility(body.getInvMass() + lever.dot(turn)) {}

    btScalar Speed(const btRigidBody& body) const {
        return direction.dot(body.getLinearVelocity()) + lever.dot(body.getAngularVelocity());
    }
    btScalar Impulse() const { return impulse; }

    /// Works towards `speed + softness * impulse == target`, with the impulse kept within bounds.
    void Solve(btRigidBody& body, btScalar target, btScalar softness, btScalar low, btScalar high) {
        const btScalar wanted = impulse + (target - Speed(body) - softness * impulse) / (mobility + softness);
        const btScalar change = btClamped(wanted, low, high) - impulse;
        impulse += change;
        body.setLinearVelocity(body.getLinearVelocity() + direction * (change * body.getInvMass()));
        body.setAngularVelocity(body.getAngularVelocity() + turn * change);
    }

private:
    btVector3 direction;
    btVector3 lever;
    btVector3 turn;
    btScalar mobility = 1;
    btScalar impulse = 0;
};

btScalar ImpulseOf(float torque, float radius) {
    return Clamp(torque, -kLargestTorque, kLargestTorque) / radius * kDt;
}

}  // namespace

/// Where a tyre touches the ground.
class WheelSolver::Patch {
public:
    /// `weight` is the force that this wheel carries at rest.
    Patch(Wheel& tyre, const RayHit& ground, const btRigidBody& body, btScalar weight)
        : wheel(&tyre), restingLoad(weight * kDt) {
        const Object& hub = *tyre.object;
        const btVector3 normal = ToBullet(Dot(ground.normal, hub.Up()) > 0.5f ? ground.normal : hub.Up());
        const btVector3 heading = ToBullet(hub.Rotation() * AngleAxis(tyre.steerAngle, kUp) * kForward);
        const btVector3 side = normal.cross(heading).normalized();
        const btVector3 arm = ToBullet(ground.point) - body.getCenterOfMassPosition();
        const btVector3 tyreArm = arm - normal * (arm.dot(normal) * (1 - kLeverage));
        suspension = bumpStop = Push(body, normal, arm);
        sideways = Push(body, side, tyreArm);
        forward = Push(body, side.cross(normal), tyreArm);

        sidewaysGrip = GripAt(tyre.sidewaysFriction, btFabs(sideways.Speed(body)));
        forwardGrip = GripAt(tyre.forwardFriction, 0);
        // A rolling tyre needs some slip to build its force; a standing one must not creep down a slope.
        const float rolling = SmoothStep(1, 8, static_cast<float>(btFabs(forward.Speed(body))));
        sidewaysSoftness =
            rolling * tyre.sidewaysFriction.extremumSlip / (sidewaysGrip * restingLoad + SIMD_EPSILON);
    }

    void Solve(btRigidBody& body) {
        Carry(body);
        const btScalar sideLimit = sidewaysGrip * suspension.Impulse();
        sideways.Solve(body, 0, sidewaysSoftness, -sideLimit, sideLimit);

        // The brake holds the wheel still with up to its torque, either way from what the motor gives.
        const btScalar limit = ForwardLimit();
        forward.Solve(body, 0, 0, btClamped(Motor() - Brake(), -limit, limit),
                      btClamped(Motor() + Brake(), -limit, limit));
    }

    /// The tyre turns with the road, and faster by the slip that its driving force takes.
    void Finish(const btRigidBody& body) const {
        const btScalar drive = std::copysign(btMax(btFabs(Motor()) - Brake(), btScalar(0)), Motor());
        const btScalar effort = btClamped(drive / (ForwardLimit() + SIMD_EPSILON), btScalar(-1), btScalar(1));
        const btScalar tread = forward.Speed(body) + effort * wheel->forwardFriction.extremumSlip;
        wheel->spin = static_cast<float>(tread / wheel->radius);
    }

private:
    /// The spring and damper are solved for the end of the step, which is stable whatever their values.
    void Carry(btRigidBody& body) {
        const btScalar softness = 1 / (kDt * (wheel->spring * kDt + wheel->damper) + SIMD_EPSILON);
        const btScalar sprung = restingLoad + wheel->spring * wheel->lift * kDt;
        suspension.Solve(body, sprung * softness, softness, 0, BT_LARGE_FLOAT);

        const btScalar excess = wheel->lift - wheel->suspensionDistance / 2;
        if (excess > 0)
            bumpStop.Solve(body, btMin(excess * kBumpStopRate, kFastestBump), 0, 0, BT_LARGE_FLOAT);
    }

    btScalar ForwardLimit() const { return forwardGrip * suspension.Impulse(); }
    btScalar Motor() const { return ImpulseOf(wheel->motorTorque, wheel->radius); }
    btScalar Brake() const {
        return btFabs(ImpulseOf(wheel->brakeTorque, wheel->radius)) +
               kRollingResistance * suspension.Impulse();
    }

    Wheel* wheel;
    btScalar restingLoad;  ///< as an impulse
    Push suspension;
    Push bumpStop;
    Push sideways;
    Push forward;
    btScalar sidewaysGrip;
    btScalar forwardGrip;
    btScalar sidewaysSoftness;
};

void WheelSolver::Drive(Rigidbody& owner, btRigidBody& body) {
    if (gatheredVersion != layoutVersion) Gather(owner);
    if (wheels.empty()) return;
    WakeIfAsked(body);
    if (!body.isActive()) return;

    const btScalar weight = Length(kGravity) / body.getInvMass() / static_cast<btScalar>(wheels.size());
    std::vector<Patch> patches;
    patches.reserve(wheels.size());
    for (const Ref<Wheel>& wheel : wheels) {
        // The ray starts at the top of the tyre, to find a kerb that the hub has already passed.
        const Object& hub = *wheel->object;
        const float droop = wheel->suspensionDistance / 2;
        const std::optional<RayHit> ground = ColliderIndex::Get().Cast(
            hub.Position() + hub.Up() * wheel->radius, hub.Position() - hub.Up() * (wheel->radius + droop),
            LayerMatrix::MetBy(hub.Layer()), ColliderIndex::Targets::Scenery);
        wheel->lift = ground ? 2 * wheel->radius - ground->distance : -droop;
        if (ground) {
            patches.emplace_back(*wheel, *ground, body, weight);
        } else {
            SpinFreely(*wheel);
        }
    }

    // The wheels answer to this step's gravity too, which Bullet adds only after them.
    const btVector3 fall = body.getGravity() * kDt;
    body.setLinearVelocity(body.getLinearVelocity() + fall);
    for (int pass = 0; pass < kPasses; ++pass) {
        for (Patch& patch : patches) patch.Solve(body);
        std::ranges::reverse(patches);  // No wheel always has the last word, or the car would pull to a side.
    }
    for (const Patch& patch : patches) patch.Finish(body);
    body.setLinearVelocity(body.getLinearVelocity() - fall);
}

void WheelSolver::Gather(Rigidbody& owner) {
    gatheredVersion = layoutVersion;
    wheels = owner.object->GetAllInChildren<Wheel>();
    std::erase_if(wheels, [&](const Ref<Wheel>& wheel) {
        return !wheel->IsRunning() || BodyProxy::OwnerOf(*wheel->object).Pointer() != &owner;
    });
}

void WheelSolver::WakeIfAsked(btRigidBody& body) {
    const bool isDriven =
        std::ranges::any_of(wheels, [](const Ref<Wheel>& w) { return w->motorTorque != 0; });
    const bool isBraked =
        std::ranges::any_of(wheels, [](const Ref<Wheel>& w) { return w->brakeTorque != 0; });
    if (isDriven || isBraked != wasBraked) body.activate();
    wasBraked = isBraked;
}

void WheelSolver::SpinFreely(Wheel& wheel) {
    const float inertia = std::max(wheel.mass * wheel.radius * wheel.radius / 2, 1e-3f);
    const float driven =
        Clamp(wheel.spin + wheel.motorTorque / inertia * Time::kStep, -kFastestSpin, kFastestSpin);
    wheel.spin = MoveToward(driven, 0, std::abs(wheel.brakeTorque) / inertia * Time::kStep);
}

}  // namespace kerb::native
