#include "career/vehicle/drift_camera.h"

#include "career/vehicle/car.h"
#include "platform/core.h"

namespace kerb {
namespace {

constexpr Vec3 kLookAtWhileWaiting{0, 4.17f, 2.02f};
constexpr float kFlyInSeconds = 2;

}  // namespace

void DriftCamera::OnStart() {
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
    if (Ridu2017Car::realSpeed > 0.1f) {
        const Vec3 side{1, 1, Ridu2017Car::gear == 0 ? -1 : 1};
        positionT = positionTargetStartLocalPosition * side;
        lookAtT = lookAtTargetPosition * side;
    }
    const float pull = Time::Delta() * smoothing;
    positionTarget->SetLocalPosition(Lerp(positionTarget->LocalPosition(), positionT, pull * 0.1f));
    lookAtTarget->SetLocalPosition(Lerp(lookAtTarget->LocalPosition(), lookAtT, pull * 0.1f));
    camera->SetPosition(Lerp(camera->Position(), positionTarget->Position(), pull));
    camera->LookAt(lookAtTarget->Position());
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
    isActive = ++count <= kSteps;
    object->SetLocalPosition(startPos + (isActive ? Flat(Random().InsideUnitSphere()) * power : kZero));
    if (!isActive && redEffect) redEffect->SetActive(false);
}

}  // namespace kerb
