/*
 * Chooses where a client joins the ring of points around a car and measures the walk left from
 * there to the door; the points' meshes are removed at the start, since only their positions are
 * used.
 */
#include "career/jobs/client_pathfinding.h"

#include "platform/device/log.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {

void Ridu2017ClientPathfinding::OnStart() {
    for (const auto* path : {&points, &reversePoints}) {
        for (const Ref<Object>& point : *path) Destroy(point->Get<MeshRenderer>());
    }
}

int Ridu2017ClientPathfinding::GetNearestPointId(Vec3 clientPosition, Vec3 doorPosition) const {
    // The door's distance is the mark to beat: with the door 5 away and points at 6, 4, 3, 4.5 and
    // 7, point 2 wins. A tie with the door goes to the door.
    float best = GroundDistance(clientPosition, doorPosition);
    Log("Door distance {}", best);
    const int count = static_cast<int>(points.size());
    int nearest = -1;
    for (int i = 0; i < count; ++i) {
        const float distance = GroundDistance(points[i]->Position(), clientPosition);
        Log("distance - {} ={}", i, distance);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    // Without any points, count - 1 is -1 as well, so the answer stays -1.
    if (nearest == 0 || nearest == count - 1) nearest = -1;  // Both ends are in plain sight of the door.
    Log("distance end {}", nearest);
    return nearest;
}

float Ridu2017ClientPathfinding::GetPointsDistance(const std::vector<Ref<Object>>& path, int startIdp,
                                                   Vec3 doorPosition) {
    float length = 0;
    // The client's own way to path[startIdp] is not included. From index 2 of 4 points, the sum is
    // 2 to 3 plus 3 to the door.
    for (size_t i = startIdp; i < path.size(); ++i) {
        length +=
            GroundDistance(path[i]->Position(), i + 1 < path.size() ? path[i + 1]->Position() : doorPosition);
    }
    return length;
}

}  // namespace kerb
