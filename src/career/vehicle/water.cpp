/*
 * Compares the car and the camera with the surface in each running frame, and pushes the car up
 * for as long as it is below; Unlock resets the state.
 */
#include "career/vehicle/water.h"

#include "career/state/car_settings.h"
#include "career/state/game_core.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/time/clock.h"

namespace kerb {

void Ridu2017Water::OnStart() {
    INSTANCE = this;
    carRigidbody = car->Get<Rigidbody>();
}

void Ridu2017Water::OnFrame() {
    const float surface = object->Position().y;
    if (car->Position().y >= surface || Time::Delta() == 0) return;
    // The flag makes the splash and CarInWater happen once per fall. Without it they would repeat
    // in each frame under water.
    if (!std::exchange(carInWater, true)) {
        splashAudio->Play();
        Ridu2017CarSettings::CarInWater();
    }
    if (Ridu2017GameCoreObjects::activeCamera->object->Position().y < surface) waterScreen->SetActive(true);
    carRigidbody->AddImpulse(kUp * power);
}

void Ridu2017Water::Unlock() {
    if (!INSTANCE) return;
    INSTANCE->carInWater = false;
    INSTANCE->waterScreen->SetActive(false);
}

}  // namespace kerb
