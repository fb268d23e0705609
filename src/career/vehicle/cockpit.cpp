/*
 * Sets up the edition's cockpit once at start, then works the mirror and wipers frame by frame.
 * Editions other than Taxi_1 and Bus_1 keep the scene's arrangement.
 */
#include "career/vehicle/cockpit.h"

#include "career/state/edition.h"
#include "career/state/sound_manager.h"
#include "platform/time/clock.h"

namespace kerb {

void Ridu2017CarCockpit::OnStart() {
    const GameName edition = Ridu2017EngineSettings::GetGameName();
    if (edition == GameName::Taxi_1) Arrange(taxiCockpit, cameraPositionTaxi, cockpitPositionTaxi);
    if (edition == GameName::Bus_1) Arrange(busCockpit, cameraPositionBus, cockpitPositionBus);
}

void Ridu2017CarCockpit::Arrange(Ref<Object> model, Vec3 cameraPosition, Vec3 cockpitPosition) {
    camera->SetLocalPosition(cameraPosition);
    model->SetActive(true);
    object->SetLocalPosition(cockpitPosition);
}

void Mirror::OnFrame() {
    if (!mirrorCam || !playerCam) return;
    // A mirror facing 180 degrees with the viewer at 150 turns the camera by 30.
    const Vec3 toViewer = EulerAngles(LookRotation(playerCam->Position() - object->Position()));
    mirrorCam->SetLocalEuler(object->Euler() - toViewer);
}

void Ridu2017Wiper::OnStart() {
    closeEulerAngles = object->LocalEuler();
    openEulerAngles = closeEulerAngles + 90.0f * kUp;
}

void Ridu2017Wiper::OnFrame() {
    const float swing = std::sin(t);
    t += 1.7f * Time::Delta();
    if (animationStatus) object->SetLocalEuler(Lerp(closeEulerAngles, openEulerAngles, swing));
    // Switching off only clears status. The blade swings on until the sine turns negative, when it
    // is back at its closed angle, and then parks. One full cycle takes 2π / 1.7, about 3.7
    // seconds.
    if (status || swing >= 0) return;
    animationStatus = false;
    t = 0;
}

void Ridu2017Wiper::OnOff() {
    Ridu2017SoundManager::PlayButtonSound1();
    status ? TurnOff() : TurnOn();
}

void Ridu2017Wiper::TurnOn() {
    if (!status) t = 0;
    status = animationStatus = true;
}

}  // namespace kerb
