/*
 * Runs a car's stay in a garage. CarOnSpot takes the car from the player, hides the spot, sends
 * two carrier objects gliding outside and shuts the door after a delay. While the status is CarIn,
 * each late frame copies the carriers' positions to the chase camera. StartRepair ends the stay:
 * it opens the door, sets the car at the exit and resets the camera.
 */
#include "career/jobs/service.h"

#include "career/jobs/gps.h"
#include "career/jobs/spots.h"
#include "career/jobs/take_over.h"
#include "career/state/game_core.h"
#include "career/state/sound_manager.h"
#include "career/vehicle/camera_manager.h"
#include "platform/core.h"

namespace kerb {
namespace {

/// An up-and-over door: it tilts as it slides.
struct DoorPose {
    Vec3 euler;
    float z;
};

constexpr DoorPose kDoorOpen{{85, 0, 0}, -1};
constexpr DoorPose kDoorShut{{0, 0, 0}, -5.5f};
constexpr float kDoorSeconds = 2;
constexpr float kGlideSeconds = 1;

// Both tweens last equally long, so the tilt and the slide end together: shutting goes to 0
// degrees and z -5.5, opening to 85 degrees and z -1.
void MoveDoor(const Ref<Object>& door, const DoorPose& pose) {
    TweenLocalRotation(door, pose.euler, kDoorSeconds);
    TweenLocalPosition(door, Axis::Z, pose.z, kDoorSeconds);
}

}  // namespace

void Ridu2017Service::OnStart() {
    status = Ridu2017ServiceStatus::CarOut;
    // Set without a tween, so the garage is open from the start. MoveDoor changes only z, so x and
    // y stay as given here.
    door->SetLocalEuler(kDoorOpen.euler);
    door->SetLocalPosition({0.16f, 6.54f, kDoorOpen.z});
}

void Ridu2017Service::CarOnSpot() {
    Log("CarOnSpot");
    cameraInside = Ridu2017CameraMenager::CameraInside();
    if (cameraInside) Ridu2017CameraMenager::SetNextCamera();
    Ridu2017GameCore::StartCarService(this);
    TakeOverCar(*car);
    spot->SetActive(false);
    // From here OnLateFrame copies the carriers. GlideCamera puts them at the camera's present
    // place within this same call, so the first copy causes no jump.
    status = Ridu2017ServiceStatus::CarIn;
    GlideCamera();
    // The one-second glide is over before the door starts to move. With its own two seconds, the
    // door is shut about 3.3 seconds after the car parked.
    After(1.3f, &Ridu2017Service::CloseDoor);
}

void Ridu2017Service::GlideCamera() {
    cameraOutTargetObject->SetPosition(Ridu2017CameraMenager::GetCameraOutTarget(false));
    cameraOutPositionObject->SetPosition(Ridu2017CameraMenager::GetCameraOutPosition(false));
    TweenPosition(cameraOutTargetObject, cameraOutTarget->Position(), kGlideSeconds);
    TweenPosition(cameraOutPositionObject, cameraOutPosition->Position(), kGlideSeconds);
}

void Ridu2017Service::OnLateFrame() {
    // For the whole stay, or the chase camera would creep back through the shut door.
    if (status == Ridu2017ServiceStatus::CarIn) UpdateCameraPosition();
}

void Ridu2017Service::UpdateCameraPosition() {
    Ridu2017CameraMenager::SetCameraOutTarget(cameraOutTargetObject->Position(), false);
    Ridu2017CameraMenager::SetCameraOutPosition(cameraOutPositionObject->Position(), false);
}

void Ridu2017Service::OpenDoor() { MoveDoor(door, kDoorOpen); }

void Ridu2017Service::CloseDoor() {
    MoveDoor(door, kDoorShut);
    Ridu2017SoundManager::PlayGarageDoor();
}

void Ridu2017Service::StartRepair() {
    OpenDoor();
    spot->SetActive(true);
    car->SetPose(carExitTarget->Position(), carExitTarget->Rotation());
    Ridu2017CameraMenager::SetCameraOutTarget(Ridu2017CameraMenager::GetCameraOutTargetStart(true), true);
    Ridu2017CameraMenager::SetCameraOutPosition(Ridu2017CameraMenager::GetCameraOutPositionStart(true), true);
    Ridu2017CameraMenager::FastOutCameraUpdate();
    // Ends the copying in OnLateFrame, which would otherwise pull the camera back to the carriers.
    status = Ridu2017ServiceStatus::CarOut;
}

void Ridu2017Service::SetOpen(bool isOpen) {
    // Hide() leaves both objects inactive, so Show() could not find them without
    // Inactive::Include. Both must exist below the garage, as the results are used unchecked.
    object->GetInChildren<Ridu2017PassengerCarDetectior>(Inactive::Include)->object->SetActive(isOpen);
    object->GetInChildren<Ridu2017GPSPin>(Inactive::Include)->object->SetActive(isOpen);
}

}  // namespace kerb
