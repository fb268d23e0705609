#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/physics/native/collider_proxy.h"
#include "platform/physics/native/wheel_solver.h"
#include "platform/physics/rigidbody.h"

namespace kerb::native {

/// A running Rigidbody as Bullet sees it: one compound shape, placed at the centre of mass.
class BodyProxy {
public:
    explicit BodyProxy(Rigidbody& component);
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;
    ~BodyProxy();

    /// Null unless the body is running.
    static BodyProxy* Of(const Ref<Rigidbody>& body);
    /// In the order in which they were enabled.
    static std::vector<BodyProxy*>& All();
    /// The nearest enabled body at or above an object.
    static Ref<Rigidbody> OwnerOf(const Object& object);

    void AddPart(ColliderProxy& part);
    void RemovePart(ColliderProxy& part);
    /// The collider behind a child of the compound shape.
    const ColliderProxy* Part(int index) const;

    /// Before the step: hands Bullet what the game has changed, and lets the wheels push.
    void Prepare();
    /// After it: hands the game the new poses and velocities.
    static void PublishAll();

    btRigidBody& Native() { return body; }
    /// From the object's position to Bullet's, along the object's axes.
    const btVector3& Center() const { return center; }
    bool IsMoving() const { return !owner.IsKinematic() && body.isActive(); }

private:
    struct PartSlot {
        ColliderProxy* proxy = nullptr;
        btTransform poseInObject = btTransform::getIdentity();
    };
    /// The settings that cannot change without taking the body out of the world.
    struct Build {
        float mass = 0;
        std::optional<Vec3> centerOfMass;
        bool isKinematic = false;
        bool operator==(const Build&) const = default;
    };

    Build WantedBuild() const { return {owner.mass, owner.centerOfMass, owner.IsKinematic()}; }
    btTransform ObjectPose() const;
    bool HaveMovedParts() const;
    void Rebuild();
    void RebuildShape();
    void FollowObject();
    void Teleport();
    void PushVelocity();
    void Publish();
    int Depth() const;

    Rigidbody& owner;
    Object& object;
    std::vector<PartSlot> parts;
    std::vector<std::shared_ptr<btCollisionShape>> shapesInUse;  ///< kept until the compound lets go of them
    std::unique_ptr<btCompoundShape> compound = std::make_unique<btCompoundShape>();
    btRigidBody body{0, nullptr, compound.get()};
    btVector3 center{0, 0, 0};
    std::optional<Build> build;
    WheelSolver wheels;
    uint32_t poseVersion = 0;
};

}  // namespace kerb::native
