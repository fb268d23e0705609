#include "platform/audio/audio.h"

#include "platform/audio/audio_source.h"
#include "support/play.h"

namespace kerb {
namespace {

constexpr float kHertz = 200;

int timesSynthesised = 0;

/// A second of a pure tone.
Ref<AudioSource> NewHum(Vec3 position = kZero) {
    const Ref<AudioSource> source = NewObject("Hum", position)->Add<AudioSource>();
    source->clip = std::make_shared<Clip>("hum", 1, [] {
        ++timesSynthesised;
        Samples samples(kSampleRate);
        for (int i = 0; i < kSampleRate; ++i)
            samples[i] = 0.5f * std::sin(2 * kPi * kHertz * i / kSampleRate);
        return samples;
    });
    return source;
}

struct Heard {
    float left = 0;  ///< peak
    float right = 0;
    float hertz = 0;
    float largestStep = 0;
};

Heard Listen(float seconds) {
    Play(seconds);
    const std::vector<float> mix = Audio::TakeRecording();
    Heard heard;
    for (size_t i = 2; i < mix.size(); i += 2) {
        heard.left = std::max(heard.left, std::abs(mix[i]));
        heard.right = std::max(heard.right, std::abs(mix[i + 1]));
        heard.largestStep = std::max(heard.largestStep, std::abs(mix[i] - mix[i - 2]));
        if (mix[i - 2] < 0 && mix[i] >= 0) heard.hertz += 1 / seconds;
    }
    return heard;
}

Heard ListenOnceSettled() {
    Listen(0.2f);
    return Listen(0.5f);
}

TEST(Audio, PlayStateFollowsTheFramesWithNoDeviceAndNoSynthesis) {
    const Ref<AudioSource> hum = NewHum();
    Time::SetScale(0);
    hum->pitch = 2;
    hum->PlayDelayed(1);
    PlayFrames(75);
    hum->PlayIfSilent();
    hum->Pause();
    PlayFrames(100);
    EXPECT_FALSE(hum->IsPlaying());
    hum->Unpause();
    PlayFrames(12);
    EXPECT_TRUE(hum->IsPlaying());
    PlayFrames(6);
    EXPECT_FALSE(hum->IsPlaying());
    EXPECT_EQ(timesSynthesised, 0);
}

TEST(Audio, ALoopLastsWhileItsObjectIsActiveAndACopyHasItsOwn) {
    const Ref<AudioSource> hum = NewHum();
    hum->loop = hum->playOnEnable = true;
    Play(3);
    EXPECT_TRUE(hum->IsPlaying());

    const Ref<Object> copy = Copy(hum->object);
    hum->object->SetActive(false);
    hum->Play();
    Play(3);
    EXPECT_FALSE(hum->IsPlaying());
    EXPECT_TRUE(copy->Get<AudioSource>()->IsPlaying());
    hum->object->SetActive(true);
    EXPECT_TRUE(hum->IsPlaying());
}

TEST(Audio, TheMixFollowsPitchFadersAndPlace) {
    Audio::OpenRecording();
    const Ref<AudioSource> hum = NewHum({20, 0, 0});
    hum->mixer = std::make_shared<Mixer>(Mixer({"master", "vol"}));
    hum->loop = true;
    hum->pitch = 1.5f;
    hum->Play();
    const Heard plain = ListenOnceSettled();
    EXPECT_NEAR(plain.hertz, 1.5f * kHertz, 4);
    EXPECT_GT(plain.left, 0.2f);

    hum->mixer->SetVolume("master", -2);
    hum->mixer->SetVolume("vol", -4);
    EXPECT_NEAR(ListenOnceSettled().left, plain.left / 2, 0.01f);
    hum->mixer->SetVolume("vol", Mixer::kSilence);
    EXPECT_LT(ListenOnceSettled().left, 1e-4f);

    hum->mixer = nullptr;
    hum->range = 100;
    const Ref<Object> ear = NewObject("Ear");
    ear->Add<AudioListener>();
    const Heard beside = ListenOnceSettled();
    EXPECT_GT(beside.right, 2 * beside.left);
    ear->SetEuler({0, 180, 0});
    EXPECT_NEAR(ListenOnceSettled().left, beside.right, 0.01f);
    ear->SetPosition({-90, 0, 0});
    EXPECT_LT(ListenOnceSettled().left, 1e-4f);
    EXPECT_EQ(timesSynthesised, 1);
}

TEST(Audio, CuttingInAndOutDoesNotClickAndAPileOfSoundsDoesNotClip) {
    Audio::OpenRecording();
    const Ref<AudioSource> hum = NewHum();
    hum->loop = true;
    hum->Play();
    for (const auto change :
         {&AudioSource::Pause, &AudioSource::Unpause, &AudioSource::Play, &AudioSource::Stop}) {
        PlayFrames(7);
        ((*hum).*change)();
    }
    const Heard cut = Listen(0.2f);
    EXPECT_LT(cut.largestStep, cut.left / 10);

    for (int i = 0; i < 12; ++i) hum->PlayOneShot(hum->clip);
    const Heard pile = Listen(1.1f);
    EXPECT_GT(pile.left, 0.7f);
    EXPECT_LE(pile.left, 1);
    EXPECT_LT(ListenOnceSettled().left, 1e-4f);
}

TEST(Audio, ARecordingTellsWhichClipsWereHeardAndForHowLong) {
    Audio::OpenRecording();
    for (const Ref<AudioSource>& hum : {NewHum(), NewHum()}) {
        hum->loop = true;
        hum->Play();
    }
    const Ref<AudioSource> muted = NewHum();
    muted->clip = std::make_shared<Clip>("muted", 1, muted->clip->synthesise);
    muted->mixer = std::make_shared<Mixer>(Mixer({"vol"}));
    muted->mixer->SetVolume("vol", Mixer::kSilence);
    muted->loop = true;
    muted->Play();
    Play(2);
    const std::map<std::string, double> heard = Audio::TakeHeard();
    EXPECT_NEAR(heard.at("hum"), 2 * 2, 0.05);
    EXPECT_FALSE(heard.contains("muted"));
    EXPECT_TRUE(Audio::TakeHeard().empty());
}

TEST(Audio, AClipIsLetGoOnceNothingHasPlayedItForAMinuteAndMadeAgainWhenItIs) {
    Audio::OpenRecording();
    const Ref<AudioSource> hum = NewHum();
    const Ref<AudioSource> drone = NewHum();
    drone->clip = std::make_shared<Clip>("drone", 1, drone->clip->synthesise);
    drone->loop = true;
    drone->Play();
    hum->Play();
    Play(2);
    EXPECT_EQ(timesSynthesised, 2);

    Play(50);
    hum->Play();
    Play(2);
    EXPECT_EQ(timesSynthesised, 2) << "within the minute, the clip is still held";

    const Ref<AudioSource> click = NewHum();
    click->clip = std::make_shared<Clip>("click", 0.1f, click->clip->synthesise);
    click->Play();
    Play(70);
    hum->Play();
    click->Play();
    EXPECT_GT(Listen(0.5f).left, 0.2f);
    EXPECT_EQ(timesSynthesised, 4)
        << "the loop that went on and the short click are held; the clip played long ago is made again";
}

}  // namespace
}  // namespace kerb
