#pragma once

#include <span>
#include <vector>

#include "platform/scene/object.h"

namespace kerb {

/// A smooth closed curve through `waypoints`, as `perWaypoint` points from each of them to the next.
std::vector<Vec3> SmoothLoop(std::span<const Vec3> waypoints, int perWaypoint);

/// A closed way through points.
class WaypointPath : public Component {
public:
    std::vector<Vec3> waypoints;  ///< in the object's space
    bool isBezier = false;        ///< curves through the waypoints, rather than going straight between them
    float detail = 1;             ///< a curve is sampled at ten times so many points for each waypoint

    int PointsPerWaypoint() const;
    /// In the world.
    std::vector<Vec3> SampledPoints() const;
};

/// Carries its object round and round a path, facing the way it goes.
class PathFollower : public Component {
public:
    Ref<WaypointPath> path;
    int startWaypoint = 0;
    bool isReversed = false;
    float speed = 1;  ///< units a second; may change at any time

    void Stop() { SetEnabled(false); }

private:
    void OnStart() override;
    void OnStep() override;

    Vec3 Point(size_t ahead) const { return points[(current + ahead) % points.size()]; }
    void Place();

    std::vector<Vec3> points;  ///< in the order they are passed
    size_t current = 0;
    float past = 0;  ///< how far beyond the current point
};

}  // namespace kerb
