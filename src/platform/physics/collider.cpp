#include "platform/physics/collider.h"

#include <numeric>

#include "platform/physics/native/body_proxy.h"
#include "platform/physics/native/collider_index.h"

namespace kerb {

CollisionMeshPtr MakeCollisionMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
    if (indices.empty()) {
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
    if (std::exchange(isTrigger, trigger) != trigger) Invalidate();
}

void Collider::SetFriction(float newFriction) {
    friction = newFriction;
    Invalidate();
}

Ref<Rigidbody> Collider::Body() const { return native::BodyProxy::OwnerOf(*object); }

Bounds Collider::WorldBounds() const {
    const native::Geometry geometry = MakeGeometry(shape, object->Scale(), native::MeshAs::Triangles);
    if (!geometry.shape) return {};
    btVector3 low;
    btVector3 high;
    const Vec3 center = object->Position() + object->Rotation() * geometry.center;
    geometry.shape->getAabb(native::ToBullet(center, object->Rotation()), low, high);
    return {native::FromBullet(low), native::FromBullet(high)};
}

void Collider::OnEnable() { *proxy = std::make_shared<native::ColliderProxy>(*this); }

void Collider::OnDisable() { proxy->reset(); }

void Collider::Invalidate() {
    if (*proxy) native::ColliderIndex::Get().Invalidate(**proxy);
}

}  // namespace kerb
