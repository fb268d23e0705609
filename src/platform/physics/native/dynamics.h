#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/scene/object.h"

namespace kerb::native {

/// Bullet's world. It holds solids only: triggers and casts are served by the ColliderIndex.
/// A shape's user index is its layer.
class Dynamics {
public:
    static Dynamics& Get();

    btDiscreteDynamicsWorld& World() { return world; }

    void AddBody(btRigidBody& body, LayerMask layers);
    /// Scenery is known to the broad phase alone, so that a step costs the same in a city as in a yard.
    void AddScenery(btCollisionObject& solid, LayerMask layers);
    void RemoveScenery(btCollisionObject& solid);

private:
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    Dynamics();

    /// The usual pools take 7 MB. When these run out, Bullet goes on with the heap.
    struct SmallPools : btDefaultCollisionConstructionInfo {
        SmallPools() {
            m_defaultMaxPersistentManifoldPoolSize = m_defaultMaxCollisionAlgorithmPoolSize = 256;
        }
    };

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
};

}  // namespace kerb::native
