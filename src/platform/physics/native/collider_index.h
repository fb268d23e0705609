#pragma once

#include "platform/physics/native/collider_proxy.h"
#include "platform/physics/native/layer_matrix.h"
#include "platform/physics/physics.h"

namespace kerb::native {

/// Finds colliders by place. Each layer has a tree of solids and one of triggers, so that a search never
/// looks at what it cannot meet, and static colliders cost nothing from their second step on.
class ColliderIndex {
public:
    static ColliderIndex& Get();

    /// Brings the colliders on those layers up to date with their objects.
    void Update(LayerMask layers = kAllLayers);
    /// The colliders that appeared, changed or moved since the last EndStep().
    const std::vector<ColliderProxy*>& Moved() const { return moved; }
    void EndStep();

    /// Adds the colliders whose bounds touch those of `proxy` and that could raise a trigger contact with it.
    void CollectTriggerPartners(const ColliderProxy& proxy, std::vector<ColliderProxy*>& found);

    enum class Targets { Scenery, Solids, All };
    std::optional<RayHit> Cast(Vec3 from, Vec3 to, LayerMask layers, Targets targets) const;

    // For the proxies

    void Invalidate(ColliderProxy& proxy);
    void Insert(ColliderProxy& proxy);
    void Move(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    void Forget(ColliderProxy& proxy);

private:
    struct Trees {
        std::array<btDbvt, kLayerCount> ofLayer;
        LayerMask used = 0;
    };

    Trees& TreesFor(const ColliderProxy& proxy) { return proxy.isTrigger ? triggers : solids; }
    void RefreshInvalid();
    void Rebalance();
    void MarkMoved(ColliderProxy& proxy);

    Trees solids;
    Trees triggers;
    std::array<std::vector<ColliderProxy*>, kLayerCount> watched;  ///< those that may move
    LayerMask watchedLayers = 0;
    std::vector<ColliderProxy*> invalid;
    std::vector<ColliderProxy*> moved;
    bool hasNewcomers = false;
};

}  // namespace kerb::native
