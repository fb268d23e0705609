#pragma once

#include <array>

#include "platform/math/math.h"

namespace kerb {

/// The six planes around what a camera sees.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            planes[axis * 2] = rows[3] + rows[axis];
            planes[axis * 2 + 1] = rows[3] - rows[axis];
        }
    }

    /// Errs toward true near the corners.
    bool Touches(const Bounds& box) const {
        const Vec3 center = box.Center();
        const Vec3 half = box.max - center;
        for (const Vec4& plane : planes) {
            const Vec3 normal(plane);
            if (Dot(normal, center) + Dot(glm::abs(normal), half) + plane.w < 0) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes;
};

/// 0 from inside the box.
inline float DistanceTo(const Bounds& box, Vec3 point) {
    return Distance(point, glm::clamp(point, box.min, box.max));
}

}  // namespace kerb
