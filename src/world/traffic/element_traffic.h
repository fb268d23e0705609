// Traffic on a road made of tiles, whose lanes find each other by where their ends lie.
#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace kerb {

class City2021TrafficElementLine;

struct City2021TrafficSettings {
    static constexpr float NEIGHBOR_MAX_DISTANCE = 100;      ///< between tiles
    static constexpr float NEIGHBOR_POINT_MAX_DISTANCE = 2;  ///< between the ends of lanes that are linked
    static constexpr Vec3 pointSize{0.5f, 0.5f, 0.5f};
};

/// One end of a lane.
class City2021TrafficElementPoint : public Component {
public:
    bool isEnd = false;
    std::vector<Ref<City2021TrafficElementPoint>> connectionPoints;  ///< the lane starts it leads to
    Ref<City2021TrafficElementLine> parentLine;

    void AddConnection(Ref<City2021TrafficElementPoint> point);
    void RemoveEmptyConnections();
    void ClearConnections() { connectionPoints.clear(); }
    /// Empty when there is no such connection.
    Ref<City2021TrafficElementLine> GetNextLineById(int id) const;
    Ref<City2021TrafficElementLine> GetLine() const { return parentLine; }
    int GetConnectionsCount() const { return static_cast<int>(connectionPoints.size()); }
};

/// A lane of a tile: a straight line between its points, or an arc at height 0.
class City2021TrafficElementLine : public Component {
public:
    bool isCourve = false;
    bool isReverse = false;
    float startAngle = 0;  ///< degrees from +x toward +z
    float lengthAngle = 90;
    float radius = 1;
    float px = 0;  ///< the arc's centre, in the world
    float pz = 0;
    Ref<Object> startPoint;
    Ref<Object> targetPoint;

    /// `progress` runs from 0 to 1.
    Vec3 GetPosition(float progress) const;
    Vec3 GetPositionOnLine(float progress) const;
    Vec3 GetPositionOnCourve(float progress) const;
    Vec3 GetCourvePosition(float angle, float arcRadius) const;
    Ref<City2021TrafficElementPoint> GetStartPoint() const;
    Ref<City2021TrafficElementPoint> GetTargetPoint() const;
    float GetDistance() const { return 10; }
    void Reverse();
};

/// A tile, with its lanes below it.
class City2021TrafficElement : public Component {
public:
    std::vector<Ref<City2021TrafficElement>> neighbors;
    std::vector<Ref<City2021TrafficElement>> realNeighbors;  ///< once for each lane that leads there

    /// Links the lanes to those of the tiles nearby; with `isSelect`, the tiles reached do so too.
    void FindNeighbors(bool isSelect);
    void Reset();
    void ClearConnection();
    void ReverseLine();

private:
    std::vector<Ref<City2021TrafficElementLine>> Lines() const;
};

/// A point that runs along the lanes, taking the same number of frames for each. It stops at a dead end.
class City2021TrafficCarAxis : public Component {
public:
    bool isActive = false;
    Ref<City2021TrafficElementLine> line;
    Ref<City2021TrafficElementLine> nextLine;
    float progress = 0;
    float speed = 0.01f;  ///< progress a frame

    void SetStartLine(Ref<City2021TrafficElementLine> first);
    void FindNextLine();
    void NextStep();

private:
    void OnFrame() override;
};

/// Links the tiles below it when it starts, and sets its axis going.
class City2021TrafficElementRoad : public Component {
public:
    Ref<City2021TrafficCarAxis> axis;
    Ref<City2021TrafficElementLine> line;  ///< where the axis starts

    void Connect();
    void Reset();

private:
    void OnStart() override;
};

/// A trigger ahead of a towed vehicle, which holds its axis while anything is in the way.
class AxisBumper : public Component {
public:
    Ref<City2021TrafficCarAxis> axis;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    int obstacles = 0;
};

/// Draws a vehicle along behind an axis, which by itself has no heading.
class TowedByAxis : public Component {
public:
    Ref<Object> axis;
    float towLength = 4;

private:
    void OnLateFrame() override;
};

}  // namespace kerb
