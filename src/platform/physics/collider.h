#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "platform/scene/object.h"

namespace kerb {

class Rigidbody;

namespace native {
class ColliderProxy;
class TriangleTree;
}  // namespace native

/// Triangles to collide with, three indices each. Made once and shared; both faces are solid.
struct CollisionMesh {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    mutable std::shared_ptr<native::TriangleTree> tree;  ///< built by the physics at first use
};
using CollisionMeshPtr = std::shared_ptr<const CollisionMesh>;

/// Without indices, every three vertices are a triangle.
CollisionMeshPtr MakeCollisionMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices = {});

/// A shape that follows its object's pose and scale, and belongs to the nearest Rigidbody at or above it.
///
///     wall->Add<Collider>(Collider::Box{.size = {20, 8, 1}});
///     gate->Add<Collider>(Collider::Sphere{.radius = 3}, Collider::kTrigger);
///
/// Two colliders meet when their layers do, at least one has a body (a kinematic one will do), and it is not
/// the same body. Contacts reach the components of the collider's object and of its body's object.
/// A collider without a body may be moved freely, unless its object is static.
class Collider : public Component {
public:
    struct Box {
        Vec3 size = kOne;
        Vec3 center = kZero;
    };
    struct Sphere {
        float radius = 0.5f;
        Vec3 center = kZero;
    };
    /// Upright; the height includes both caps.
    struct Capsule {
        float radius = 0.5f;
        float height = 2;
        Vec3 center = kZero;
    };
    /// As a trigger or as part of a body, a mesh acts as the convex hull of its vertices.
    struct Mesh {
        CollisionMeshPtr triangles;
    };
    using Shape = std::variant<Box, Sphere, Capsule, Mesh>;

    enum Response { kSolid, kTrigger };

    explicit Collider(Shape initialShape, Response response = kSolid)
        : shape(std::move(initialShape)), isTrigger(response == kTrigger) {}

    const Shape& GetShape() const { return shape; }
    void SetShape(Shape newShape);
    /// `collider->Is<Collider::Capsule>()`.
    template <class Kind>
    bool Is() const {
        return std::holds_alternative<Kind>(shape);
    }

    /// A trigger stops nothing; it reports what enters and leaves it.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);
    /// 0 is ice. The friction between two solids is the product of theirs.
    float Friction() const { return friction; }
    void SetFriction(float newFriction);

    /// Empty for scenery.
    Ref<Rigidbody> Body() const;

private:
    friend class native::ColliderProxy;
    friend class Rigidbody;

    void OnEnable() override;
    void OnDisable() override;
    void OnRearranged() override { Invalidate(); }
    void Invalidate();

    Shape shape;
    bool isTrigger;
    float friction = 0.7f;
    Transient<std::shared_ptr<native::ColliderProxy>> proxy;
};

/// The colliders of one kind in a tree, the root's own first: `CollidersOf<Collider::Capsule>(*body)`.
template <class Kind>
std::vector<Ref<Collider>> CollidersOf(const Object& root, Inactive inactive = Inactive::Skip) {
    std::vector<Ref<Collider>> found = root.GetAllInChildren<Collider>(inactive);
    std::erase_if(found, [](const Ref<Collider>& collider) { return !collider->template Is<Kind>(); });
    return found;
}

/// Two solids touching, as seen from one of them.
struct Collision {
    Ref<Collider> collider;  ///< the other one
    Ref<Object> object;      ///< the object of the other's body or, without a body, of its collider
    Vec3 relativeVelocity;   ///< the other's velocity less this one's, from before the step
    Vec3 point;              ///< the deepest contact
    Vec3 normal;             ///< at that point, towards this one
};

}  // namespace kerb
