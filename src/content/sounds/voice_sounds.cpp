// Clients in the street, the dispatcher on the phone, and a lion.
#include "content/sounds/kit/speech.h"
#include "content/sounds/kit/things.h"
#include "content/sounds/recipe.h"

namespace kerb::synth {
namespace {

// The numbers add up to 780, and the melodies of both callers end at 0.8 s. Whoever changes one
// should look at the other.
constexpr std::string_view kTaxi = "t' 70 ae 190 k 65 k' 15 s 110 iy 330";
constexpr std::string_view kAClientIsWaiting =
    "ax 70 k 65 k' 60 l 50 aa 120 ih 70 ax 45 n 55 t 25 t' 20 ih 65 z 80 w 90 ey 110 iy 50 d 25 d' 10 ih 100 "
    "ng 150";
constexpr std::string_view kGreatJob = "g 40 g' 22 r 70 ey 120 iy 70 t 70 d 30 zh 70 aa 290 b 70 b' 35";
constexpr std::string_view kYouFailed = "y 90 uw 120 f 140 ey 170 iy 80 ax 50 l 130 d 65 d' 40";

// Add() brings the call to a peak of 1 before Drive(), so that any voice is overloaded to the same
// degree. The echoes come last and are not distorted themselves.
Wave InTheStreet(float length, const Wave& call) {
    return Wave(length).Add(0, call, 1).Drive(1.3f).Room(0.6f, 0.15f);
}

// The line opens with a click, and the voice starts 0.08 s later. A recipe must leave room for
// that: of 1.5 s, the words get 1.42 s. The two filters narrow the voice to the band of a phone
// before it is overloaded.
Wave OverThePhone(float length, const Wave& line) {
    return Wave(length).Add(0, Tick(1400), 0.15f).Add(0.08f, line.HighPass(220).LowPass(5500).Drive(1.3f), 1);
}

Wave HailMale(float length) {
    return InTheStreet(
        length, Speak(kTaxi, {{{0.05f, 170}, {0.2f, 215}, {0.45f, 185}, {0.65f, 175}, {0.8f, 145}}, 1.03f}));
}

// The same words and moments as for the man, with a melody a little over one and a half times as
// high.
Wave HailFemale(float length) {
    return InTheStreet(
        length, Speak(kTaxi, {{{0.05f, 270}, {0.2f, 330}, {0.45f, 285}, {0.65f, 270}, {0.8f, 230}}, 1.17f}));
}

Wave ClientWaiting(float length) {
    // The melody rises to 152 early on, has a smaller rise at 0.87 s and sinks to its lowest at
    // the end, as a plain statement does.
    const Curve melody = {{0, 115},     {0.2f, 135},  {0.35f, 152}, {0.7f, 118},
                          {0.87f, 142}, {1.05f, 108}, {1.3f, 92}};
    return OverThePhone(length, Speak(kAClientIsWaiting, {melody}));
}

Wave GreatJob(float length) {
    return OverThePhone(
        length, Speak(kGreatJob, {{{0, 125}, {0.22f, 172}, {0.45f, 135}, {0.57f, 158}, {0.85f, 98}}}));
}

Wave YouFailed(float length) {
    return OverThePhone(length,
                        Speak(kYouFailed, {{{0, 112}, {0.2f, 122}, {0.42f, 138}, {0.65f, 96}, {0.9f, 82}}}));
}

/// A clapper between two bells: ring-ring, and a rest.
Wave PhoneRing(float length) {
    constexpr float kStrikeInterval = 0.025f;
    const auto bell = [](float pitch) {
        // The upper partials are weaker and die sooner. Their ratios are not whole numbers, which
        // makes the ring metallic: 1040 Hz comes with about 2413 Hz and 3952 Hz.
        return Struck(pitch, {{1, 1, 0.13f}, {2.32f, 0.5f, 0.05f}, {3.8f, 0.25f, 0.02f}});
    };
    // Both bells are made once, and the 32 strikes below reuse them.
    const Wave bells[] = {bell(1040), bell(1320)};
    Wave ring(length);
    // The first ring waits for the overlap, so that the blending at the seam does not touch its
    // first strike.
    for (const float start : {kLoopOverlap, kLoopOverlap + 0.6f}) {
        // Sixteen strikes take 15 * 0.025 = 0.375 s, which leaves a short gap before the second
        // ring at 0.6 s. After that comes the rest, up to the end of the loop.
        for (int strike = 0; strike < 16; ++strike)
            ring.Add(start + kStrikeInterval * strike, bells[strike % 2], 1);
    }
    return ring;
}

/// A huge, rough throat that opens and closes again.
Wave Lion(float length, float pitch, float opening) {
    // The moment of the climax, at which pitch, jaw and throb are all at their highest: 0.66 s
    // into a roar of 2.2 s.
    const float height = length * 0.3f;
    const Curve jaw = {{0, 260}, {height, opening}, {length, 230}};
    // The buzz and the breath are throbbed first and then sent through the throat. Drive() follows
    // the resonances to roughen the result, and Fade() comes last, since overloading would flatten
    // the swell. A roar swells for 0.46 s and dies away over its last 1.21 s.
    return Wave(length)
        .Add(0, Buzz(length, {{0, pitch * 0.7f}, {height, pitch}, {length, pitch * 0.45f}}, 0.14f), 1)
        .Add(0, Noise(length).LowPass(2200), 1)
        .Throb({{0, 24}, {height, 36}, {length, 17}}, 0.7f)
        .Resonate(jaw, 130)
        .Resonate(900, 200)
        .Resonate(1750, 300)
        .Drive(2.5f)
        .Fade(height * 0.7f, length * 0.55f);
}

Wave LionRoar(float length) { return Lion(length, 165, 540); }

// Far lower than the roar, and the jaw opens from 260 to 330 where the roar reaches 540, so it
// stays dark.
Wave LionGrowl(float length) { return Lion(length, 70, 330); }

// clang-format off
constexpr Recipe kRecipes[] = {
    {Sound::HailMale,           "man hailing",    HailMale,      1.2f, -11, Bus::City, Plays::Once, 160},
    {Sound::HailFemale,         "woman hailing",  HailFemale,    1.2f, -11, Bus::City, Plays::Once, 160},
    {Sound::PhoneRing,          "phone ring",     PhoneRing,     2.6f, -20, Bus::Car, Plays::Looped},
    {Sound::VoiceClientWaiting, "client waiting", ClientWaiting, 1.5f, -14, Bus::Car},
    {Sound::VoiceGreatJob,      "great job",      GreatJob,      1.1f, -14, Bus::Car},
    {Sound::VoiceYouFailed,     "you failed",     YouFailed,     1.1f, -14, Bus::Car},
    {Sound::LionRoar,           "lion roar",      LionRoar,      2.2f, -13},
    {Sound::LionGrowl,          "lion growl",     LionGrowl,     1.4f, -16},
};
// clang-format on

}  // namespace

std::span<const Recipe> VoiceRecipes() { return kRecipes; }

}  // namespace kerb::synth
