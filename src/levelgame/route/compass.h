// A level's route: its waypoints, the marker on the next one, and the arrow that points there.
#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace kerb {

class Camera;
class RadarTarget;

/// The points of a route, in order.
class WaypointCircuit : public Component {
public:
    std::vector<Ref<Object>> waypoints;
};

/// On the arrow, a child of the car. Puts the car on the start, shows one marker at a time, and ends the
/// level after the last. Lists that hold one entry for each level may be short, or have gaps.
class Compass : public Component {
public:
    // The time trial's route is every second point of these sets.
    static constexpr size_t kFirstTrialSet = 2;
    static constexpr size_t kLastTrialSet = 22;
    static constexpr size_t kTrialPoints = 85;

    /// From 1: the set to use instead of the level's. In a time trial, from 0: the super checkpoint to use.
    int levelId = -1;
    bool autoRotation = true;            ///< the car starts facing the first marker
    bool checkPointAutoRotation = true;  ///< with that: a super checkpoint faces the waypoint before it
    bool allSuperCheckpoints = false;
    Ref<Camera> cam;
    std::vector<Ref<Object>> activeWaypoint;  ///< the route
    std::vector<Ref<Object>> waypointArray;   ///< a set for each level
    Ref<Object> waypoints;                    ///< the chosen set
    Ref<Object> checkPointPrefab, finishPrefab, dustStormPrefab;
    std::vector<Ref<Object>> superCheckPoints;
    Ref<Object> test;  ///< the latest marker
    bool inverted = true;
    bool activeWaypointIsSuper = false;
    Ref<RadarTarget> radar;
    bool isCustomStartPosition = false;
    Vec3 startPosition, startRotation;
    int activeWeypointId = 0;
    std::vector<int> medicalSuperPointId;  ///< the route index of each level's super checkpoint
    std::vector<Ref<Object>> medicalTentPosition, medicopterPosition;
    std::vector<Ref<Object>> allFreeWaypoint;

    void SetNextWeyPoint();
    void AddDustStorm();
    void CreateLineRenderer();
    /// Empty once the finish has been passed.
    Ref<Object> Goal() const;

private:
    void OnStart() override;
    void OnFrame() override;
    bool OnMessage(const Message& message) override;
    void ReadLevelRoute();
    void ReadTrialRoute();
    void PlaceCar();
    void PlaceMissionMarker();
    void PlaceWaypoint(Ref<Object> prefab);
    enum class Facing {
        kBack,          ///< at the waypoint before it
        kBackUpright,   ///< the same, but kept level
        kAsItsWaypoint  ///< turned as its waypoint is
    };
    void PlaceSuperCheckpoint(Ref<Object> prefab, Facing facing);
};

/// A marker that advances the route when the player's vehicle drives through it.
class Waypoint : public Component {
public:
    Ref<Compass> compass;
    bool destroy = false;  ///< it has fired
    Ref<Object> child;     ///< what spins

private:
    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;
};

/// An unseen trigger that becomes the place to return to when the car passes it.
class CheckPoint : public Component {
private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Bobs one object and spins another; both are optional.
class CheckpointAnimation : public Component {
public:
    Ref<Object> checkpoint, animationObject;
    Vec3 speed, positionValue;  ///< only their heights count
    float rotationSpeed = 90;   ///< degrees a second

private:
    void OnStart() override;
    void OnFrame() override;

    Vec3 startLocalPosition;
};

/// Moves the car to its own place, and turns it by its own yaw.
class StartPoint : public Component {
public:
    Ref<Object> car;

private:
    void OnStart() override;
};

}  // namespace kerb
