/*
 * Places cameras after the frame's other updates, relative to a target object. FollowCamera works
 * out its whole pose from the target each time and eases only the height, while MaxCamera keeps a
 * zoom distance between frames and lets dragging move the target itself.
 */
#include "levelgame/cameras/follow_cameras.h"

#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/time/clock.h"

namespace kerb {

void FollowCamera::OnLateFrame() { Follow(heightDamping * Time::Delta()); }

// `rise` is the share of the height gap closed by this call: with a damping of 2 and a frame of
// 0.02 it is 0.04, so a gap of 5 shrinks by 0.2.
void FollowCamera::Follow(float rise) {
    if (!target || !cameraEnabled) return;
    const Vec3 sight = target->DrawPosition();
    // Only the target's yaw is used, so its pitch and roll do not swing the camera. A side of 180
    // reverses the direction and puts the camera in front.
    const Vec3 ahead = Euler(0, YawOf(target->DrawRotation() * kForward) + side, 0) * kForward;
    object->SetPosition(WithY(sight - ahead * distance, Lerp(object->Position().y, sight.y + height, rise)));
    object->LookAt(sight);
}

// The sound bank has the level's one ear.
void SmoothFollow::OnStart() { Destroy(object->Get<AudioListener>()); }

void MaxCamera::Init() {
    if (!target) target = NewObject("Cam Target", object->Position() + object->Forward() * distance);
    // The measured gap replaces `distance`, so the first frame does not jump to another zoom.
    distance = currentDistance = desiredDistance = Distance(object->Position(), target->Position());
    position = object->Position();
    rotation = currentRotation = desiredRotation = object->Rotation();
    // Rounding can push a dot product just past 1, where acos gives NaN, hence the clamp.
    xDeg = Degrees(std::acos(Clamp(Dot(kRight, object->Right()), -1.0f, 1.0f)));
    yDeg = Degrees(std::acos(Clamp(Dot(kUp, object->Up()), -1.0f, 1.0f)));
}

void MaxCamera::OnLateFrame() {
    if (Input::FindTouch(Input::kMouseFinger)) {
        target->SetRotation(object->Rotation());
        target->Translate(Vec3{Input::Axis("Mouse X"), Input::Axis("Mouse Y"), 0} * -panSpeed);
    }
    const float zoom = Input::Axis("Mouse ScrollWheel") * Time::Delta() * static_cast<float>(zoomRate);
    // The step grows with the distance: a zoom of 0.08 at a distance of 5 moves the goal to 4.6.
    desiredDistance = Clamp(desiredDistance - zoom * std::abs(desiredDistance), minDistance, maxDistance);
    currentDistance = Lerp(currentDistance, desiredDistance, Time::Delta() * zoomDampening);
    position = target->Position() - (rotation * kForward * currentDistance + targetOffset);
    object->SetPosition(position);
}

// Takes off or adds one turn at most before limiting: 400 becomes 40, and -370 becomes -10.
float MaxCamera::ClampAngle(float angle, float min, float max) {
    return Clamp(angle < -360 ? angle + 360 : angle > 360 ? angle - 360 : angle, min, max);
}

}  // namespace kerb
