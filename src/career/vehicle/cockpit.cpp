#include "career/vehicle/cockpit.h"

#include "career/state/edition.h"
#include "career/state/sound_manager.h"
#include "career/vehicle/car.h"
#include "career/vehicle/vehicle_control.h"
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

void DashboardNeedles::OnFrame() {
    const Ref<VehicleControl> car = Ridu2017Car::vehicle;
    Point(speed, std::abs(Ridu2017Car::GetSpeed()));
    Point(revs, car ? car->motorRPM : 0);
}

void DashboardNeedles::Point(Needle& needle, float value) {
    // A needle has some weight, and rides over the judder of the revs.
    const float along = Clamp01(value / needle.top);
    needle.shown = Lerp(needle.shown, along, 12 * Time::Delta());
    needle.hand->SetLocalEuler({0, 0, Turn(needle, needle.shown)});
}

}  // namespace kerb
