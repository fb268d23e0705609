#include "content/sounds/kit/speech.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <sstream>
#include <string>

namespace kerb::synth {
namespace {

/// One position of the mouth.
struct Phone {
    std::string_view name;
    std::array<float, 3> formants;  ///< hertz, for a man
    float voice = 0;
    float breath = 0;
    float friction = 0;  ///< the level of the hiss at the narrowest place
    float frictionPitch = 0;
    float frictionQ = 1;
};

// A stop is written as its closure followed by its release, "t t'".
// clang-format off
constexpr Phone kPhones[] = {
    {"iy", {290, 2250, 2950}, 0.9f},   // see
    {"ih", {400, 1950, 2600}, 0.9f},   // sit
    {"ey", {480, 1900, 2550}, 1},      // the start of "eight"
    {"ae", {720, 1680, 2450}, 1},      // cat
    {"aa", {740, 1150, 2500}, 1},      // job
    {"ax", {520, 1450, 2500}, 0.8f},   // the "a" of "about"
    {"uw", {320, 1050, 2250}, 0.9f},   // too
    {"y",  {260, 2150, 3000}, 0.6f},
    {"w",  {300,  620, 2200}, 0.55f},
    {"r",  {340, 1100, 1450}, 0.7f},
    {"l",  {380,  950, 2750}, 0.65f},
    {"n",  {260, 1600, 2600}, 0.4f},
    {"ng", {260, 2150, 2600}, 0.4f},
    {"s",  {320, 1600, 2650}, 0,     0,     0.22f, 5800, 2.5f},
    {"z",  {260, 1550, 2600}, 0.25f, 0,     0.13f, 5500, 2.5f},
    {"zh", {260, 1850, 2600}, 0.25f, 0,     0.28f, 2900, 2.5f},
    {"f",  {340, 1150, 2150}, 0,     0,     0.05f, 4500, 0.4f},
    {"t",  {350, 1750, 2650}},
    {"t'", {450, 1750, 2650}, 0,     0.25f, 0.2f,  4200, 1.5f},
    {"k",  {320, 1900, 2300}},
    {"k'", {380, 1600, 2300}, 0,     0.25f, 0.2f,  1800, 3},
    {"d",  {200, 1700, 2650}, 0.12f},
    {"d'", {320, 1700, 2650}, 0.4f,  0,     0.12f, 3800, 1.5f},
    {"g",  {200, 1600, 2000}, 0.12f},
    {"g'", {260, 1500, 1900}, 0.3f,  0,     0.25f, 1600, 3},
    {"b",  {200,  900, 2150}, 0.12f},
    {"b'", {380, 1050, 2250}, 0.4f,  0,     0.05f,  900, 1},
};
// clang-format on

constexpr std::array<float, 3> kBandwidths = {80, 100, 150};
/// The resonances that no movement of the mouth changes.
constexpr float kUpperFormants[] = {3400, 4300, 5300, 6400};
constexpr float kOnset = 0.008f;        ///< seconds in which the voice starts or stops
constexpr float kLongestGlide = 0.04f;  ///< seconds that the mouth needs to reach a position
constexpr float kRingOut = 0.05f;

const Phone& PhoneNamed(std::string_view name) {
    const Phone* phone = std::ranges::find(kPhones, name, &Phone::name);
    assert(phone != std::end(kPhones));
    return *phone;
}

struct Segment {
    const Phone& phone;
    float start = 0;
    float end = 0;
};

std::vector<Segment> Parse(std::string_view sounds) {
    std::vector<Segment> segments;
    std::istringstream words{std::string(sounds)};
    std::string name;
    float time = 0;
    for (int milliseconds = 0; words >> name >> milliseconds; time = segments.back().end) {
        segments.push_back({PhoneNamed(name), time, time + static_cast<float>(milliseconds) / 1000});
    }
    return segments;
}

/// A curve that holds each segment's value, and takes up to `glide` at either end to change.
template <class ValueOf>
Curve Track(const std::vector<Segment>& segments, float glide, ValueOf valueOf) {
    Curve track;
    for (const Segment& segment : segments) {
        // Consonants hold their place to the end, and the vowels beside them do the moving.
        const float share = segment.phone.voice < 0.5f ? 0.1f : 0.45f;
        const float edge = std::min(glide, (segment.end - segment.start) * share);
        track.To(segment.start + edge, valueOf(segment.phone));
        track.To(segment.end - edge, valueOf(segment.phone));
    }
    return track;
}

}  // namespace

Wave Speak(std::string_view sounds, const Speaker& speaker) {
    const std::vector<Segment> segments = Parse(sounds);
    const float seconds = segments.back().end + kRingOut;
    const Curve voice = Track(segments, kOnset, [](const Phone& phone) { return phone.voice; });
    const Curve breath =
        Track(segments, kOnset, [](const Phone& phone) { return phone.breath + phone.voice / 20; });

    Wave throat(seconds);
    throat.Add(0, Buzz(seconds, speaker.pitch, 0.012f).Shape(voice), 1)
        .Add(0, Noise(seconds).HighPass(700).LowPass(3500).Shape(breath), 0.2f);
    throat = throat.Fade(0.02f, 3 * kRingOut);
    for (size_t i = 0; i < kBandwidths.size(); ++i) {
        const auto formant = [&](const Phone& phone) { return phone.formants[i] * speaker.throat; };
        throat = throat.Resonate(Track(segments, kLongestGlide, formant), kBandwidths[i]);
    }
    for (const float formant : kUpperFormants)
        throat = throat.Resonate(formant * speaker.throat, formant / 12);

    Wave speech(seconds);
    speech.Add(0, throat, 1);
    for (const auto& [phone, start, end] : segments) {
        if (phone.friction == 0) continue;
        const Wave hiss = Noise(end - start).BandPass(phone.frictionPitch * speaker.throat, phone.frictionQ);
        const bool isRelease = phone.name.ends_with('\'');
        speech.Add(start, isRelease ? hiss.Decay((end - start) / 2) : hiss.Fade(0.02f, 0.015f),
                   phone.friction);
    }
    return speech;
}

}  // namespace kerb::synth
