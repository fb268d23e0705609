#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/native/geometry.h"

class btCollisionObject;

namespace kerb::native {

/// One spell of a collider's activity: switched off and on again, it is a stranger to all it had touched.
struct ColliderId {
    uint64_t serial = 0;
    Ref<Collider> collider;
};

/// What the physics knows of a running collider, as of the last Refresh().
class ColliderProxy {
public:
    explicit ColliderProxy(Collider& owner);
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;
    ~ColliderProxy();

    /// Null once that spell is over.
    static ColliderProxy* Of(const ColliderId& id);
    ColliderId Id() const { return {serial, collider}; }
    PlacedShape Placed() const { return {*geometry.shape, pose}; }

    /// Reads everything anew: the shape, the layer and the body.
    void Refresh();
    /// Follows the object's pose and scale.
    void Follow();
    bool IsOutOfPlace() const { return object.PoseVersion() != poseVersion; }

    Collider& collider;
    Object& object;
    const uint64_t serial;

    int layer = 0;
    bool isTrigger = false;
    Ref<Rigidbody> body;
    Geometry geometry;
    btTransform pose;  ///< of the shape's centre
    btDbvtVolume bounds;

    // The index's bookkeeping.
    btDbvtNode* leaf = nullptr;
    bool isInvalid = false;
    bool isWatched = false;
    bool hasMoved = false;

private:
    void ReadPose();
    void Join();
    void Leave();

    Vec3 scale;
    uint32_t poseVersion = 0;
    std::unique_ptr<btCollisionObject> scenery;  ///< of a solid without a body
};

}  // namespace kerb::native
