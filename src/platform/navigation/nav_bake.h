#pragma once

#include <memory>
#include <vector>

#include "platform/math/math.h"

class dtNavMesh;

namespace kerb {

/// The fields of a NavMesh that shape the bake, and its surfaces as three corners for each triangle.
struct NavBakeInput {
    std::vector<Vec3> triangles;
    float cellSize = 2;
    float clearance = 2;
    float stepHeight = 1;
    float maxSlope = 35;
};

/// Null when nothing of the surfaces can be driven on. Touches nothing shared, so any thread may run it.
std::shared_ptr<dtNavMesh> BakeNavMesh(NavBakeInput input);

}  // namespace kerb
