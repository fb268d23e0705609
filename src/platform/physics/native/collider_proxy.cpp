/*
 * Keeps Bullet's picture of a collider in step with its object. Refresh() takes the collider out
 * of everything, reads it anew and enters it again, first in the index and then, for a solid, as
 * part of a body or as scenery. Follow() is the cheaper path, which keeps the shape and moves it.
 */
#include "platform/physics/native/collider_proxy.h"

#include "platform/physics/native/body_proxy.h"
#include "platform/physics/native/collider_index.h"
#include "platform/physics/native/dynamics.h"

namespace kerb::native {
namespace {

// The first proxy gets 1, so the 0 of a default ColliderId matches no proxy.
uint64_t lastSerial = 0;

}  // namespace

ColliderProxy::ColliderProxy(Collider& owner) : collider(owner), object(*owner.object), serial(++lastSerial) {
    // Nothing is read yet: the shape stays null until Refresh().
    ColliderIndex::Get().Invalidate(*this);
}

ColliderProxy::~ColliderProxy() {
    Leave();
    ColliderIndex::Get().Forget(*this);
}

ColliderProxy* ColliderProxy::Of(const ColliderId& id) {
    ColliderProxy* proxy = id.collider ? id.collider->proxy->get() : nullptr;
    return proxy && proxy->serial == id.serial ? proxy : nullptr;
}

void ColliderProxy::Refresh() {
    // Must come first: leaving needs the old body and isTrigger, and scenery points at the shape
    // that is replaced below.
    Leave();
    layer = object.Layer();
    isTrigger = collider.IsTrigger();
    body = collider.Body();
    scale = object.Scale();
    // Overlap() needs a trigger to be convex, so a trigger's mesh becomes a hull.
    geometry = MakeGeometry(collider.GetShape(), scale, isTrigger || body ? MeshAs::Hull : MeshAs::Triangles);
    if (!geometry.shape) return;

    geometry.shape->setUserIndex(layer);
    ReadPose();
    Join();
}

void ColliderProxy::Follow() {
    // The scale is worked into the shape, so a new scale calls for a new shape, not a move.
    if (Distance(object.Scale(), scale) > 1e-4f) {
        ColliderIndex::Get().Invalidate(*this);
        return;
    }
    if (!geometry.shape) return;

    ReadPose();
    ColliderIndex::Get().Move(*this);
    if (scenery) {
        scenery->setWorldTransform(pose);
        // Scenery is not among the world's own objects, so a step would not update its box.
        Dynamics::Get().World().updateSingleAabb(scenery.get());
    }
}

void ColliderProxy::ReadPose() {
    poseVersion = object.PoseVersion();
    pose = ToBullet(object.Position(), object.Rotation());
    // An unturned object at (10, 0, 0) with its centre at (0, 1, 0) gives an origin of (10, 1, 0).
    pose.setOrigin(pose * ToBullet(geometry.center));
    geometry.shape->getAabb(pose, bounds.tMins(), bounds.tMaxs());
}

void ColliderProxy::Join() {
    ColliderIndex::Get().Insert(*this);
    if (isTrigger) return;

    if (BodyProxy* owner = BodyProxy::Of(body)) {
        owner->AddPart(*this);
        return;
    }
    scenery = std::make_unique<btCollisionObject>();
    scenery->setCollisionShape(geometry.shape.get());
    scenery->setWorldTransform(pose);
    scenery->setFriction(collider.Friction());
    scenery->setUserPointer(this);
    Dynamics::Get().AddScenery(*scenery, MaskOf(layer));
}

void ColliderProxy::Leave() {
    ColliderIndex::Get().Remove(*this);
    if (BodyProxy* owner = BodyProxy::Of(body)) owner->RemovePart(*this);
    // The broad phase holds a bare pointer to the scenery, so it must let go before the reset.
    if (scenery) Dynamics::Get().RemoveScenery(*scenery);
    scenery.reset();
}

}  // namespace kerb::native
