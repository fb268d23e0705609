/*
 * Runs the fixed physics step and answers ray queries through the collider index. A step readies
 * the bodies before the hinges that join them, simulates in one or more parts, and publishes the
 * result. Triggers are then detected against the refreshed index, and both kinds of contact are
 * reported last.
 */
#include "platform/physics/physics.h"

#include "platform/physics/native/body_proxy.h"
#include "platform/physics/native/collider_index.h"
#include "platform/physics/native/contacts.h"
#include "platform/physics/native/dynamics.h"
#include "platform/physics/native/hinge_proxy.h"
#include "platform/time/clock.h"

namespace kerb {
namespace {

using native::BodyProxy;
using native::ColliderIndex;

constexpr float kLongestRay = 1e5f;
/// A step is cut into parts so that no body moves further than this in one, or a fast car sinks into a wall.
constexpr btScalar kLongestMove = 0.55;
constexpr int kMostParts = 4;

native::TriggerContacts triggerContacts;
native::SolidContacts solidContacts;

int PartsOfStep() {
    btScalar fastest = 0;
    for (BodyProxy* body : BodyProxy::All()) {
        if (body->IsMoving()) fastest = btMax(fastest, body->Native().getLinearVelocity().length());
    }
    // A body due to move 1.2 units gives 1 + 2 = 3 parts of 0.4 each. Capping before the cast
    // keeps a huge speed from overflowing the int.
    return 1 + static_cast<int>(btMin(fastest * Time::kStep / kLongestMove, btScalar(kMostParts - 1)));
}

void Simulate() {
    const int parts = PartsOfStep();
    for (int part = 0; part < parts; ++part) {
        // With no substeps, Bullet advances by exactly the time passed in.
        native::Dynamics::Get().World().stepSimulation(btScalar(Time::kStep) / parts, /*maxSubSteps=*/0);
        // Looks after every part, or a touch that ends within the step would be missed.
        solidContacts.Detect();
    }
}

}  // namespace

std::optional<RayHit> Physics::Raycast(Vec3 from, Vec3 direction, float length, LayerMask layers,
                                       Triggers triggers) {
    // The cap also keeps an infinite length from turning a zero component into NaN.
    return Linecast(from, from + Normalized(direction) * std::min(length, kLongestRay), layers, triggers);
}

std::optional<RayHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    if (from == to) return {};
    ColliderIndex& index = ColliderIndex::Get();
    index.Update(layers);
    using enum ColliderIndex::Targets;
    return index.Cast(from, to, layers, triggers == Triggers::Hit ? All : Solids);
}

void Physics::SetLayersMeet(LayerMask some, LayerMask others, bool meet) {
    native::LayerMatrix::Set(some, others, meet);
}

void Physics::Step() {
    ColliderIndex& index = ColliderIndex::Get();
    index.Update();
    for (BodyProxy* body : BodyProxy::All()) body->Prepare();
    native::HingeProxy::PrepareAll();

    Simulate();
    BodyProxy::PublishAll();

    // The bodies have moved since the first update.
    index.Update();
    triggerContacts.Detect();
    index.EndStep();

    triggerContacts.Report();
    solidContacts.Report();
}

}  // namespace kerb
