/*
 * Samples a closed ring of waypoints into points and carries an object along them. The points are
 * taken once on start, so later changes to the path have no effect; each step then adds to the
 * distance past the current point, and Place() derives the pose from it.
 */
#include "platform/navigation/path_follower.h"

#include "platform/device/log.h"
#include "platform/time/clock.h"

namespace kerb {

std::vector<Vec3> SmoothLoop(std::span<const Vec3> waypoints, int perWaypoint) {
    const size_t count = waypoints.size();
    const auto at = [&](size_t i) { return waypoints[i % count]; };
    std::vector<Vec3> points;
    // Counting from `count` keeps i - 1 from going below zero, which would wrap round in an
    // unsigned type.
    for (size_t i = count; i < 2 * count; ++i) {
        // The two inner control points of a cubic Bezier curve. Neighbouring pieces share the same
        // tangent at a waypoint, so the curve has no kink there.
        const Vec3 leave = at(i) + (at(i + 1) - at(i - 1)) / 6.0f;
        const Vec3 arrive = at(i + 1) - (at(i + 2) - at(i)) / 6.0f;
        for (int step = 0; step < perWaypoint; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(perWaypoint);
            const float u = 1 - t;
            points.push_back(at(i) * (u * u * u) + leave * (3 * u * u * t) + arrive * (3 * u * t * t) +
                             at(i + 1) * (t * t * t));
        }
    }
    return points;
}

int WaypointPath::PointsPerWaypoint() const {
    return isBezier ? std::max(static_cast<int>(detail * 10), 1) : 1;
}

std::vector<Vec3> WaypointPath::SampledPoints() const {
    std::vector<Vec3> points = SmoothLoop(waypoints, PointsPerWaypoint());
    for (Vec3& point : points) point = object->ToWorld(point);
    return points;
}

void PathFollower::OnStart() {
    points = path->SampledPoints();
    // Without any distance between points the loop in OnStep() would never end. The test also
    // holds for an empty list.
    if (std::ranges::all_of(points, [this](Vec3 point) { return point == points.front(); })) {
        LogError("{} has no length to follow", path->object->name);
        return Stop();
    }
    current = static_cast<size_t>(startWaypoint * path->PointsPerWaypoint()) % points.size();
    if (isReversed) {
        std::ranges::reverse(points);
        // Reversing moves index i to size - 1 - i: of 40 points, number 10 becomes 29.
        current = points.size() - 1 - current;
    }
    Place();
}

void PathFollower::OnStep() {
    past += speed * Time::kStep;
    // A fast step may pass several points; what is left over carries on into the next stretch.
    while (past >= Distance(Point(0), Point(1))) {
        past -= Distance(Point(0), Point(1));
        ++current;
    }
    Place();
}

void PathFollower::Place() {
    const float t = InverseLerp(0, Distance(Point(0), Point(1)), past);
    // Point(size - 1) is the one just behind. At t = 1 the heading equals the one that the next
    // point starts with, so the object turns without a jump.
    const Vec3 heading = Lerp(Point(1) - Point(points.size() - 1), Point(2) - Point(0), t);
    object->SetPose(Lerp(Point(0), Point(1), t), LookRotation(heading));
}

}  // namespace kerb
