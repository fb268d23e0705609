#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/audio/mixer.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kerb {

struct Cue;

/// Plays a clip. Its fields may change at any time. It plays only while it is enabled on an active object,
/// and the time scale does not hold it. Whether it is playing follows from the frames, with or without a
/// sound card.
class AudioSource : public Component {
public:
    ClipPtr clip;
    MixerPtr mixer;    ///< optional
    float volume = 1;  ///< 0 to 1
    float pitch = 1;   ///< 2 is an octave up and twice as fast
    bool loop = false;
    /// Starts whenever it is enabled, or its object activated.
    bool playOnEnable = false;
    /// Above 0, the sound comes from the object's place and has died away at this distance from the listener.
    float range = 0;

    /// From the start, also when it is playing or paused. Without a clip it does nothing.
    void Play() { PlayDelayed(0); }
    /// Counts as playing during the delay.
    void PlayDelayed(float seconds);
    /// Does nothing while it is playing.
    void PlayIfSilent();
    /// Plays `shot` over whatever is playing, once, with this source's volume, pitch and place.
    void PlayOneShot(ClipPtr shot);
    void Pause();
    void Unpause();
    void Stop();
    /// False while paused.
    bool IsPlaying() const;

private:
    friend class Audio;

    /// One run through a clip.
    struct Playback {
        uint64_t id = 0;
        ClipPtr clip;
        double position = 0;  ///< seconds into the clip
        double delay = 0;     ///< seconds until it begins
        bool isOneShot = false;
    };

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    static const std::vector<Ref<AudioSource>>& Enabled();
    bool CanSound() const;
    /// Playing, and loud and near enough to be heard soon.
    bool MayBeHeard() const;
    float Gain() const;
    float Nearness(Vec3 offset, float reach) const;
    bool Loops(const Playback& playback) const { return loop && !playback.isOneShot; }
    float UsablePitch() const;
    void AddCues(std::vector<Cue>& cues) const;
    void Advance(double seconds);

    Transient<std::vector<Playback>> playbacks;
    Transient<bool> isPaused;
};

/// The ear. Of several, the one enabled last hears; with none, every source sounds as if it were close by.
class AudioListener : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kerb
