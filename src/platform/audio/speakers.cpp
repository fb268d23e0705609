#include "platform/audio/speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <utility>

namespace kerb {
namespace {

constexpr size_t kMostVoices = 64;
constexpr auto kVoiceRoom = static_cast<ALCint>(kMostVoices);
/// A voice that is cut off is first turned down for this long, which the mixer does without a click.
constexpr double kFadeSeconds = 0.06;
/// A sound that comes this late, because its clip was not made yet, is still played from its start.
constexpr double kLateStartSeconds = 0.25;
constexpr double kLastStretchFrames = 2;
/// Quieter than this, 60 dB down, a voice does not count as heard.
constexpr float kHeardGain = 0.001f;
/// A clip that nothing has played or readied for this long is let go; each second of it holds 88 kB. What
/// a long ride passes by, a rain shower or the harbour, is made again when it comes back.
constexpr double kForgetSeconds = 60;
/// Shorter clips, such as the click of a button, are kept: they hold little, and one made again would sound
/// a frame or two late.
constexpr float kShortestForgotten = 1;

// The game plays at most kMostVoices, all mono and dry. Asking for no effect sends saves the library 1 MB; it
// still readies 256 voices, 8 MB, whatever it is told.
// clang-format off
constexpr ALCint kCardFormat[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
                                  ALC_MONO_SOURCES, kVoiceRoom, ALC_STEREO_SOURCES, 0,
                                  ALC_MAX_AUXILIARY_SENDS, 0, 0};
constexpr ALCint kRecordingFormat[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
                                       ALC_MONO_SOURCES, kVoiceRoom, ALC_STEREO_SOURCES, 0,
                                       ALC_MAX_AUXILIARY_SENDS, 0,
                                       ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                       ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                       ALC_FREQUENCY, kSampleRate, 0};
// clang-format on

/// While it lives, what is written to stderr goes nowhere. The sound library, and the system's below it, tell
/// of every device they try and fail to open in lines of their own; the game says it once, in its own words.
class QuietStderr {
public:
    QuietStderr() : saved(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        const int nowhere = open("/dev/null", O_WRONLY);
        if (nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved >= 0) dup2(saved, STDERR_FILENO);
        if (saved >= 0) close(saved);
    }

private:
    int saved;
};

ALCdevice* OpenCard() {
    const QuietStderr quiet;
    return alcOpenDevice(nullptr);
}

bool IsSounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

std::unique_ptr<Speakers> Speakers::Open(Kind kind) {
    const bool isCard = kind == Kind::SoundCard;
    ALCdevice* device = isCard ? OpenCard() : alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, isCard ? kCardFormat : kRecordingFormat);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);
    return std::unique_ptr<Speakers>(new Speakers(kind, device, context));
}

Speakers::Speakers(Kind speakersKind, void* openDevice, void* currentContext)
    : kind(speakersKind), device(openDevice), context(currentContext) {
    if (kind == Kind::SoundCard) workshop.emplace();
}

Speakers::~Speakers() {
    for (const auto& [id, voice] : voices) alDeleteSources(1, &voice.source);
    for (const auto& [clip, held] : clips) alDeleteBuffers(1, &held.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context));
    alcCloseDevice(static_cast<ALCdevice*>(device));
}

void Speakers::Prepare(const ClipPtr& clip) {
    if (!workshop) return;
    const auto [entry, isNew] = clips.try_emplace(clip);
    entry->second.idleSeconds = 0;
    if (isNew) workshop->Order(clip);
}

void Speakers::Follow(const std::vector<Cue>& cues, double frameSeconds) {
    if (workshop) {
        for (const ClipWorkshop::Product& product : workshop->TakeFinished()) Upload(product);
    }
    for (const Cue& cue : cues) {
        if (const auto voice = voices.find(cue.id); voice != voices.end()) {
            Steer(voice->second, cue, frameSeconds);
        } else {
            Start(cue);
        }
    }
    for (auto entry = voices.begin(); entry != voices.end();) {
        Voice& voice = entry->second;
        const bool isOver = !std::exchange(voice.isCued, false) && WindDown(voice, frameSeconds);
        entry = isOver ? voices.erase(entry) : std::next(entry);
    }
    if (kind == Kind::Recording) Record(cues, frameSeconds);
    ForgetIdleClips(cues, frameSeconds);
}

std::vector<float> Speakers::TakeRecording() { return std::exchange(recording, {}); }

std::map<std::string, double> Speakers::TakeHeard() { return std::exchange(heard, {}); }

void Speakers::Upload(const ClipWorkshop::Product& product) {
    ALuint& buffer = clips[product.clip].buffer;
    alGenBuffers(1, &buffer);
    const auto bytes = static_cast<ALsizei>(product.samples.size() * sizeof(int16_t));
    alBufferData(buffer, AL_FORMAT_MONO16, product.samples.data(), bytes, kSampleRate);
}

unsigned Speakers::BufferOf(const ClipPtr& clip) {
    Prepare(clip);
    if (clips[clip].buffer == 0) {
        if (workshop) {
            workshop->Hurry(clip);
        } else {
            Upload(ClipWorkshop::Make(clip));
        }
    }
    return clips[clip].buffer;
}

void Speakers::Start(const Cue& cue) {
    const ALuint buffer = BufferOf(cue.clip);
    if (buffer == 0 || voices.size() >= kMostVoices) return;

    Voice& voice = voices[cue.id];
    alGenSources(1, &voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    Steer(voice, cue, 0);
    const bool isMidway = cue.position > (cue.loop ? 0 : kLateStartSeconds);
    if (isMidway) alSourcef(voice.source, AL_SEC_OFFSET, static_cast<float>(cue.position));
    // Coming in on the crest of a wave would click; the next frame turns it up.
    if (isMidway || cue.loop) alSourcef(voice.source, AL_GAIN, 0);
    alSourcePlay(voice.source);
}

void Speakers::Steer(Voice& voice, const Cue& cue, double frameSeconds) {
    alSourcef(voice.source, AL_GAIN, cue.gain);
    alSourcef(voice.source, AL_PITCH, cue.pitch);
    alSource3f(voice.source, AL_POSITION, cue.pan, 0, -1);
    alSourcei(voice.source, AL_LOOPING, cue.loop);
    const double secondsLeft = (cue.clip->seconds - cue.position) / cue.pitch;
    voice.isOnLastStretch = !cue.loop && secondsLeft <= kLastStretchFrames * frameSeconds;
    voice.isCued = true;
    voice.silentSeconds = 0;
}

/// For a voice that is no longer cued. True once it is gone.
bool Speakers::WindDown(Voice& voice, double frameSeconds) {
    // The card runs a little behind the game's clock, so a clip that ended by itself may finish.
    if (!voice.isOnLastStretch) {
        alSourcef(voice.source, AL_GAIN, 0);
        voice.silentSeconds += frameSeconds;
    }
    if (IsSounding(voice.source) && voice.silentSeconds <= kFadeSeconds + frameSeconds) return false;
    alDeleteSources(1, &voice.source);
    return true;
}

// A voice is cued in each frame that it sounds, so a clip idle for long plays in none.
void Speakers::ForgetIdleClips(const std::vector<Cue>& cues, double frameSeconds) {
    for (const Cue& cue : cues) {
        if (const auto entry = clips.find(cue.clip); entry != clips.end()) entry->second.idleSeconds = 0;
    }
    for (auto entry = clips.begin(); entry != clips.end();) {
        Held& held = entry->second;
        held.idleSeconds += frameSeconds;
        const bool isForgotten = held.buffer != 0 && held.idleSeconds >= kForgetSeconds &&
                                 entry->first->seconds >= kShortestForgotten;
        if (isForgotten) alDeleteBuffers(1, &held.buffer);
        entry = isForgotten ? clips.erase(entry) : std::next(entry);
    }
}

void Speakers::Record(const std::vector<Cue>& cues, double seconds) {
    for (const Cue& cue : cues) {
        if (cue.gain > kHeardGain) heard[cue.clip->name] += seconds;
    }
    samplesOwed += seconds * kSampleRate;
    const auto count = static_cast<ALCsizei>(std::lround(samplesOwed));
    samplesOwed -= count;
    const size_t start = recording.size();
    recording.resize(start + 2 * static_cast<size_t>(count));
    alcRenderSamplesSOFT(static_cast<ALCdevice*>(device), recording.data() + start, count);
}

}  // namespace kerb
