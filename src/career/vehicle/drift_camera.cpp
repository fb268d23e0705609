/*
 * Moves the chase camera in two stages: the chase and look-at points ease towards their targets in
 * the car's space, and the camera eases after the chase point. OnStart leaves the component
 * disabled; following begins when the fly-in ends or StartFollowing is called. ObjectShake works
 * separately, counting physics steps after each crash.
 */
#include "career/vehicle/drift_camera.h"

#include "career/vehicle/car.h"
#include "career/vehicle/vehicle_control.h"
#include "platform/core.h"

namespace kerb {
namespace {

constexpr Vec3 kLookAtWhileWaiting{0, 4.17f, 2.02f};
constexpr float kFlyInSeconds = 2;
constexpr float kSwingWidth = 2;  ///< times the camera's height over the car

}  // namespace

void DriftCamera::OnStart() {
    // Read before the look-at point is moved to its waiting place, because UpdateCamera derives
    // both driving directions from these positions.
    lookAtT = lookAtTargetPosition = lookAtTarget->LocalPosition();
    positionT = positionTargetStartLocalPosition = positionTarget->LocalPosition();
    lookAtTarget->SetLocalPosition(kLookAtWhileWaiting);
    camera->SetPosition(startPosition);
    camera->SetLocalEuler(startEulerAngles);
    SetEnabled(false);
}

void DriftCamera::GoToStartPosition() {
    TweenLocalPosition(lookAtTarget, lookAtTargetPosition, kFlyInSeconds).Ease(Ease::OutCubic);
    const auto fly = [this](Vec3 position) {
        camera->SetPosition(position);
        camera->LookAt(lookAtTarget->Position());
    };
    // The destination is read once, at the start of the flight, while the look-at point is read
    // anew at each step.
    TweenProperty(
        camera, [this] { return camera->Position(); }, fly, positionTarget->Position(), kFlyInSeconds)
        .Ease(Ease::OutCubic)
        .Then(this, &DriftCamera::StartFollowing);
}

void DriftCamera::FastUpdateCamera() {
    camera->SetPosition(positionTarget->Position());
    camera->LookAt(lookAtTarget->Position());
}

void DriftCamera::OnStep() {
    if (advancedOptions.updateCameraInFixedUpdate) UpdateCamera();
}

void DriftCamera::OnLateFrame() {
    if (advancedOptions.updateCameraInLateUpdate) UpdateCamera();
}

void DriftCamera::UpdateCamera() {
    // Below this speed the last side is kept, so changing gear at a standstill does not swing the
    // camera.
    if (Ridu2017Car::realSpeed > 0.1f) {
        sideT = Ridu2017Car::gear == 0 ? -1 : 1;
        // Flipping z mirrors the point to the car's other end: (0, 5.53, -10) becomes (0, 5.53,
        // 10) in reverse.
        positionT = positionTargetStartLocalPosition * Vec3{1, 1, sideT};
        lookAtT = lookAtTargetPosition * Vec3{1, 1, sideT};
    }
    // With smoothing 6 and a step of 0.02 seconds, the camera covers 0.12 of its distance and the
    // two points only 0.012 of theirs.
    const float pull = Time::Delta() * smoothing;
    positionTarget->SetLocalPosition(Lerp(positionTarget->LocalPosition(), positionT, pull * 0.1f));
    lookAtTarget->SetLocalPosition(Lerp(lookAtTarget->LocalPosition(), lookAtT, pull * 0.1f));
    side = Lerp(side, sideT, pull * 0.1f);
    camera->SetPosition(Lerp(camera->Position(), positionTarget->Position() + SwingOut(), pull));
    camera->LookAt(lookAtTarget->Position());
}

// The chase point changes ends straight over the roof, where the picture would flip. So the camera goes
// round, on the side of the road's middle.
Vec3 DriftCamera::SwingOut() const {
    const Object& car = *Ridu2017Car::vehicle->object;
    // 0 at either end and 1 halfway. At side 0 and a height of 5, the camera is pushed 10 to the
    // car's left; at side 0.5 the factor is 0.75 squared, about 0.56.
    const float midway = 1 - side * side;
    const float reach = kSwingWidth * car.ToLocal(positionTarget->Position()).y;
    return car.Right() * (-reach * midway * midway);
}

void ObjectShake::OnStart() { startPos = object->LocalPosition(); }

void ObjectShake::Shake(float magnitude) {
    power = PowerOf(magnitude);
    count = 0;
    isActive = true;
    if (redEffect) redEffect->SetActive(true);
}

void ObjectShake::OnStep() {
    if (!isActive) return;
    // Steps 1 to 14 shake; the 15th puts the object back at startPos and ends the flash. A new
    // crash restarts the count.
    isActive = ++count <= kSteps;
    object->SetLocalPosition(startPos + (isActive ? Flat(Random().InsideUnitSphere()) * power : kZero));
    if (!isActive && redEffect) redEffect->SetActive(false);
}

}  // namespace kerb
