/*
 * Finds a way along linked waypoints to a car door, and moves an object along such a way. The
 * search starts at the waypoint nearest the start point, follows the neighbour links in both
 * directions and keeps the shorter result. The mover picks walk or run from the route's length and
 * then heads for one waypoint after another each frame. It needs a route from SetPath and an
 * existing TaxiClientSettings before StartAnimation is called.
 */
#include "opening/prototype/routes.h"

#include "platform/core.h"
#include "platform/render/mesh_renderer.h"
#include "shared/start_animation.h"

namespace kerb {

void TaxiCarPathfinding::OnCreate() {
    MoveDoorPoint(*_doorBackRight);
    HidePoints();
}

void TaxiCarPathfinding::MoveDoorPoint(const Object& door) {
    if (_points.empty()) return;
    _points.back()->SetPosition(door.Position());
    _points.back()->SetLocalEuler(door.LocalEuler());
}

void TaxiCarPathfinding::HidePoints() {
    // Only the renderers go; the waypoint objects stay, since the search still reads their
    // positions and links.
    for (const Ref<Component> marker : object->GetAllInChildren<MeshRenderer>()) Destroy(marker);
}

AnchorRoute TaxiCarPathfinding::FindNearestRoute(bool isDriver) {
    // This comes before the searches because the last waypoint stands in for the door, and its
    // position counts in the measured lengths.
    MoveDoorPoint(isDriver ? *_doorFrontLeft : *_doorBackRight);
    if (isDriver) return {_startPoint, _doorFrontLeft};
    const AnchorRoute forward = FindRoute(false);
    const AnchorRoute backward = FindRoute(true);
    // An empty route measures 0 and would win on length, so emptiness is tested first. Routes of
    // equal length go forward.
    const bool isBackwardBetter =
        forward.empty() || (!backward.empty() && RouteDistance(backward) < RouteDistance(forward));
    return isBackwardBetter ? backward : forward;
}

AnchorRoute TaxiCarPathfinding::FindRoute(bool reversal) const {
    AnchorRoute route;
    Ref<Object> point = FindNearestPoint(_startPoint, _points);
    // Meeting a point that is already in the route means the links have closed a circle, as in A,
    // B, C, A, and the search gives up.
    while (point && std::ranges::find(route, point) == route.end()) {
        route.push_back(point);
        if (IsDoor(point)) return route;
        point = point->Get<TaxiCarPathfindingPoint>()->GetNextPoint(reversal);
    }
    return {};
}

float TaxiCarPathfinding::RouteDistance(const AnchorRoute& route) {
    float distance = 0;
    for (size_t i = 1; i < route.size(); ++i)
        distance += Distance(route[i - 1]->Position(), route[i]->Position());
    return distance;
}

Ref<Object> TaxiCarPathfinding::FindNearestPoint(Ref<Object> startPoint, const AnchorRoute& points) {
    const auto nearest = std::ranges::min_element(points, {}, [&](const Ref<Object>& point) {
        return Distance(point->Position(), startPoint->Position());
    });
    return nearest == points.end() ? nullptr : *nearest;
}

void TaxiClientSettings::OnCreate() {
    if (INSTANCE) return LogError("TaxiClientSettings is Duplicate!");
    INSTANCE = this;
}

void TaxiClientMovePath::OnCreate() { _animation = object->Get<kerb::StartAnimation>(); }

void TaxiClientMovePath::AddOnCompletedEvent(std::function<void()> listener) {
    if (!_onCompletedEvent) _onCompletedEvent = std::move(listener);
}

void TaxiClientMovePath::StartAnimation() {
    using Settings = TaxiClientSettings;
    _isActive = true;
    // The length runs from the first waypoint to the last, without the stretch from the object to
    // the first. With the default threshold of 5, legs of 2 and 3 are run and legs of 2 and 2 are
    // walked.
    const bool runs = GetPathDistance() >= Settings::DistanceToRun();
    _speed = runs ? Settings::RunSpeed() : Settings::WalkSpeed();
    _rotationSpeed = runs ? Settings::RunRotationSpeed() : Settings::WalkRotationSpeed();
    _animation->PlayAnimation(runs ? Settings::RunAnimation() : Settings::WalkAnimation());
    NextPoint();
    // An object already standing on the first waypoint has no direction to it, so it goes on to
    // the second. An empty path has ended by now with _current at -1, which Target() cannot index,
    // hence the test of _isActive.
    if (_isActive && Distance(object->Position(), Target()) < 0.00001f) NextPoint();
}

void TaxiClientMovePath::NextPoint() {
    if (++_current >= _length) return OnTarget();
    _localRotation = LookRotation(Target() - object->Position());
}

void TaxiClientMovePath::OnTarget() {
    _isActive = false;
    // Steps back onto the last waypoint, because OnFrame still reads Target() after the NextPoint
    // that ended the walk. With three points _current has reached 3 and returns to 2.
    _current = _length - 1;
    // A copy, since the listener may remove itself.
    if (const auto listener = _onCompletedEvent) listener();
}

void TaxiClientMovePath::OnFrame() {
    if (!_isActive) return;
    if (Distance(object->Position(), Target()) < 0.1f) NextPoint();
    object->SetPose(MoveToward(object->Position(), Target(), _speed * Time::Delta()),
                    Slerp(object->Rotation(), _localRotation, Time::Delta() * _rotationSpeed));
}

}  // namespace kerb
