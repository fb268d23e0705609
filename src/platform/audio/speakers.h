#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/clip_workshop.h"

namespace kerb {

/// How one run through a clip should sound in this frame.
struct Cue {
    uint64_t id = 0;
    ClipPtr clip;
    double position = 0;  ///< seconds into the clip
    float gain = 1;
    float pitch = 1;
    float pan = 0;  ///< -1 left to 1 right
    bool loop = false;
};

/// The sound library's side of things. Each frame it is told all that should be heard, and follows.
class Speakers {
public:
    enum class Kind { SoundCard, Recording };

    /// Nothing when the device cannot be had.
    static std::unique_ptr<Speakers> Open(Kind kind);
    ~Speakers();

    /// Has the clip made ahead of its first use, and kept.
    void Prepare(const ClipPtr& clip);
    void Follow(const std::vector<Cue>& cues, double frameSeconds);
    std::vector<float> TakeRecording();
    std::map<std::string, double> TakeHeard();

private:
    struct Voice {
        unsigned source = 0;
        bool isCued = false;
        bool isOnLastStretch = false;  ///< the clip was about to end by itself when last cued
        double silentSeconds = 0;
    };

    /// A clip as the sound library holds it.
    struct Held {
        unsigned buffer = 0;  ///< 0 while the clip is being made
        double idleSeconds = 0;
    };

    Speakers(Kind speakersKind, void* openDevice, void* currentContext);

    void Upload(const ClipWorkshop::Product& product);
    unsigned BufferOf(const ClipPtr& clip);
    void Start(const Cue& cue);
    static void Steer(Voice& voice, const Cue& cue, double frameSeconds);
    static bool WindDown(Voice& voice, double frameSeconds);
    void Record(const std::vector<Cue>& cues, double seconds);
    void ForgetIdleClips(const std::vector<Cue>& cues, double frameSeconds);

    Kind kind;
    void* device;
    void* context;
    std::optional<ClipWorkshop> workshop;  ///< a recording can wait for its clips, and has none
    std::map<ClipPtr, Held> clips;
    std::map<uint64_t, Voice> voices;
    std::vector<float> recording;
    std::map<std::string, double> heard;  ///< seconds, by clip name
    double samplesOwed = 0;
};

}  // namespace kerb
