/*
 * Joins two bodies with a Bullet hinge for each registered component, and drops the joint when
 * either body is released. Proxies enlist themselves in one shared list, which the static calls
 * walk. Preparing connects a hinge if needed, then renews its frames and limits, so a released one
 * tries again at the next step.
 */
#include "platform/physics/native/hinge_proxy.h"

#include "platform/physics/native/body_proxy.h"
#include "platform/physics/native/dynamics.h"

namespace kerb::native {
namespace {

btTransform FromCenterOfMass(const btTransform& frame, const BodyProxy& body) {
    // Bullet measures from the centre of mass, so a joint at x = 3 on a body centred at x = 1 gets
    // x = 2.
    return btTransform(frame.getBasis(), frame.getOrigin() - body.Center());
}

}  // namespace

HingeProxy::HingeProxy(Hinge& component) : owner(component) { All().push_back(this); }

HingeProxy::~HingeProxy() {
    Release();
    std::erase(All(), this);
}

std::vector<HingeProxy*>& HingeProxy::All() {
    static auto& all = *new std::vector<HingeProxy*>;
    return all;
}

void HingeProxy::PrepareAll() {
    for (HingeProxy* hinge : All()) hinge->Prepare();
}

bool HingeProxy::Holds(const BodyProxy& body) {
    return std::ranges::any_of(All(),
                               [&](const HingeProxy* h) { return h->own == &body || h->other == &body; });
}

void HingeProxy::ReleaseAllOf(const BodyProxy& body) {
    for (HingeProxy* hinge : All()) {
        if (hinge->own == &body || hinge->other == &body) hinge->Release();
    }
}

void HingeProxy::Prepare() {
    if (!joint) Connect();
    if (!joint) return;

    // Bullet cannot solve a joint of which neither end can move.
    const bool canMove = !own->Native().isStaticObject() || !other->Native().isStaticObject();
    joint->setEnabled(canMove);
    if (!canMove) return;
    // Replaces the frames given by Connect(), which still count from the object's position.
    // Repeating this follows a centre of mass that changes.
    joint->setFrames(FromCenterOfMass(frames->first, *own), FromCenterOfMass(frames->second, *other));
    ApplyLimits();
}

void HingeProxy::Connect() {
    own = BodyProxy::Of(owner.object->Get<Rigidbody>());
    other = BodyProxy::Of(owner.connectedBody);
    if (!own || !other) {
        Release();
        return;
    }
    // Measured once and kept through Release(), so a joint made again keeps its first alignment
    // instead of adopting the current pose.
    if (!frames) MeasureFrames();
    joint =
        std::make_unique<btHingeConstraint>(own->Native(), other->Native(), frames->first, frames->second);
    Dynamics::Get().World().addConstraint(joint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
    own->Native().activate();
}

void HingeProxy::MeasureFrames() {
    const Object& here = *owner.object;
    const Object& there = *owner.connectedBody->object;
    const Quat alongAxis = FromToRotation(kForward, Normalized(owner.axis));
    const Vec3 anchorThere = owner.connectedAnchor.value_or(there.ToLocal(here.ToWorld(owner.anchor)));
    frames = {ToBullet(owner.anchor * here.Scale(), alongAxis),
              ToBullet(anchorThere * there.Scale(), Inverse(there.Rotation()) * here.Rotation() * alongAxis)};
}

void HingeProxy::ApplyLimits() {
    const HingeLimits& limits = owner.limits;
    if (limits.min != appliedLimits.min || limits.max != appliedLimits.max) own->Native().activate();
    appliedLimits = limits;
    if (owner.useLimits) {
        // A maximum below the minimum is raised to it: 10 and 5 lock the hinge at 10 degrees.
        joint->setLimit(Radians(limits.min), Radians(std::max(limits.min, limits.max)));
    } else {
        joint->setLimit(1, -1);  // Bullet's way to say free.
    }
}

void HingeProxy::Release() {
    // The world keeps a bare pointer, so the joint must leave it before being destroyed.
    if (joint) Dynamics::Get().World().removeConstraint(joint.get());
    joint.reset();
    own = nullptr;
    other = nullptr;
}

}  // namespace kerb::native
