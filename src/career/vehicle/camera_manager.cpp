/*
 * Keeps one of two views of the player's car active and tells the rest of the game which camera
 * that is. The button, the start of the scene and the client animation all go through ShowView(),
 * so objects, buttons and the active camera change together. Which view is in use is not stored,
 * but read back from the camera objects' active flags.
 */
#include "career/vehicle/camera_manager.h"

#include "career/state/car_settings.h"
#include "career/state/game_core.h"
#include "career/state/sound_manager.h"
#include "career/vehicle/drift_camera.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "services/stats.h"

namespace kerb {

void Ridu2017CameraMenager::OnStart() {
    INSTANCE = this;
    Ridu2017Stats::SendNewEvent("Camera - Outside - Active");
    ShowView(false);
}

void Ridu2017CameraMenager::NextCamera() {
    if (Ridu2017CarSettings::carSpotStatus == CarStatus::Pause) return;
    Ridu2017SoundManager::PlayButtonSound1();
    Ridu2017Stats::SendNewEvent("HUD - Camera - Press");
    // Read before ShowView() changes the flag: an active chase camera means that this press leads
    // into the cockpit.
    const bool goesInside = cameraOutside->IsActiveSelf();
    Ridu2017Stats::SendNewEvent(goesInside ? "Camera - Inside - Active" : "Camera - Outside - Active");
    ShowView(goesInside);
}

void Ridu2017CameraMenager::StartClientAnimation() {
    // Has to be noted before the view is forced. Calls must alternate with EndClientAnimation(): a
    // second start in a row would find the chase view and forget the cockpit.
    previewIsInside = INSTANCE->cameraInside->IsActiveSelf();
    INSTANCE->ShowView(false);
}

void Ridu2017CameraMenager::EndClientAnimation() {
    if (previewIsInside) INSTANCE->ShowView(true);
}

void Ridu2017CameraMenager::ShowView(bool isInside) {
    for (const Ref<Object>& part : {cameraOutside, carBody}) part->SetActive(!isInside);
    for (const Ref<Object>& part : {cameraInside, carInside}) part->SetActive(isInside);
    for (const Ref<Object>& item : cameraOutsideItems) item->SetActive(!isInside);
    for (const Ref<Object>& item : cameraInsideItems) item->SetActive(isInside);
    for (const Ref<Button>& button : cameraOutsideButtons) button->interactable = !isInside;
    // Each camera object must carry a Camera, as other code finds the current one through this
    // reference.
    Ridu2017GameCoreObjects::activeCamera = (isInside ? cameraInside : cameraOutside)->Get<Camera>();
}

void Ridu2017CameraMenager::RespawnUpdate() {
    INSTANCE->cameraOutside->GetInParents<DriftCamera>()->FastUpdateCamera();
}

void Ridu2017CameraMenager::FastOutCameraUpdate() { INSTANCE->driftCamera->FastUpdateCamera(); }

void Ridu2017CameraMenager::Put(Ref<Object> point, Vec3 position, bool local) {
    local ? point->SetLocalPosition(position) : point->SetPosition(position);
}

}  // namespace kerb
