// Everything of the physics: bodies, colliders, wheels, hinges, casts and the layer matrix.
#pragma once

#include <optional>

#include "platform/physics/collider.h"
#include "platform/physics/hinge.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel.h"

namespace kerb {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Whether a cast can hit triggers.
enum class Triggers { Ignore, Hit };

class Physics {
public:
    /// The nearest hit. A ray never hits a box, sphere, capsule or hull that it starts inside.
    static std::optional<RayHit> Raycast(Vec3 from, Vec3 direction, float length = kInfinity,
                                         LayerMask layers = kAllLayers, Triggers triggers = Triggers::Ignore);
    static std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = kAllLayers,
                                          Triggers triggers = Triggers::Ignore);

    /// Says whether each of `some` meets each of `others`, both ways. At first every layer meets every layer.
    /// Set it before the scene is built.
    static void SetLayersMeet(LayerMask some, LayerMask others, bool meet = true);

    /// For the loop: moves the bodies by one fixed step, then reports triggers and collisions.
    static void Step();
};

}  // namespace kerb
