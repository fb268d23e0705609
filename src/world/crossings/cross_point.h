// The graph that the town's traffic drives.
#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace kerb {

/// The way to a next point is straight if the two share their x or their z exactly, and else a quarter
/// circle. A car reserves the points ahead of it, and others give way to that.
class Vadu2018TrafficCrossPoint : public Component {
public:
    using Point = Vadu2018TrafficCrossPoint;

    std::vector<Ref<Point>> nextPoints;
    bool isBlock = false;          ///< reserved
    bool isCollisionFree = false;  ///< never reserved, so always a way out
    bool isLeft = false;           ///< a curve from here turns left

    static bool CheckIsCourve(const Point& from, const Point& to);
    static Vec3 GetCourveProgress(const Point& from, const Point& to, bool isLeft, float progress);

    Ref<Point> GetNextPoint() const;
    int GetNextPointCount() const { return static_cast<int>(nextPoints.size()); }
    /// Whether a car that has arrived here has the right of way.
    bool CheckAllNextPoint() const;
    bool GoesOnlyStraightOn() const {
        return nextPoints.size() == 1 && !CheckIsCourve(*this, *nextPoints[0]);
    }

    void BlockAllPoint();
    void UnlockAllPoint();
    void UnlockCourve();
    void ClearNextPoint();

private:
    void OnStart() override { ClearNextPoint(); }
};

/// Marks the middle of a crossing's points.
class Vadu2018TrafficCrossCore : public Component {};

/// An aid for laying the graph out. Each call follows the graph one point further from the start, to the
/// first way out that stays no further north than the target.
class Vadu2018PathFind : public Component {
public:
    Ref<Vadu2018TrafficCrossPoint> startPoint, targetPoint;
    std::vector<Ref<Vadu2018TrafficCrossPoint>> pathPoints;

    void FindNext();
};

}  // namespace kerb
