#pragma once

#include <vector>

#include "platform/physics/wheel.h"

class btRigidBody;

namespace kerb {
class Rigidbody;
}

namespace kerb::native {

/// Carries, drives, brakes and steers one body on its wheels.
class WheelSolver {
public:
    /// Some wheel has appeared, gone or changed its body.
    static void InvalidateAll() { ++layoutVersion; }

    /// Changes the body's velocity by what its wheels do in one step.
    void Drive(Rigidbody& owner, btRigidBody& body);

private:
    class Patch;

    void Gather(Rigidbody& owner);
    void WakeIfAsked(btRigidBody& body);
    static void SpinFreely(Wheel& wheel);

    static inline int layoutVersion = 0;

    int gatheredVersion = -1;
    std::vector<Ref<Wheel>> wheels;
    bool wasBraked = false;
};

}  // namespace kerb::native
