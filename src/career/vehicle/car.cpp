/*
 * Copies the driving state of the player's car into statics once a frame, so that readers need no
 * reference to the car, and passes button presses on to the light panel and the sounds. The
 * vehicle is looked up once at the start, and the frame updates depend on it.
 */
#include "career/vehicle/car.h"

#include "career/state/settings.h"
#include "career/state/simulation.h"
#include "career/state/sound_manager.h"
#include "career/vehicle/vehicle_control.h"
#include "services/stats.h"

namespace kerb {

using LightPanel = CarPlayableElementsLights;

void Ridu2017Car::OnStart() {
    vehicle = object->Get<VehicleControl>();
    fuel = condition = 1;
}

void Ridu2017Car::OnFrame() {
    speed = vehicle->GetSpeed();
    realSpeed = vehicle->realSpeed;
    gear = vehicle->currentGear;
}

void Ridu2017Car::OnLeftBlinkerClick() { PressLightButton(&LightPanel::OnLeftBlinkerClick); }
void Ridu2017Car::OnRightBlinkerClick() { PressLightButton(&LightPanel::OnRightBlinkerClick); }
void Ridu2017Car::OnHeadlightsClick() { PressLightButton(&LightPanel::OnHeadlightsLightClick); }
void Ridu2017Car::OnDayLightClick() { PressLightButton(&LightPanel::OnDayLightClick); }

// Takes the panel's handler as a member pointer, so the four buttons share one check of the mode.
// The panel is looked up at each press, and a car without one ignores the press.
void Ridu2017Car::PressLightButton(void (LightPanel::*button)()) {
    if (!SimSettings::IS_SIMULATION) return;
    if (const Ref<LightPanel> panel = object->GetInChildren<LightPanel>()) ((*panel).*button)();
}

void Ridu2017CarAudio::PlayOpenDoor() { openDoorAudioClip->PlayIfSilent(); }

void Ridu2017CarAudio::PlayCloseDoor() { closeDoorAudioClip->PlayIfSilent(); }

void Ridu2017CarAudio::PlayHorn() {
    Ridu2017Stats::SendNewEvent("HUD - Horn - Press");
    Ridu2017SoundManager::PlayCarHorn();
}

}  // namespace kerb
