#include "platform/physics/native/collider_index.h"

namespace kerb::native {
namespace {

/// Room around a moving collider, which spares its tree a change in most steps.
constexpr btScalar kSlack = 1;
/// So many new colliders at once are a scene that has been loaded.
constexpr size_t kCrowd = 200;

/// Visits the colliders under every node whose volume passes the test.
template <class Test, class Visit>
void Search(const btDbvtNode* node, const Test& passes, const Visit& visit) {
    if (!node || !passes(node->volume)) return;
    if (node->isleaf()) {
        visit(*static_cast<ColliderProxy*>(node->data));
        return;
    }
    Search(node->childs[0], passes, visit);
    Search(node->childs[1], passes, visit);
}

/// The part of a ray that is still of interest: it shortens with every hit.
struct Segment {
    Segment(const btVector3& start, const btVector3& end) : from(start), to(end) {
        for (int axis = 0; axis < 3; ++axis) {
            inverse[axis] = to[axis] == from[axis] ? BT_LARGE_FLOAT : 1 / (to[axis] - from[axis]);
        }
    }

    bool Crosses(const btDbvtVolume& volume) const {
        btScalar entry = 0;
        btScalar exit = reach;
        for (int axis = 0; axis < 3; ++axis) {
            constexpr btScalar kEdge = 1e-4;  // A ray along the seam between two solids hits both.
            const btScalar a = (volume.Mins()[axis] - kEdge - from[axis]) * inverse[axis];
            const btScalar b = (volume.Maxs()[axis] + kEdge - from[axis]) * inverse[axis];
            entry = btMax(entry, btMin(a, b));
            exit = btMin(exit, btMax(a, b));
        }
        return entry <= exit;
    }

    btVector3 from;
    btVector3 to;
    btVector3 inverse;
    btScalar reach = 1;
};

}  // namespace

ColliderIndex& ColliderIndex::Get() {
    static ColliderIndex& index = *new ColliderIndex;  // Never destroyed: objects may outlive other statics.
    return index;
}

void ColliderIndex::Update(LayerMask layers) {
    // Casts come many to a step, most of them with nothing moved since the last.
    ForEachLayer(Object::TakeMovedLayers(layers) & watchedLayers, [this](int layer) {
        for (ColliderProxy* proxy : watched[layer]) {
            if (proxy->IsOutOfPlace()) proxy->Follow();
        }
    });
    RefreshInvalid();
}

void ColliderIndex::RefreshInvalid() {
    const bool isCrowd = invalid.size() >= kCrowd;
    for (ColliderProxy* proxy : std::exchange(invalid, {})) {
        proxy->isInvalid = false;
        proxy->Refresh();
        // Also a collider without a shape is watched: a scale of zero may grow.
        proxy->isWatched = true;
        watched[proxy->layer].push_back(proxy);
        watchedLayers |= MaskOf(proxy->layer);
        MarkMoved(*proxy);
        hasNewcomers = true;
    }
    if (isCrowd) Rebalance();
}

// Colliders that arrive street by street make a tree as deep as a street is long.
void ColliderIndex::Rebalance() {
    for (Trees* trees : {&solids, &triggers}) {
        ForEachLayer(trees->used,
                     [&](int layer) { trees->ofLayer[layer].optimizeTopDown(/*bu_treshold=*/4); });
    }
}

void ColliderIndex::EndStep() {
    for (ColliderProxy* proxy : moved) proxy->hasMoved = false;
    moved.clear();
    if (!std::exchange(hasNewcomers, false)) return;

    for (std::vector<ColliderProxy*>& list : watched) {
        for (ColliderProxy* proxy : list) proxy->isWatched = proxy->body || !proxy->object.isStatic;
        std::erase_if(list, [](const ColliderProxy* proxy) { return !proxy->isWatched; });
    }
}

void ColliderIndex::CollectTriggerPartners(const ColliderProxy& proxy, std::vector<ColliderProxy*>& found) {
    const auto touches = [&](const btDbvtVolume& volume) { return Intersect(volume, proxy.bounds); };
    const auto collect = [&](ColliderProxy& other) {
        // Equal bodies are either the same one or none at all.
        if (other.body != proxy.body && touches(other.bounds)) found.push_back(&other);
    };
    const auto searchIn = [&](const Trees& trees) {
        ForEachLayer(trees.used & LayerMatrix::MetBy(proxy.layer),
                     [&](int layer) { Search(trees.ofLayer[layer].m_root, touches, collect); });
    };
    searchIn(triggers);
    if (proxy.isTrigger) searchIn(solids);
}

std::optional<RayHit> ColliderIndex::Cast(Vec3 from, Vec3 to, LayerMask layers, Targets targets) const {
    Segment ray(ToBullet(from), ToBullet(to));
    std::optional<RayHit> nearest;
    const auto crosses = [&](const btDbvtVolume& volume) { return ray.Crosses(volume); };
    const auto test = [&](ColliderProxy& proxy) {
        if (targets == Targets::Scenery && proxy.body) return;
        const std::optional<ShapeHit> hit = CastRay(proxy.Placed(), ray.from, ray.to);
        if (!hit || hit->fraction > ray.reach) return;
        ray.reach = hit->fraction;
        nearest =
            RayHit{proxy.collider, FromBullet(ray.from.lerp(ray.to, hit->fraction)), FromBullet(hit->normal),
                   static_cast<float>(ray.from.distance(ray.to) * hit->fraction)};
    };
    const auto searchIn = [&](const Trees& trees) {
        ForEachLayer(trees.used & layers,
                     [&](int layer) { Search(trees.ofLayer[layer].m_root, crosses, test); });
    };
    searchIn(solids);
    if (targets == Targets::All) searchIn(triggers);
    return nearest;
}

void ColliderIndex::Invalidate(ColliderProxy& proxy) {
    if (!std::exchange(proxy.isInvalid, true)) invalid.push_back(&proxy);
}

void ColliderIndex::Insert(ColliderProxy& proxy) {
    Trees& trees = TreesFor(proxy);
    proxy.leaf = trees.ofLayer[proxy.layer].insert(proxy.bounds, &proxy);
    trees.used |= MaskOf(proxy.layer);
}

void ColliderIndex::Move(ColliderProxy& proxy) {
    btDbvtVolume volume = proxy.bounds;
    TreesFor(proxy).ofLayer[proxy.layer].update(proxy.leaf, volume, kSlack);
    MarkMoved(proxy);
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
    if (proxy.leaf) TreesFor(proxy).ofLayer[proxy.layer].remove(std::exchange(proxy.leaf, nullptr));
    if (std::exchange(proxy.isWatched, false)) std::erase(watched[proxy.layer], &proxy);
}

void ColliderIndex::Forget(ColliderProxy& proxy) {
    if (proxy.isInvalid) std::erase(invalid, &proxy);
    if (proxy.hasMoved) std::erase(moved, &proxy);
}

void ColliderIndex::MarkMoved(ColliderProxy& proxy) {
    if (!std::exchange(proxy.hasMoved, true)) moved.push_back(&proxy);
}

}  // namespace kerb::native
