/*
 * Lets any part of the career play a shared sound by a static call, which reaches the scene's
 * sources through INSTANCE. OnStart() sets that reference, so every call but PlayButtonSound1()
 * needs a manager that has already started. The engine sounds take a delay and the engine can be
 * paused, while the short effects go through PlayIfSilent().
 */
#pragma once

#include "platform/audio/audio_source.h"

namespace kerb {

/// The career's sounds that belong to no particular object. Most are dropped while they are still playing.
class Ridu2017SoundManager : public Component {
public:
    static inline Ref<Ridu2017SoundManager> INSTANCE;

    MixerPtr cityMixer;
    MixerPtr hudMixer;
    MixerPtr carMixer;

    Ref<AudioSource> startEngine;
    Ref<AudioSource> carEngine;
    Ref<AudioSource> carHorn;
    Ref<AudioSource> carEngineFailure;
    Ref<AudioSource> carLockBeep;
    Ref<AudioSource> carBlinker;
    Ref<AudioSource> buttonSound1;
    Ref<AudioSource> pickupCoinSound;
    Ref<AudioSource> pickupFuelSound;
    Ref<AudioSource> pickupRepairSound;
    Ref<AudioSource> fuelPompSound;
    Ref<AudioSource> fuelPompEndSound;
    Ref<AudioSource> garageDoor;
    Ref<AudioSource> garageRepair;
    Ref<AudioSource> exhaustShoot;
    Ref<AudioSource> summaryComponentComplete;
    Ref<AudioSource> newCar;
    Ref<AudioSource> coinSingle;

    /// Starts over at each call, and does nothing in a scene without a sound manager.
    static void PlayButtonSound1();

    // Has no unpausing step like that of PlayCarEngine(), as nothing in this class pauses this
    // source.
    static void PlayStartCarEngine(float delay) { INSTANCE->startEngine->PlayDelayed(delay); }
    static void PlayCarEngine(float delay);
    static void PauseCarEngine() { INSTANCE->carEngine->Pause(); }
    // PlayCarEngine() ends with this call too, so that an engine paused earlier is not left paused
    // when it is started again.
    static void UnPauseCarEngine() { INSTANCE->carEngine->Unpause(); }

    // Silence is judged for each source by itself: a horn that still sounds holds back another
    // horn, but not a coin on its own source.
    static void PlayCarHorn() { INSTANCE->carHorn->PlayIfSilent(); }
    static void PlayCarEngineFailure() { INSTANCE->carEngineFailure->PlayIfSilent(); }
    static void PlayExhaustShoot() { INSTANCE->exhaustShoot->PlayIfSilent(); }
    static void PlayBlinker() { INSTANCE->carBlinker->PlayIfSilent(); }
    static void PlayCarLockBeep() { INSTANCE->carLockBeep->PlayIfSilent(); }
    static void PlayCoinSound() { INSTANCE->pickupCoinSound->PlayIfSilent(); }
    static void PlayFuelSound() { INSTANCE->pickupFuelSound->PlayIfSilent(); }
    static void PlayRepairSound() { INSTANCE->pickupRepairSound->PlayIfSilent(); }
    static void PlayFuelPompSound() { INSTANCE->fuelPompSound->PlayIfSilent(); }
    // The end sound has a source field of its own, so this call does not act on it.
    static void StopFuelPompSound() { INSTANCE->fuelPompSound->Stop(); }
    static void PlayFuelEndSound() { INSTANCE->fuelPompEndSound->PlayIfSilent(); }
    static void PlayGarageDoor() { INSTANCE->garageDoor->PlayIfSilent(); }
    static void PlayGarageRepair() { INSTANCE->garageRepair->PlayIfSilent(); }
    static void PlaySummaryComponentComplete() { INSTANCE->summaryComponentComplete->PlayIfSilent(); }
    static void PlayCoinSingle() { INSTANCE->coinSingle->PlayIfSilent(); }
    static void PlayNewCar() { INSTANCE->newCar->PlayIfSilent(); }

    /// In decibels.
    static void SetCityVolume(float volume) { INSTANCE->cityMixer->SetVolume("MasterVolume", volume); }
    // Muting works on "vol", a different mixer parameter from the "MasterVolume" of
    // SetCityVolume(), so it does not overwrite the level set there.
    static void MuteCity() { INSTANCE->cityMixer->SetVolume("vol", Mixer::kSilence); }
    static void UnmuteCity() { INSTANCE->cityMixer->SetVolume("vol", 1); }

private:
    void OnStart() override;
};

}  // namespace kerb
