#include "platform/physics/native/dynamics.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "platform/physics/native/layer_matrix.h"

namespace kerb::native {
namespace {

int MetByAny(LayerMask layers) {
    LayerMask met = 0;
    ForEachLayer(layers, [&](int layer) { met |= LayerMatrix::MetBy(layer); });
    return static_cast<int>(met);
}

/// The parts of one body may lie on different layers, so each pair of parts is asked about again.
bool PartsMeet(const btCollisionShape* a, const btCollisionShape* b) {
    return a->isCompound() || b->isCompound() || LayerMatrix::Meet(a->getUserIndex(), b->getUserIndex());
}

bool IsDynamic(const btBroadphaseProxy& proxy) {
    return !static_cast<const btCollisionObject*>(proxy.m_clientObject)->isStaticOrKinematicObject();
}

}  // namespace

Dynamics& Dynamics::Get() {
    static Dynamics& dynamics = *new Dynamics;  // Never destroyed: objects may outlive other statics.
    return dynamics;
}

Dynamics::Dynamics() {
    world.setGravity({0, 0, 0});  // Each body gets its own.
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(&filter);
    broadphase.m_fupdates = 0;  // Else a share of the scenery is sorted anew in every step.
    gCompoundChildShapePairCallback = PartsMeet;
    gCompoundCompoundChildShapePairCallback = PartsMeet;
}

bool Dynamics::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 && (IsDynamic(*a) || IsDynamic(*b));
}

void Dynamics::AddBody(btRigidBody& body, LayerMask layers) {
    world.addRigidBody(&body, static_cast<int>(layers), MetByAny(layers));
}

void Dynamics::AddScenery(btCollisionObject& solid, LayerMask layers) {
    btVector3 low;
    btVector3 high;
    solid.getCollisionShape()->getAabb(solid.getWorldTransform(), low, high);
    solid.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    solid.forceActivationState(ISLAND_SLEEPING);
    solid.setBroadphaseHandle(broadphase.createProxy(low, high, solid.getCollisionShape()->getShapeType(),
                                                     &solid, static_cast<int>(layers), MetByAny(layers),
                                                     &dispatcher));
}

void Dynamics::RemoveScenery(btCollisionObject& solid) {
    broadphase.destroyProxy(solid.getBroadphaseHandle(), &dispatcher);
    solid.setBroadphaseHandle(nullptr);
}

}  // namespace kerb::native
