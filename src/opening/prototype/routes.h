// Walks along waypoints around a taxi, for the prototype of the opening. The game's own start does not use
// them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace kerb {

class StartAnimation;

using AnchorRoute = std::vector<Ref<Object>>;

/// A waypoint round the car, with its neighbours both ways round.
class TaxiCarPathfindingPoint : public Component {
public:
    int _id = 0;
    bool _isDoor = false;
    Ref<Object> _nextPoint;
    Ref<Object> _previousPoint;

    int Id() const { return _id; }
    bool IsDoor() const { return _isDoor; }
    Ref<Object> NextPoint() const { return _nextPoint; }
    Ref<Object> PreviousPoint() const { return _previousPoint; }
    Ref<Object> GetNextPoint(bool reversal) const { return reversal ? _previousPoint : _nextPoint; }
};

/// Finds the way round a car to one of its doors.
class TaxiCarPathfinding : public Component {
public:
    Ref<Object> _startPoint;
    Ref<Object> _doorFrontLeft, _doorFrontRight, _doorBackLeft, _doorBackRight;
    Ref<Object> _sitFrontLeft, _sitFrontRight, _sitBackLeft, _sitBackRight;
    AnchorRoute _points;  ///< each with a TaxiCarPathfindingPoint; the last is moved to the door in use
    AnchorRoute _route;

    Ref<Object> SitDriver() const { return _sitFrontLeft; }
    Ref<Object> StartPoint() const { return _startPoint; }

    void HidePoints();
    /// Straight to the driver's door, or the shorter way round to the passenger's.
    AnchorRoute FindNearestRoute(bool isDriver);
    /// Empty where the chain breaks off or comes round without a door.
    AnchorRoute FindRoute(bool reversal) const;

    static float RouteDistance(const AnchorRoute& route);
    static Ref<Object> FindNearestPoint(Ref<Object> startPoint, const AnchorRoute& points);
    static bool IsDoor(Ref<Object> point) { return point->Get<TaxiCarPathfindingPoint>()->IsDoor(); }

private:
    void OnCreate() override;
    void MoveDoorPoint(const Object& door);
};

/// How fast the prototype's walkers go, and under which clips.
class TaxiClientSettings : public Component {
public:
    static inline Ref<TaxiClientSettings> INSTANCE;

    std::string _idleAnimationName = "idle";
    std::string _walkAnimationName = "walk";
    float _walkSpeed = 1;
    float _walkRotationSpeed = 3;
    float _distanceToRun = 5;
    std::string _runAnimationName = "run";
    float _runSpeed = 3;
    float _runRotationSpeed = 5;

    static std::string IdleAnimation() { return INSTANCE->_idleAnimationName; }
    static std::string WalkAnimation() { return INSTANCE->_walkAnimationName; }
    static float WalkSpeed() { return INSTANCE->_walkSpeed; }
    static float WalkRotationSpeed() { return INSTANCE->_walkRotationSpeed; }
    static float DistanceToRun() { return INSTANCE->_distanceToRun; }
    static std::string RunAnimation() { return INSTANCE->_runAnimationName; }
    static float RunSpeed() { return INSTANCE->_runSpeed; }
    static float RunRotationSpeed() { return INSTANCE->_runRotationSpeed; }

private:
    void OnCreate() override;
};

/// Walks its object along a route, or runs it along a long one.
class TaxiClientMovePath : public Component {
public:
    bool IsActive() const { return _isActive; }
    void SetPath(AnchorRoute path) {
        _path = std::move(path);
        _length = static_cast<int>(_path.size());
    }
    Ref<Object> GetLastPoint() const { return _path.empty() ? nullptr : _path.back(); }
    float GetPathDistance() const { return TaxiCarPathfinding::RouteDistance(_path); }

    /// There is room for one listener: a second is ignored.
    void AddOnCompletedEvent(std::function<void()> listener);
    void RemoveOnCompletedEvent() { _onCompletedEvent = nullptr; }

    void StartAnimation();
    void NextPoint();
    void OnTarget();

private:
    void OnCreate() override;
    void OnFrame() override;
    Vec3 Target() const { return _path[static_cast<size_t>(_current)]->Position(); }

    bool _isActive = false;
    AnchorRoute _path;
    int _current = -1;
    int _length = 0;
    Ref<kerb::StartAnimation> _animation;
    Quat _localRotation = kNoRotation;  ///< toward the current target
    float _speed = 0;
    float _rotationSpeed = 0;
    std::function<void()> _onCompletedEvent;
};

}  // namespace kerb
