// The headers in this folder are private to the physics' own .cpp files.
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/math/math.h"

namespace kerb::native {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline Quat FromBullet(const btQuaternion& q) { return Quat(glm::dquat(q.w(), q.x(), q.y(), q.z())); }

/// Equal but for the rounding that 32-bit poses pick up far from the origin.
inline bool IsSamePose(const btTransform& a, const btTransform& b) {
    constexpr btScalar kToleranceSquared = 1e-6;
    if (a.getOrigin().distance2(b.getOrigin()) > kToleranceSquared) return false;
    return a.getBasis()[0].distance2(b.getBasis()[0]) + a.getBasis()[1].distance2(b.getBasis()[1]) <
           kToleranceSquared / 100;
}

}  // namespace kerb::native
