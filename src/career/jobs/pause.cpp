/*
 * Opens and closes the pause, with every route ending in SetPaused, which stops time, hides the
 * play interface and mutes the sound. Escape and a lost window open it only while the HUD is
 * showing.
 */
#include "career/jobs/pause.h"

#include "career/state/game_switch.h"
#include "career/state/sound_manager.h"
#include "platform/core.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "screens/pause_screen.h"

namespace kerb {

void Ridu2017Pause::OnFrame() {
    if (!Input::KeyPressed("Escape")) return;
    if (pause) {
        TurnOffPause();
    } else if (hudGUI->IsActiveSelf()) {
        TurnOnPause();
    }
}

void Ridu2017Pause::OnApplicationPause(bool paused) {
    // Coming back to the window is ignored, so the game stays paused until the player resumes it.
    // Unlike TurnOnPause, this route plays no click.
    if (!paused || pause || !hudGUI->IsActiveSelf()) return;
    Log("Paused while the window is away");
    pauseGUI->Show();
    SetPaused(true);
}

void Ridu2017Pause::CheckPause() {
    Log("CheckPause");
    pause ? TurnOffPause() : TurnOnPause();
}

void Ridu2017Pause::TurnOnPause() {
    Ridu2017SoundManager::PlayButtonSound1();
    Log("TurnOnPause");
    pauseGUI->Show();
    SetPaused(true);
}

void Ridu2017Pause::TurnOffPause() {
    Ridu2017SoundManager::PlayButtonSound1();
    Log("TurnOffPause");
    pauseGUI->Hide();
    SetPaused(false);
}

void Ridu2017Pause::SetPaused(bool paused) {
    // Stored first, because SetVolumes reads it.
    pause = paused;
    hudGUI->SetActive(!paused);
    // On resuming, the phone returns only with engine V2.
    phoneGUI->SetActive(!paused && Ridu2017GameSwitch::GameIsEngineV2());
    clock3d->SetActive(!paused);
    if (jobOverlays) jobOverlays->SetEnabled(!paused);
    Time::SetScale(paused ? 0 : 1);
    SetVolumes();
}

void Ridu2017Pause::SetVolumes() const {
    mixer1->SetVolume("vol", pause ? Mixer::kSilence : 1);
    mixer2->SetVolume("vol", pause ? Mixer::kSilence : 5);
    mixer3->SetVolume("vol", 0);
}

}  // namespace kerb
