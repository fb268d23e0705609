#pragma once

#include "platform/physics/collider.h"
#include "platform/time/clock.h"

namespace kerb {

inline bool IsPlayerBody(const Collider& collider) { return collider.object->name == "PlayerCarCollider"; }

/// Tells a spot that the car has gone although no exit was raised, as when it is moved away while the spot is
/// hidden, or gets a new body.
class CarPresence {
public:
    /// Call it whenever the car is reported inside, and when the spot is shown again.
    void Confirm() { lastSeenStep = Time::StepCount(); }
    bool HasLapsed() const { return Time::StepCount() - lastSeenStep > kPatienceSteps; }

private:
    static constexpr int kPatienceSteps = 3;

    int64_t lastSeenStep = 0;
};

}  // namespace kerb
