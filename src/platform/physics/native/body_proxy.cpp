/*
 * Keeps a Bullet body in step with a Rigidbody component and its colliders. Prepare runs before
 * the step: it rebuilds the body if its parts or build settings have changed, follows an object
 * that was moved, then pushes velocities and gravity. PublishAll runs after the step and writes
 * the results back. Both directions share poseVersion, the object's version at the last exchange;
 * a different one means that something else has moved the object. Bullet's origin is the centre of
 * mass, so poses are shifted by `center` on the way in and out.
 */
#include "platform/physics/native/body_proxy.h"

#include "platform/physics/native/dynamics.h"
#include "platform/physics/native/hinge_proxy.h"
#include "platform/physics/physics.h"
#include "platform/time/clock.h"

namespace kerb::native {
namespace {

constexpr btScalar kRestingSpeed = 0.03;
constexpr float kLightest = 1e-4f;

btVector3 Damped(Vec3 velocity, float drag) {
    // A non-finite velocity counts as zero, so it cannot spread through the solver; strong drag
    // stops the body but never reverses it.
    return ToBullet(IsFinite(velocity) ? velocity * Clamp01(1 - drag * Time::kStep) : kZero);
}

/// That of a solid box around the shape.
btVector3 InertiaOf(const btCompoundShape& shape, btScalar mass) {
    btVector3 inertia(mass, mass, mass);
    if (shape.getNumChildShapes() > 0) shape.calculateLocalInertia(mass, inertia);
    return inertia;
}

}  // namespace

BodyProxy::BodyProxy(Rigidbody& component) : owner(component), object(*component.object) {
    body.setUserPointer(this);
    // PushVelocity sets gravity for each body; without this flag, adding the body to the world
    // would overwrite it.
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    body.setSleepingThresholds(kRestingSpeed, kRestingSpeed);
    All().push_back(this);
}

BodyProxy::~BodyProxy() {
    // Hinges go first, as a Bullet constraint refers to its bodies.
    HingeProxy::ReleaseAllOf(*this);
    if (body.isInWorld()) Dynamics::Get().World().removeRigidBody(&body);
    std::erase(All(), this);
}

BodyProxy* BodyProxy::Of(const Ref<Rigidbody>& body) { return body ? body->proxy->get() : nullptr; }

std::vector<BodyProxy*>& BodyProxy::All() {
    static auto& all = *new std::vector<BodyProxy*>;
    return all;
}

Ref<Rigidbody> BodyProxy::OwnerOf(const Object& object) {
    for (const Object* above = &object; above; above = above->Parent().Pointer()) {
        const Ref<Rigidbody> body = above->Get<Rigidbody>();
        // A disabled body is passed over, and the search goes on upwards.
        if (body && body->IsEnabled()) return body;
    }
    return nullptr;
}

void BodyProxy::AddPart(ColliderProxy& part) {
    parts.push_back({&part});
    // An empty build equals no wanted one, so the next Prepare rebuilds.
    build.reset();
}

void BodyProxy::RemovePart(ColliderProxy& part) {
    if (std::erase_if(parts, [&](const PartSlot& slot) { return slot.proxy == &part; }) > 0) build.reset();
}

const ColliderProxy* BodyProxy::Part(int index) const {
    return index >= 0 && index < std::ssize(parts) ? parts[index].proxy : nullptr;
}

void BodyProxy::Prepare() {
    if (build != WantedBuild() || HaveMovedParts()) Rebuild();
    FollowObject();
    if (owner.IsKinematic()) return;

    PushVelocity();
    wheels.Drive(owner, body);
}

btTransform BodyProxy::ObjectPose() const { return ToBullet(object.Position(), object.Rotation()); }

bool BodyProxy::HaveMovedParts() const {
    return std::ranges::any_of(parts, [this](const PartSlot& part) {
        // A part carried along by its body has moved too, but its pose within the object is
        // unchanged and needs no rebuild.
        return part.proxy->hasMoved &&
               !IsSamePose(ObjectPose().inverseTimes(part.proxy->pose), part.poseInObject);
    });
}

void BodyProxy::Rebuild() {
    if (body.isInWorld()) Dynamics::Get().World().removeRigidBody(&body);
    build = WantedBuild();
    RebuildShape();

    // Bullet takes mass 0 for immovable, so a dynamic body of mass 0 gets 0.0001 instead.
    const btScalar mass = owner.IsKinematic() ? 0 : std::max(owner.mass, kLightest);
    body.setMassProps(mass, InertiaOf(*compound, mass));
    body.setLinearVelocity({0, 0, 0});
    body.setAngularVelocity({0, 0, 0});
    body.forceActivationState(ACTIVE_TAG);
    Teleport();

    // A kinematic body that only carries triggers is of no concern to Bullet.
    if (owner.IsKinematic() && parts.empty()) return;
    // The body enters the world once, with the layers of all its parts combined.
    LayerMask layers = 0;
    for (const PartSlot& part : parts) layers |= MaskOf(part.proxy->layer);
    Dynamics::Get().AddBody(body, layers);
}

void BodyProxy::RebuildShape() {
    Bounds extent;
    for (PartSlot& part : parts) {
        part.poseInObject = ObjectPose().inverseTimes(part.proxy->pose);
        btVector3 low;
        btVector3 high;
        part.proxy->geometry.shape->getAabb(part.poseInObject, low, high);
        extent.Include(FromBullet(low));
        extent.Include(FromBullet(high));
    }
    center = ToBullet(owner.centerOfMass.value_or(extent.IsEmpty() ? kZero : extent.Center()));

    compound = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/true, std::ssize(parts));
    // Only now may the old shapes go: the compound replaced above held plain pointers to them.
    shapesInUse.clear();
    for (const PartSlot& part : parts) {
        // A part at height 1 in an object whose centre is at height 1 becomes a child at height 0.
        const btTransform placement(part.poseInObject.getBasis(), part.poseInObject.getOrigin() - center);
        compound->addChildShape(placement, part.proxy->geometry.shape.get());
        shapesInUse.push_back(part.proxy->geometry.shape);
    }
    body.setCollisionShape(compound.get());
    if (!parts.empty()) body.setFriction(parts.front().proxy->collider.Friction());
}

void BodyProxy::FollowObject() {
    // A body that is neither in the world nor on a hinge can wait; its old poseVersion makes it
    // catch up later.
    if (!body.isInWorld() && !HingeProxy::Holds(*this)) return;
    if (object.PoseVersion() == poseVersion) return;
    Teleport();
    if (body.isInWorld()) Dynamics::Get().World().updateSingleAabb(&body);
}

void BodyProxy::Teleport() {
    btTransform pose = ObjectPose();
    // An unrotated object at height 5 with its centre at height 1 puts Bullet's origin at 6;
    // Publish undoes this.
    pose.setOrigin(pose * center);
    body.setCenterOfMassTransform(pose);
    body.activate();
    poseVersion = object.PoseVersion();
}

void BodyProxy::PushVelocity() {
    // Publish leaves zero velocities on a sleeping body, so others were set since and must wake
    // it.
    if (!body.isActive() && (owner.velocity != kZero || owner.angularVelocity != kZero)) body.activate();
    const btVector3 gravity = ToBullet(owner.useGravity ? kGravity : kZero);
    if (gravity != body.getGravity()) body.activate();
    body.setGravity(gravity);
    body.setLinearVelocity(Damped(owner.velocity, owner.drag));
    body.setAngularVelocity(Damped(owner.angularVelocity, owner.angularDrag));
}

void BodyProxy::PublishAll() {
    // Moving an object carries its children along, so a body inside another is put in place after that one.
    std::vector<std::pair<int, BodyProxy*>> dynamic;
    for (BodyProxy* proxy : All()) {
        if (!proxy->owner.IsKinematic()) dynamic.emplace_back(proxy->Depth(), proxy);
    }
    std::ranges::sort(dynamic, {}, &std::pair<int, BodyProxy*>::first);
    for (const auto& [depth, proxy] : dynamic) proxy->Publish();
}

void BodyProxy::Publish() {
    const bool isAwake = body.isActive();
    owner.velocity = isAwake ? FromBullet(body.getLinearVelocity()) : kZero;
    owner.angularVelocity = isAwake ? FromBullet(body.getAngularVelocity()) : kZero;
    // A sleeping body still goes on if its object was moved meanwhile, and puts it back in place.
    if (!isAwake && object.PoseVersion() == poseVersion) return;

    const btTransform& pose = body.getWorldTransform();
    object.SetPose(FromBullet(pose * -center), FromBullet(pose.getRotation()));
    // Takes note of our own move, or FollowObject would take it for the game's and teleport the
    // body.
    poseVersion = object.PoseVersion();
}

int BodyProxy::Depth() const {
    int depth = 0;
    for (Ref<Object> above = object.Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

}  // namespace kerb::native
