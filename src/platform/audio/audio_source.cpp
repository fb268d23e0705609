#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/speakers.h"
#include "platform/scene/object.h"

namespace kerb {
namespace {

constexpr float kLowestPitch = 0.05f;
constexpr float kHighestPitch = 4;
constexpr float kFaintest = 0.001f;
/// A ranged source's clip is made once the ear is this much nearer than its range, for it to be ready in
/// time.
constexpr float kReadyReach = 1.25f;
/// Sources nearer than about this drift to the middle, instead of leaping from ear to ear as they pass.
constexpr float kHeadRoom = 8;

std::vector<Ref<AudioSource>> enabledSources;
std::vector<Ref<AudioListener>> enabledListeners;
uint64_t lastPlaybackId = 0;

}  // namespace

void AudioSource::PlayDelayed(float seconds) {
    if (!clip || !CanSound()) return;
    std::erase_if(*playbacks, [](const Playback& playback) { return !playback.isOneShot; });
    playbacks->push_back({.id = ++lastPlaybackId, .clip = clip, .delay = std::max(0.0f, seconds)});
    *isPaused = false;
}

void AudioSource::PlayIfSilent() {
    if (!IsPlaying()) Play();
}

void AudioSource::PlayOneShot(ClipPtr shot) {
    if (!shot || !CanSound()) return;
    playbacks->push_back({.id = ++lastPlaybackId, .clip = std::move(shot), .isOneShot = true});
}

void AudioSource::Pause() { *isPaused = !playbacks->empty(); }

void AudioSource::Unpause() { *isPaused = false; }

void AudioSource::Stop() {
    playbacks->clear();
    *isPaused = false;
}

bool AudioSource::IsPlaying() const { return !playbacks->empty() && !*isPaused; }

const std::vector<Ref<AudioSource>>& AudioSource::Enabled() { return enabledSources; }

void AudioSource::OnEnable() {
    enabledSources.emplace_back(this);
    if (playOnEnable) Play();
}

// A source added to a running object is enabled before its fields are set.
void AudioSource::OnStart() {
    if (playOnEnable && playbacks->empty()) Play();
}

void AudioSource::OnDisable() {
    std::erase_if(enabledSources, [this](const Ref<AudioSource>& other) { return other.Pointer() == this; });
    Stop();
}

// Unlike IsRunning(), this is true for others that wake just before this source does.
bool AudioSource::CanSound() const { return IsEnabled() && object->IsActive(); }

float AudioSource::UsablePitch() const {
    return std::isfinite(pitch) ? Clamp(pitch, kLowestPitch, kHighestPitch) : 1;
}

float AudioSource::Gain() const { return Clamp01(volume) * (mixer ? mixer->Gain() : 1); }

/// 1 at the ear, falling to 0 at `reach` times the range.
float AudioSource::Nearness(Vec3 offset, float reach) const {
    return Clamp01(1 - Length(offset) / (range * reach));
}

bool AudioSource::MayBeHeard() const {
    if (!IsPlaying() || !(Gain() >= kFaintest)) return false;
    if (range <= 0 || enabledListeners.empty()) return true;
    return Nearness(object->Position() - enabledListeners.back()->object->Position(), kReadyReach) > 0;
}

void AudioSource::AddCues(std::vector<Cue>& cues) const {
    if (!IsPlaying()) return;
    float gain = Gain();
    float pan = 0;
    if (range > 0 && !enabledListeners.empty()) {
        const Ref<Object> ear = enabledListeners.back()->object;
        const Vec3 offset = object->Position() - ear->Position();
        const float nearness = Nearness(offset, 1);
        gain *= nearness * nearness;
        pan = Dot(offset, ear->Right()) / (Length(offset) + kHeadRoom);
    }
    if (!(gain >= kFaintest)) return;

    for (const Playback& playback : *playbacks) {
        if (playback.delay > 0) continue;
        cues.push_back(
            {playback.id, playback.clip, playback.position, gain, UsablePitch(), pan, Loops(playback)});
    }
}

void AudioSource::Advance(double seconds) {
    if (!IsPlaying()) return;
    for (Playback& playback : *playbacks) {
        if (playback.delay > 0) {
            playback.delay -= seconds;
            continue;
        }
        playback.position += seconds * UsablePitch();
        if (Loops(playback)) playback.position = std::fmod(playback.position, playback.clip->seconds);
    }
    std::erase_if(*playbacks,
                  [](const Playback& playback) { return playback.position >= playback.clip->seconds; });
}

void AudioListener::OnEnable() { enabledListeners.emplace_back(this); }

void AudioListener::OnDisable() {
    std::erase_if(enabledListeners,
                  [this](const Ref<AudioListener>& other) { return other.Pointer() == this; });
}

}  // namespace kerb
