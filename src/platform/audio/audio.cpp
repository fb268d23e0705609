#include "platform/audio/audio.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/speakers.h"
#include "platform/device/log.h"

namespace kerb {
namespace {

std::unique_ptr<Speakers> speakers;

void OpenSpeakers(Speakers::Kind kind) {
    speakers.reset();
    speakers = Speakers::Open(kind);
    if (!speakers) ReportProblem("no sound device was found; the game plays in silence");
}

}  // namespace

void Audio::OpenDevice() { OpenSpeakers(Speakers::Kind::SoundCard); }

void Audio::OpenRecording() { OpenSpeakers(Speakers::Kind::Recording); }

std::vector<float> Audio::TakeRecording() {
    return speakers ? speakers->TakeRecording() : std::vector<float>();
}

std::map<std::string, double> Audio::TakeHeard() {
    return speakers ? speakers->TakeHeard() : std::map<std::string, double>();
}

void Audio::Close() { speakers.reset(); }

void Audio::Update(double realSeconds) {
    if (speakers) {
        std::vector<Cue> cues;
        // A clip is made once something is about to play it where it can be heard: a scene holds many
        // sources that may never sound, such as the thunder of a dry day or the birds of a park across the
        // town, and each second of a clip keeps 88 kB. A sound that comes this way a frame late still plays
        // from its start.
        for (const Ref<AudioSource>& source : AudioSource::Enabled()) {
            if (source->clip && source->MayBeHeard()) speakers->Prepare(source->clip);
            source->AddCues(cues);
        }
        speakers->Follow(cues, realSeconds);
    }
    for (const Ref<AudioSource>& source : AudioSource::Enabled()) source->Advance(realSeconds);
}

}  // namespace kerb
