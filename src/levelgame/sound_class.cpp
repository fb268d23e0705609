/*
 * Gives each clip of a fixed bank its own audio source at start, so that a sound can later be
 * started, stopped or repitched by its id alone. The same id indexes the bank and the source
 * array. The static calls reach the sources through INSTANCE, which is set as the component
 * starts. In each frame the object, and the listener on it, moves to the active actor.
 */
#include "levelgame/sound_class.h"

#include "platform/scene/resources.h"

namespace kerb {
namespace {

// An entry with nothing but a path plays once, at full volume.
struct BankEntry {
    const char* path;
    float volume = 1;
    bool loops = false;
};

/// In the order of SoundAssets::Id.
constexpr BankEntry kBank[SoundAssets::kCount]{
    {"Audio/engine_start", 0},
    {"Audio/engine_idle_2", 0.5f, true},
    {"Audio/crash1", 0.5f},
    {"Audio/connect"},
    {"Audio/gear"},
    {"Audio/star"},
    {"Audio/new_rec"},
    {"Audio/click"},
    {"Audio/lion"},
    {"Audio/lion1"},
    {"Audio/crash2"},
    {"Audio/carDoorClose"},
    {"Audio/horn"},
    {"Audio/police", 0.5f, true},
    {"Audio/footStep", 0.2f},
    {"Audio/fire/fire-extinguisher-3.5sec"},
    {"Audio/fire/water-jet-loop", 1, true},
    {"Audio/fire/metal-saw-7sec"},
    {"Audio/fire/chainsaw-3s"},
    {"Audio/fire/wrench-long"},
    {"Audio/fire/wrench-medium"},
    {"Audio/fire/wrench-short"},
};

}  // namespace

ClipPtr SoundAssets::Get(Id id) { return Resources::Load<ClipPtr>(kBank[id].path); }

void SoundClass::OnStart() {
    object->Add<AudioListener>();
    INSTANCE = this;
    for (size_t id = 0; id < sources.size(); ++id) {
        AudioSource& source = *(sources[id] = object->Add<AudioSource>());
        source.loop = kBank[id].loops;
        source.volume = kBank[id].volume;
        source.clip = SoundAssets::Get(static_cast<SoundAssets::Id>(id));
    }
}

void SoundClass::OnFrame() {
    // Without an actor the listener stays where it last was.
    if (activeActor) object->SetPosition(activeActor->Position());
}

void SoundClass::Play(SoundAssets::Id id) {
    if (INSTANCE) INSTANCE->sources[id]->Play();
}

void SoundClass::Stop(SoundAssets::Id id) {
    if (INSTANCE) INSTANCE->sources[id]->Stop();
}

void SoundClass::PauseEngine() {
    if (INSTANCE) INSTANCE->sources[SoundAssets::kEngineIdle]->Pause();
}

void SoundClass::StopEngine() {
    Stop(SoundAssets::kEngineStart);
    Stop(SoundAssets::kEngineIdle);
}

void SoundClass::SetEnginePitch(float pitch) {
    // The clamp keeps the pitch between 1 and 1.075; an input of 0.5 gives 1.0375.
    if (INSTANCE) INSTANCE->sources[SoundAssets::kEngineIdle]->pitch = 1 + 0.075f * Clamp01(pitch);
}

void SoundClass::PlayStar(float pitch) {
    // Not clamped: 2 gives 1.2. The pitch is set before the source plays, and stays on it until
    // the next star.
    if (INSTANCE) INSTANCE->sources[SoundAssets::kStar]->pitch = 1 + 0.1f * pitch;
    Play(SoundAssets::kStar);
}

}  // namespace kerb
