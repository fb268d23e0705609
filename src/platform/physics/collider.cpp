/*
 * Holds a collider's settings on the game's side. The native proxy exists from OnEnable to
 * OnDisable, and setters merely queue it with the index, which refreshes it later.
 */
#include "platform/physics/collider.h"

#include <numeric>

#include "platform/physics/native/body_proxy.h"
#include "platform/physics/native/collider_index.h"

namespace kerb {

CollisionMeshPtr MakeCollisionMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
    if (indices.empty()) {
        // Six vertices get the indices 0 to 5, which make two triangles.
        indices.resize(vertices.size());
        std::iota(indices.begin(), indices.end(), 0);
    }
    return std::make_shared<CollisionMesh>(CollisionMesh{std::move(vertices), std::move(indices), nullptr});
}

void Collider::SetShape(Shape newShape) {
    shape = std::move(newShape);
    Invalidate();
}

void Collider::SetTrigger(bool trigger) {
    // Setting the same value again queues no refresh.
    if (std::exchange(isTrigger, trigger) != trigger) Invalidate();
}

void Collider::SetFriction(float newFriction) {
    friction = newFriction;
    Invalidate();
}

Ref<Rigidbody> Collider::Body() const { return native::BodyProxy::OwnerOf(*object); }

void Collider::OnEnable() { *proxy = std::make_shared<native::ColliderProxy>(*this); }

void Collider::OnDisable() { proxy->reset(); }

void Collider::Invalidate() {
    // Without a proxy the collider is disabled, and the new setting just stays in the component.
    if (*proxy) native::ColliderIndex::Get().Invalidate(**proxy);
}

}  // namespace kerb
