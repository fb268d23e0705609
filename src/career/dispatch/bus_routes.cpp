/*
 * Picks a run of consecutive stops from the town's list and keeps the place and the figures of the
 * drive along it. FindNewRoute copies the run into the manager, and FindStartPoint chooses its
 * beginning by random draws, tested for distance and at first also for the bus's heading. The
 * active index counts within the copy. FindNewRoute leaves that index alone, so ResetRoute has to
 * come before a new run is driven.
 */
#include "career/dispatch/bus_routes.h"

#include <ranges>

#include "platform/core.h"

namespace kerb {
namespace {

using Side = Ridu2017BusRoutePointDirection;

constexpr float kLeastDistanceToFirstStop = 150;
constexpr int kDrawsForHeading = 29;
constexpr int kMostDraws = 200;

/// A stop that lies in that quarter around the bus, served by a bus that heads into the same quarter.
struct Approach {
    Side side;
    float stopYaw;
    Vec2 quarter;  ///< the signs of x and z from the bus to the stop
    float leastBusYaw;
};

// For example, the first row takes a right-hand stop at yaw 0 that lies toward -x and +z, for a
// bus with a yaw from 270 to 360. From a bus at (0, 0), a stop at (-200, 300) has the signs (-1,
// 1), so a bus yaw of 300 fits and one of 45 does not.
constexpr Approach kApproaches[] = {
    {Side::Right, 0, {-1, 1}, 270},  {Side::Right, 0, {1, 1}, 0},    {Side::Right, 90, {1, -1}, 90},
    {Side::Right, 90, {1, 1}, 0},    {Side::Left, 0, {-1, -1}, 180}, {Side::Left, 0, {1, -1}, 90},
    {Side::Left, 90, {-1, -1}, 180}, {Side::Left, 90, {-1, 1}, 270},
};

}  // namespace

void Ridu2017BusRoutePoint::SetClient(Ref<Object> client, Side direction) const {
    const bool isRight = direction == Side::Right;
    Log("SetClientOnPosition {}", isRight ? "Right" : "Left");
    client->SetParent(object);
    client->SetLocalPosition((isRight ? rightPosition : leftPosition)->LocalPosition());
    client->SetLocalEuler({0, isRight ? 0 : 180, 0});
}

std::vector<Vec3> Ridu2017BusRoute::Outline() const {
    std::vector<Vec3> line;
    for (int id = std::max(startTestPoint, 0); id < RouteStopCount(); ++id) {
        line.push_back(GetStopById(id)->GetRightPosition());
    }
    return line;
}

void Ridu2017BusRouteManager::OnCreate() {
    if (INSTANCE) return LogError("Ridu2017BusRouteManager Singleton alredy exists !");
    INSTANCE = this;
    ResetRoute();
}

void Ridu2017BusRouteManager::FindNewRoute() {
    Log("===================== FindNewRoute ============================");
    const int length = std::min(Random().Int(4, 7), activeRoute->RouteStopCount());
    // Without this test an empty town would ask for stop 0 and throw; as it is, the run is left
    // empty.
    const int start = length > 0 ? FindStartPoint(length) : 0;
    stopPoints.clear();
    stopPointsDirection.clear();
    for (int id = start; id < start + length; ++id) {
        stopPoints.push_back(activeRoute->GetStopById(id));
        stopPointsDirection.push_back(activeRoute->GetStopDirectionById(id));
    }
}

int Ridu2017BusRouteManager::FindStartPoint(int length) const {
    // With 20 stops and a run of 5 the start is drawn from 0 to 14, so the run stays inside the
    // list. A run as long as the list leaves 0 as the one candidate.
    const int candidates = std::max(activeRoute->RouteStopCount() - length, 1);
    const auto distanceTo = [this](int id) {
        return GroundDistance(activeRoute->GetStopById(id)->object->Position(), car->Position());
    };
    // The farthest candidate stands in if no draw passes.
    int start = std::ranges::max(std::views::iota(0, candidates), {}, distanceTo);
    for (int draw = 1; draw <= kMostDraws; ++draw) {
        const int id = Random().Int(0, candidates - 1);
        const Ref<Object> stop = activeRoute->GetStopById(id)->object;
        if (!CheckDistance(stop->Position())) continue;
        // Draws 1 to 29 must also suit the heading; from 30 on the distance is enough.
        if (draw <= kDrawsForHeading && !CheckPointDirection(stop, activeRoute->GetStopDirectionById(id)))
            continue;
        start = id;
        break;
    }
    Log("FindStartPoint {}", start);
    return start;
}

bool Ridu2017BusRouteManager::CheckPointDirection(Ref<Object> point, Side direction) const {
    const float busYaw = car->Euler().y;
    Log("===================== CheckFirstPointDirection ============================");
    Log("carRotationY {}", busYaw);
    // A stop exactly level with the bus on x or z gives a sign of 0 there and fits no row.
    const Vec3 toStop = glm::sign(point->Position() - car->Position());
    const bool isOk = std::ranges::any_of(kApproaches, [&](const Approach& approach) {
        return approach.side == direction && approach.stopYaw == std::nearbyint(point->Euler().y) &&
               approach.quarter == Vec2{toStop.x, toStop.z} && busYaw >= approach.leastBusYaw &&
               busYaw <= approach.leastBusYaw + 90;
    });
    Log("Point is {}", isOk ? "ok" : "wrong");
    return isOk;
}

bool Ridu2017BusRouteManager::CheckDistance(Vec3 targetPoint) const {
    return GroundDistance(targetPoint, car->Position()) >= kLeastDistanceToFirstStop;
}

void Ridu2017BusRouteManager::CheckTestPoint() const {
    CheckPointDirection(testPoint, testPointDirection);
    CheckDistance(testPoint->Position());
}

Ref<Object> Ridu2017BusRouteManager::GetActiveStopPoint() const {
    const auto index = static_cast<size_t>(activeStopId);
    return index < stopPoints.size() ? stopPoints[index]->object : nullptr;
}

Side Ridu2017BusRouteManager::GetActiveStopPointDirection() const {
    // Throws if there is no active stop, so GetActiveStopPoint has to be checked first.
    return stopPointsDirection.at(static_cast<size_t>(activeStopId));
}

void Ridu2017BusRouteManager::ResetRoute() {
    activeStopId = stopCount = clientsCount = collisionsCount = 0;
    routeTotalTime = routeRealTime = 0;
}

}  // namespace kerb
