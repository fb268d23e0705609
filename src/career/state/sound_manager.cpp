/*
 * Registers the scene's sound manager as the shared instance and plays the button click and the
 * car engine.
 */
#include "career/state/sound_manager.h"

namespace kerb {

void Ridu2017SoundManager::OnStart() {
    INSTANCE = this;
    // Goes through INSTANCE, so it has to come second.
    SetCityVolume(4);
}

void Ridu2017SoundManager::PlayButtonSound1() {
    if (INSTANCE) INSTANCE->buttonSound1->Play();
}

void Ridu2017SoundManager::PlayCarEngine(float delay) {
    INSTANCE->carEngine->PlayDelayed(delay);
    UnPauseCarEngine();
}

}  // namespace kerb
