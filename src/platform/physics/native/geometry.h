#pragma once

#include <memory>
#include <optional>

#include "platform/physics/collider.h"
#include "platform/physics/native/bullet.h"

class btCollisionShape;

namespace kerb::native {

/// A collider's shape with its object's scale worked in.
struct Geometry {
    std::shared_ptr<btCollisionShape> shape;  ///< null for a mesh without triangles
    Vec3 center;                              ///< from the object's position, along its axes
};

enum class MeshAs { Triangles, Hull };

Geometry MakeGeometry(const Collider::Shape& shape, Vec3 scale, MeshAs meshAs);

struct PlacedShape {
    btCollisionShape& shape;
    const btTransform& pose;
};

/// `convex` must not be a triangle mesh; `other` may be anything.
bool Overlap(PlacedShape convex, PlacedShape other);

struct ShapeHit {
    btScalar fraction = 1;  ///< of the way along the ray
    btVector3 normal;
};

std::optional<ShapeHit> CastRay(PlacedShape target, const btVector3& from, const btVector3& to);

}  // namespace kerb::native
