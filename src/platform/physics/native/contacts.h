#pragma once

#include "platform/physics/native/collider_proxy.h"

class btPersistentManifold;

namespace kerb::native {

/// Two colliders, the older one first. Contacts are reported in the order of these pairs, which makes
/// that order the same in every run.
struct ColliderPair {
    ColliderPair(const ColliderProxy& a, const ColliderProxy& b)
        : first((a.serial < b.serial ? a : b).Id()), second((a.serial < b.serial ? b : a).Id()) {}

    std::pair<uint64_t, uint64_t> Key() const { return {first.serial, second.serial}; }
    bool IsRunning() const { return ColliderProxy::Of(first) && ColliderProxy::Of(second); }

    ColliderId first;
    ColliderId second;
};

/// Which colliders lie inside which triggers.
class TriggerContacts {
public:
    /// Looks again at the pairs of which one has moved.
    void Detect();
    void Report();

private:
    void DetectAround(const ColliderProxy& proxy);

    std::vector<ColliderPair> before;
    std::vector<ColliderPair> now;
    std::vector<ColliderProxy*> partners;
};

/// Which solids touch.
class SolidContacts {
public:
    /// Reads Bullet's contact points; called after each of the parts that a step is cut into.
    void Detect();
    void Report();

private:
    static constexpr int kLongestGap = 12;  ///< steps

    struct Touch : ColliderPair {
        // As the first of the two sees it.
        Vec3 relativeVelocity;
        Vec3 point;
        Vec3 normal;
        btScalar gap = 0;
        int stepsApart = 0;
    };

    void Read(const btPersistentManifold& manifold);
    /// A body that scrapes along a wall keeps losing it for a moment. That is one contact, not a crash each
    /// time.
    void BridgeGaps();
    void Note(const Touch& touch);
    bool WasTouching(const ColliderPair& pair) const;

    std::vector<Touch> before;
    std::vector<Touch> now;
};

}  // namespace kerb::native
