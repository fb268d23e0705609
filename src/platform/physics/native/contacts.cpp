/*
 * Works out which colliders touch or lie inside triggers, and calls the enter, stay and exit hooks
 * of the components concerned. Both kinds of contact keep a sorted list for the last step and one
 * for this step; Detect() fills the new list and Report() compares the two. Trigger detection
 * relies on the index's record of what has moved, so it has to run before the index's EndStep().
 * Solid detection may run several times before one Report(), and adds to the same list each time.
 */
#include "platform/physics/native/contacts.h"

#include "platform/physics/native/body_proxy.h"
#include "platform/physics/native/collider_index.h"
#include "platform/physics/native/dynamics.h"

namespace kerb::native {
namespace {

template <class Argument>
struct Hook {
    // A component is called when its type's hooks contain this bit.
    HookBits bit;
    void (Component::*method)(Argument);
};

template <class Argument>
struct Hooks {
    Hook<Argument> enter;
    Hook<Argument> stay;
    Hook<Argument> exit;
};

// Enter and exit share a bit, while stay has its own, so a type can do without the call in every
// step.
constexpr Hooks<Collider&> kTriggerHooks{{kHookTrigger, &Component::OnTriggerEnter},
                                         {kHookTriggerStay, &Component::OnTriggerStay},
                                         {kHookTrigger, &Component::OnTriggerExit}};
constexpr Hooks<const Collision&> kCollisionHooks{{kHookCollision, &Component::OnCollisionEnter},
                                                  {kHookCollisionStay, &Component::OnCollisionStay},
                                                  {kHookCollision, &Component::OnCollisionExit}};

template <class Argument>
void Tell(Object& object, Hook<Argument> hook, std::type_identity_t<Argument> argument) {
    // By index, and no further than now: a hook may add components.
    const size_t count = object.Components().size();
    // A hook may also switch the object off, and then its remaining components hear nothing.
    for (size_t i = 0; i < count && object.IsActive(); ++i) {
        Component& component = *object.Components()[i];
        if ((component.Type().hooks & hook.bit) == 0) continue;
        Guarded(component.Type().name, [&] { (component.*hook.method)(argument); });
    }
}

/// One end of a contact, noted before any hook can change it.
struct Party {
    // The id must belong to a running collider, as its proxy is used unchecked; ReportChanges()
    // sees to that. Without a body, bodyObject is the collider's own object.
    explicit Party(const ColliderId& id) : collider(*id.collider), bodyObject(collider.object) {
        if (const Ref<Rigidbody>& body = ColliderProxy::Of(id)->body) bodyObject = body->object;
    }

    template <class Argument>
    void Hear(Hook<Argument> hook, std::type_identity_t<Argument> argument) const {
        Tell(*collider.object, hook, argument);
        // A body on a parent object hears of its parts' contacts too. Where both are one object,
        // it is told once.
        if (bodyObject != collider.object) Tell(*bodyObject, hook, argument);
    }

    Collider& collider;
    Ref<Object> bodyObject;
};

/// Compares two sorted lists of pairs. A collider that has been switched off says no goodbye.
template <class Pair, class Argument, class Report>
void ReportChanges(const std::vector<Pair>& before, const std::vector<Pair>& now,
                   const Hooks<Argument>& hooks, Report report) {
    // Asked right before each report, because an earlier hook may have switched one of the two
    // off.
    const auto reportIfRunning = [&](const Pair& pair, Hook<Argument> hook) {
        if (pair.IsRunning()) report(pair, hook);
    };
    const auto isIn = [](const std::vector<Pair>& list, const Pair& pair) {
        return std::ranges::binary_search(list, pair.Key(), {}, &ColliderPair::Key);
    };
    // Exits come first: leaving one spot and entering the next in the same step ends up inside.
    for (const Pair& pair : before) {
        if (!isIn(now, pair)) reportIfRunning(pair, hooks.exit);
    }
    // With (1,4) and (2,3) before and (2,3) and (2,5) now, (1,4) exits, (2,3) stays and (2,5)
    // enters.
    for (const Pair& pair : now) reportIfRunning(pair, isIn(before, pair) ? hooks.stay : hooks.enter);
}

const ColliderProxy* ColliderAt(const btCollisionObject& solid, int childIndex) {
    // A body's user pointer is its BodyProxy, and the child index tells which of its parts was
    // hit. Scenery points straight at its ColliderProxy, so there the index does not matter.
    if (btRigidBody::upcast(&solid)) return static_cast<BodyProxy*>(solid.getUserPointer())->Part(childIndex);
    return static_cast<const ColliderProxy*>(solid.getUserPointer());
}

/// The components still hold the velocities from before the step.
Vec3 VelocityOf(const ColliderId& id) {
    const Ref<Rigidbody>& body = ColliderProxy::Of(id)->body;
    return body ? body->velocity : kZero;
}

}  // namespace

void TriggerContacts::Detect() {
    // Swapped here and not in Report(), since the last result is the starting point for this one.
    before.swap(now);
    now.clear();
    for (const ColliderPair& pair : before) {
        const ColliderProxy* a = ColliderProxy::Of(pair.first);
        const ColliderProxy* b = ColliderProxy::Of(pair.second);
        // If neither has moved, the overlap cannot have changed and the pair is kept untested. The
        // others are dropped and have to be found again below.
        if (a && b && !a->hasMoved && !b->hasMoved) now.push_back(pair);
    }
    for (const ColliderProxy* proxy : ColliderIndex::Get().Moved()) {
        // A collider without a shape is in no tree, and Placed() would dereference its null shape.
        if (proxy->leaf) DetectAround(*proxy);
    }
    // New pairs were appended as they were found, but the binary searches and the order of reports
    // need them sorted.
    std::ranges::sort(now, {}, &ColliderPair::Key);
}

void TriggerContacts::DetectAround(const ColliderProxy& proxy) {
    partners.clear();
    ColliderIndex::Get().CollectTriggerPartners(proxy, partners);
    for (const ColliderProxy* other : partners) {
        // If 3 and 7 have both moved, the pair is noted while looking around 3 and skipped around
        // 7, so it is not listed twice.
        if (other->hasMoved && other->serial < proxy.serial) continue;  // Found from its side.
        // The trigger goes first because Overlap() wants a convex shape there; the visitor may be
        // a triangle mesh.
        const ColliderProxy& trigger = proxy.isTrigger ? proxy : *other;
        const ColliderProxy& visitor = proxy.isTrigger ? *other : proxy;
        if (Overlap(trigger.Placed(), visitor.Placed())) now.emplace_back(proxy, *other);
    }
}

void TriggerContacts::Report() {
    ReportChanges(before, now, kTriggerHooks, [](const ColliderPair& pair, Hook<Collider&> hook) {
        const Party first(pair.first);
        const Party second(pair.second);
        first.Hear(hook, second.collider);
        second.Hear(hook, first.collider);
    });
}

void SolidContacts::Detect() {
    btDispatcher& dispatcher = *Dynamics::Get().World().getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) Read(*dispatcher.getManifoldByIndexInternal(i));
}

void SolidContacts::Read(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        const ColliderProxy* a = ColliderAt(*manifold.getBody0(), point.m_index0);
        const ColliderProxy* b = ColliderAt(*manifold.getBody1(), point.m_index1);
        if (!a || !b) continue;

        // Bullet keeps points that are merely close. They prolong a contact, so that it does not flicker.
        const ColliderPair pair(*a, *b);
        // A point 0.01 apart without an impulse is ignored for a new pair, but counts if the pair
        // is in the last step's list.
        if (point.getDistance() > 0 && point.getAppliedImpulse() == 0 && !WasTouching(pair)) continue;
        const Vec3 towardsA = FromBullet(point.m_normalWorldOnB);
        // Bullet's order of A and B need not be that of the serials. If A is 9 and B is 4, B comes
        // first in the pair and the normal is turned round, so that it points towards the first
        // collider.
        Note({pair, VelocityOf(pair.second) - VelocityOf(pair.first), FromBullet(point.getPositionWorldOnB()),
              a->serial == pair.first.serial ? towardsA : -towardsA, point.getDistance()});
    }
}

// Keeps the list sorted with one touch per pair, the one with the smallest gap: after -0.01, a
// point at -0.03 replaces it and one at 0 does not.
void SolidContacts::Note(const Touch& touch) {
    const auto place = std::ranges::lower_bound(now, touch.Key(), {}, &ColliderPair::Key);
    if (place == now.end() || place->Key() != touch.Key()) {
        now.insert(place, touch);
    } else if (touch.gap < place->gap) {
        *place = touch;
    }
}

bool SolidContacts::WasTouching(const ColliderPair& pair) const {
    return std::ranges::binary_search(before, pair.Key(), {}, &ColliderPair::Key);
}

void SolidContacts::BridgeGaps() {
    // A copy, so that counting up leaves the old list as it was.
    for (Touch touch : before) {
        const bool isTouching = std::ranges::binary_search(now, touch.Key(), {}, &ColliderPair::Key);
        // The count travels with the touch from step to step, and a real touch starts again at 0.
        // A lost pair is thus carried through 12 reports with its last point and normal, and exits
        // in the 13th.
        if (!isTouching && ++touch.stepsApart <= kLongestGap && touch.IsRunning()) Note(touch);
    }
}

void SolidContacts::Report() {
    // Has to precede the comparison, or a bridged pair would be reported as an exit.
    BridgeGaps();
    ReportChanges(before, now, kCollisionHooks, [](const Touch& touch, Hook<const Collision&> hook) {
        const Party first(touch.first);
        const Party second(touch.second);
        first.Hear(hook,
                   {second.collider, second.bodyObject, touch.relativeVelocity, touch.point, touch.normal});
        // The second party gets the mirror image: velocity and normal change sign, the point
        // stays.
        second.Hear(hook,
                    {first.collider, first.bodyObject, -touch.relativeVelocity, touch.point, -touch.normal});
    });
    // Done here because Detect() may run more than once per step and must not lose what it has
    // gathered.
    before.swap(now);
    now.clear();
}

}  // namespace kerb::native
