/*
 * Finds the way from the car to the target over the navigation mesh, draws it and warns a driver
 * who heads away from it. Each active step computes the route anew, rebuilds the line's points and
 * passes the second one to the arrow. The arrow turns its helper object to that point and judges
 * the direction by the helper's local yaw. The target must be set before the line is activated or
 * the distance asked for.
 */
#include "career/dispatch/route_line.h"

#include "career/dispatch/client_grid.h"
#include "platform/animation/animator.h"
#include "platform/core.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/widget.h"

namespace kerb {
namespace {

constexpr float kLineHeight = 0.1f;
constexpr float kTargetHeight = 0.2f;

}  // namespace

void Ridu2017TaxiV1Arrow::OnStart() {
    FindParts();
    signAnimator->SetEnabled(false);
}

void Ridu2017TaxiV1Arrow::FindParts() {
    sign = object->Get<Image>();
    signAnimator = object->Get<Animator>();
}

void Ridu2017TaxiV1Arrow::OnStep() {
    if (isActive) LookAt(targetPosition.x, targetPosition.y, targetPosition.z);
}

void Ridu2017TaxiV1Arrow::Active() {
    isActive = true;
    object->SetActive(true);
}

void Ridu2017TaxiV1Arrow::Deactive() {
    FindParts();  // A sign that has never been shown has not started.
    signAnimator->SetEnabled(false);
    isActive = false;
    LookAt(targetPosition.x, targetPosition.y, targetPosition.z);
    object->SetActive(false);
}

void Ridu2017TaxiV1Arrow::LookAt(float x, float y, float z) {
    helperObject->LookAt({x, y, z});
    distance = Distance(helperObject->Position(), {x, y, z});
    angle = helperObject->LocalEuler().y;

    // Straight behind is 180, so 170 at a distance of 25 is the wrong way, but at a distance of 8
    // it is not.
    const bool isWrongWay = angle > 135 && angle < 215 && distance >= 10;
    // Returns before the sign is touched, so a warning that already shows is left on.
    if (isWrongWay && goIcon->IsActiveSelf()) return;
    // Only as the warning begins: played anew at every step, the sign would never get to blink.
    if (isWrongWay && !signAnimator->IsEnabled()) signAnimator->Play("Wrong Way");
    signAnimator->SetEnabled(isWrongWay);
    sign->SetEnabled(isWrongWay);
}

void Ridu2017TaxiV1RoadLine::OnStart() { lineRenderer = object->GetInChildren<LineRenderer>(); }

void Ridu2017TaxiV1RoadLine::OnStep() {
    elapsed += Time::Delta();
    if (elapsed > kTick) elapsed = 0;
    if (isActive) DrawLine();
}

void Ridu2017TaxiV1RoadLine::SetTargetPosition(float x, float /*y*/, float z) {
    target->SetPosition({x, kTargetHeight, z});
}

void Ridu2017TaxiV1RoadLine::SetTarget(float x, float y, float z) {
    target->SetPosition({x, y, z});
    isActive = true;
}

void Ridu2017TaxiV1RoadLine::Active() {
    // Drawing sets the arrow's target, so the arrow is not switched on with the last job's point.
    DrawLine();
    isActive = true;
    arrow->Active();
}

void Ridu2017TaxiV1RoadLine::Deactive() {
    isActive = false;
    lineRenderer->points.clear();
    arrow->Deactive();
}

void Ridu2017TaxiV1RoadLine::DrawLine() {
    FindRoute(car->Position());
    std::vector<Vec3>& points = lineRenderer->points;
    points.clear();
    for (const Vec3 corner : path.corners) {
        const Vec3 point = WithY(corner, kLineHeight);
        // Corners that differed only in height coincide once flattened, so repeats are dropped and
        // points[1] is a real step away from the car.
        if (points.empty() || Distance(point, points.back()) >= 1e-5f) points.push_back(point);
    }
    if (points.size() >= 2) points.front() = WithY(car->Position(), kLineHeight);
    // Read before the end is replaced below: on a route of two points the arrow aims at the
    // route's own end, not at lastPoint. With fewer points it aims at the target itself.
    arrow->targetPosition = points.size() >= 2 ? points[1] : target->Position();
    if (!points.empty()) points.back() = lastPoint;
}

float Ridu2017TaxiV1RoadLine::GetDistance() {
    const Vec3 end = target->Position();
    const float length = FindRoute(car->Position());
    LogWarning("GetDistance {} lng: {}", ToText(end), length);
    // A length of 0 counts as no route from the car. The second search starts at the nearest node,
    // raised or lowered to the target's height, and leaves out the stretch from the car to that
    // node. Without a node the result stays 0.
    const Ref<Ridu2017Taxi1TrafficDetector> node =
        length > 0 ? nullptr : trafficClientManager->FindNearestDetector();
    if (!node) return length;

    const float fromNode = FindRoute(WithY(node->object->Position(), end.y));
    LogWarning("GetDistance Fixed {} lng: {} nearestDetector: {}", ToText(end), fromNode, node->object->name);
    return fromNode;
}

float Ridu2017TaxiV1RoadLine::FindRoute(Vec3 from) {
    path = NavMesh::FindPath(from, target->Position());
    return path.Length();
}

}  // namespace kerb
