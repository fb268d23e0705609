// Cars and pedestrians that circle on a curved path for as long as the player's view trigger holds them.
#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace kerb {

class PathFollower;
class PathSpawn;
class WaypointPath;

/// The budget that the cars and pedestrians of all paths share, and the car templates.
class StreetSettings : public Component {
public:
    static inline Ref<StreetSettings> INSTANCE;
    static inline int carTypeId = 0;

    int count = 0;
    int maxCars = 4;
    std::vector<Ref<Object>> carType;

    static void AddCar() { ++INSTANCE->count; }
    static void DestroyCar() { --INSTANCE->count; }
    static bool CheckEmptyCar() { return INSTANCE->count < INSTANCE->maxCars; }
    /// The templates in turn; empty when there are none.
    static Ref<Object> GetCar();

private:
    void OnStart() override;
};

/// Lays a spawn point at each waypoint of a curved path, and counts who is out on it.
class PathStreet : public Component {
public:
    Ref<WaypointPath> pathContainer;
    Ref<Object> spawnPrefab;
    bool reverse = false;
    int maxCars;

    int spawnCount = 0;
    float pathDetail = 0;
    int count = 0;

    void AddCar() { ++count; }
    void DestroyCar() { --count; }
    bool CheckEmptyCar() const { return count < maxCars; }

protected:
    explicit PathStreet(int most) : maxCars(most) {}

private:
    void OnStart() override;
};

class Street : public PathStreet {
public:
    Street() : PathStreet(2) {}
};

class NPCStreet : public PathStreet {
public:
    NPCStreet() : PathStreet(1) {}

    void AddNPC() { AddCar(); }
    void DestroyNPC() { DestroyCar(); }
    bool CheckEmptyNPC() const { return CheckEmptyCar(); }
};

/// Sends one traveller off when the view trigger reaches it.
class PathSpawn : public Component {
public:
    Ref<PathStreet> street;
    Ref<WaypointPath> pathContainer;
    int spawnPointId = 0;  ///< the waypoint it stands at
    bool reverse = false;
    int childCount = 0;
    Ref<Object> npCar;

    void CreateNPCar();
    void DestroyNPCar();

private:
    void OnTriggerEnter(Collider& other) override;

    virtual Ref<Object> NextTemplate() = 0;
};

class StreetSpawn : public PathSpawn {
private:
    Ref<Object> NextTemplate() override { return StreetSettings::GetCar(); }
};

class NPCStreetSpawn : public PathSpawn {
public:
    Ref<Object> npCarPrefab;

private:
    Ref<Object> NextTemplate() override { return npCarPrefab; }
};

/// Follows the path until it crashes or the view trigger leaves it.
class PathTraveller : public Component {
public:
    static constexpr float kCruise = 150;

    float speed = kCruise;  ///< in tenths of a unit a second; at 0 or less it stands
    float targetSpeed = kCruise;
    Ref<Object> collisionLights;  ///< switched on by a crash, as is the next
    Ref<Object> lodCollider;

    Ref<WaypointPath> pathContainer;
    int spawnPointId = 0;
    bool reverse = false;
    Ref<PathSpawn> spawn;
    Ref<PathFollower> mover;

    void Breake() { targetSpeed = -kCruise; }
    void Unbreake() { targetSpeed = kCruise; }
    /// Leaves the path for good, as a wreck.
    void DestroyAnimation();
    void DestroyMe();

private:
    void OnStart() override;
    void OnTriggerExit(Collider& other) override;
};

class StreetCar : public PathTraveller {
private:
    void OnFrame() override;
};

/// Keeps the speed it starts with.
class StreetNPC : public PathTraveller {};

/// A trigger ahead of a StreetCar, which brakes it.
class StreetCarRadar : public Component {
private:
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Release();

    bool isBlocked = false;
    Ref<Object> obstacle;  ///< the last thing to enter, while `isBlocked`
};

/// A trigger around a StreetCar, which wrecks it.
class StreetCarCollider : public Component {
public:
    bool test = false;  ///< it has fired

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kerb
