// The town's bus stops, and the run of them that is being driven.
#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace kerb {

/// The side of the street that a stop serves.
enum class Ridu2017BusRoutePointDirection { Left, Right };

/// A bus stop, turned along its street to yaw 0 or 90.
class Ridu2017BusRoutePoint : public Component {
public:
    Ref<Object> leftPosition;  ///< children: where a client waits on either side
    Ref<Object> rightPosition;

    void SetClient(Ref<Object> client, Ridu2017BusRoutePointDirection direction) const;
    Vec3 GetLeftPosition() const { return leftPosition->Position(); }
    Vec3 GetRightPosition() const { return rightPosition->Position(); }
};

/// All stops of the town, in driving order.
class Ridu2017BusRoute : public Component {
public:
    int startTestPoint = 0;
    std::vector<Ref<Ridu2017BusRoutePoint>> stopPoints;
    std::vector<Ridu2017BusRoutePointDirection> stopPointsDirection;  ///< one for each stop

    Ref<Ridu2017BusRoutePoint> GetStopById(int idp) const { return stopPoints.at(static_cast<size_t>(idp)); }
    Ridu2017BusRoutePointDirection GetStopDirectionById(int idp) const {
        return stopPointsDirection.at(static_cast<size_t>(idp));
    }
    int RouteStopCount() const { return static_cast<int>(stopPoints.size()); }
    /// The line from stop to stop, from `startTestPoint` on, for whoever lays them out.
    std::vector<Vec3> Outline() const;
};

/// Chooses four to seven consecutive stops, and keeps the figures of their drive.
class Ridu2017BusRouteManager : public Component {
public:
    static inline Ref<Ridu2017BusRouteManager> INSTANCE;

    int activeStopId = 0;  ///< within the chosen run
    Ref<Ridu2017BusRoute> activeRoute;
    Ref<Object> car;
    std::vector<Ref<Ridu2017BusRoutePoint>> stopPoints;  ///< the chosen run
    std::vector<Ridu2017BusRoutePointDirection> stopPointsDirection;

    int stopCount = 0;
    int clientsCount = 0;
    int collisionsCount = 0;
    float routeTotalTime = 0;  ///< seconds of countdown given
    float routeRealTime = 0;   ///< seconds of it left on arrival

    Ref<Object> testPoint;
    Ridu2017BusRoutePointDirection testPointDirection = Ridu2017BusRoutePointDirection::Right;

    void FindNewRoute();
    /// The first of `length` stops: far enough away and, if one can be found, where the bus is heading.
    int FindStartPoint(int length) const;
    bool CheckPointDirection(Ref<Object> point, Ridu2017BusRoutePointDirection direction) const;
    bool CheckDistance(Vec3 targetPoint) const;
    void CheckTestPoint() const;

    /// Nothing when there is no run.
    Ref<Object> GetActiveStopPoint() const;
    Ridu2017BusRoutePointDirection GetActiveStopPointDirection() const;
    void SetNextActiveStopPoint() { ++activeStopId; }
    bool IsFirstStop() const { return activeStopId == 0; }
    bool IsLastStop() const { return activeStopId + 1 == std::ssize(stopPoints); }
    void ResetRoute();

    static void AddClientStat() { ++INSTANCE->clientsCount; }
    static void AddCollisionStat() { ++INSTANCE->collisionsCount; }
    static void AddTotalTime(float t) { INSTANCE->routeTotalTime += t; }
    static void AddRealTime(float t) { INSTANCE->routeRealTime += t; }
    void AddStopStat() { ++stopCount; }

    int GetStopCount() const { return stopCount; }
    int GetClientCount() const { return clientsCount; }
    int GetCollisionCount() const { return collisionsCount; }
    float GetTotalTime() const { return routeTotalTime; }
    float GetRealTime() const { return routeRealTime; }

private:
    void OnCreate() override;
};

}  // namespace kerb
