/*
 * Finds the way from the car to a target and draws it on a map that turns with the car. SetJourney
 * only moves the target's marker and switches the route on; OnStep then searches anew from the
 * car's current position and redraws the line. FindRoute is shared by drawing and by distance
 * queries, and both leave their result in path. The camera and the pins follow on their own, the
 * pins copying the camera's rotation.
 */
#include "career/jobs/gps.h"

#include "career/state/game_switch.h"
#include "platform/core.h"
#include "platform/render/line_renderer.h"

namespace kerb {
namespace {

constexpr float kTextureLength = 50;  // units of route to a repeat of the line's texture

Ref<Ridu2017GPSRoute> Route() { return Ridu2017GPS::INSTANCE->object->GetInChildren<Ridu2017GPSRoute>(); }

}  // namespace

void Ridu2017GPS::SetJourney(Vec3 target) {
    Log("SetJourney: {}", ToText(target));
    Route()->SetTarget(target);
}

void Ridu2017GPS::DeactiveJourney() { Route()->Deactive(); }

void Ridu2017GPSRoute::OnStart() {
    INSTANCE = this;
    if (Ridu2017GameSwitch::GameIsEngineV2()) Line().stretchesTexture = true;
}

LineRenderer& Ridu2017GPSRoute::Line() {
    // Looking the line up on first use lets Line serve before OnStart has run.
    if (!lineRenderer) lineRenderer = object->GetInChildren<LineRenderer>();
    return *lineRenderer;
}

void Ridu2017GPSRoute::SetTarget(Vec3 position) {
    target->SetPosition(position);
    isActive = true;
}

void Ridu2017GPSRoute::Deactive() {
    isActive = false;
    noSignal->SetActive(false);
    // OnStep no longer touches the line once isActive is false, so the old route has to be cleared
    // here.
    Line().points.clear();
}

float Ridu2017GPSRoute::FindRoute(Vec3 to) {
    // The result replaces path whoever asks, so a CheckDistance to another point also changes what
    // GetRoute returns until the next search.
    path = NavMesh::FindPath(car->Position(), to);
    return path.Length();
}

float Ridu2017GPSRoute::GetDistance() { return INSTANCE->FindRoute(INSTANCE->target->Position()); }

float Ridu2017GPSRoute::CheckDistance(Vec3 targetPosition) {
    const float length = INSTANCE->FindRoute(targetPosition);
    Log("CheckDistance :{} INSTANCE.target.position: {} targetPosition {} INSTANCE.car.position: {}", length,
        ToText(INSTANCE->target->Position()), ToText(targetPosition), ToText(INSTANCE->car->Position()));
    return length;
}

void Ridu2017GPSRoute::OnStep() {
    if (!isActive) return;
    const float length = FindRoute(target->Position());
    LineRenderer& line = Line();
    line.points = path.corners;
    for (Vec3& point : line.points) point.y = kLineHeight;

    // A line needs two points; with fewer, the sign is shown and the texture is left alone.
    noSignal->SetActive(line.points.size() < 2);
    if (line.points.size() < 2) return;
    // The line starts at the car itself, wherever the path's first corner lies.
    line.points.front() = WithY(car->Position(), kLineHeight);
    // A route of 200 units repeats the texture 4 times, so its pattern keeps its size as the route
    // shrinks.
    textureScale.x = length / kTextureLength;
    line.material->uvScale = textureScale;
}

void Ridu2017GPSCamera::OnStart() {
    // Height, pitch and roll are kept from the scene's setup; OnFrame replaces only x, z and the
    // yaw.
    cameraPosition = camera->Position();
    cameraEulerAngle = camera->Euler();
}

void Ridu2017GPSCamera::OnFrame() {
    cameraPosition = WithY(car->DrawPosition(), cameraPosition.y);
    cameraEulerAngle.y = EulerAngles(car->DrawRotation()).y;
    camera->SetPosition(cameraPosition);
    camera->SetEuler(cameraEulerAngle);
}

void Ridu2017GPSPin::OnStart() {
    if (!cameraObject) cameraObject = Ridu2017GPSCamera::GetCamera();
    // The kind's index sets the height: def lies at 1 and client at 6, so a client's pin covers
    // the others.
    object->SetPosition(WithY(object->Position(), static_cast<float>(type) + 1));
}

void Ridu2017GPSPin::OnStep() { object->SetRotation(cameraObject->Rotation()); }

}  // namespace kerb
