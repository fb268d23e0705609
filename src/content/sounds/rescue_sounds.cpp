// Sirens, fire, and what puts it out.
#include "content/sounds/kit/things.h"
#include "content/sounds/recipe.h"

namespace kerb::synth {
namespace {

/// One wail, up and down, in four seconds.
Wave Siren(float length) {
    // The wail is back at 650 Hz after 4 s, where the loop ends, and then climbs as it did at the
    // start. The surplus that AsLoop() blends in thus has the pitch of the start: 710 Hz both at
    // 0.08 s and at 4.08 s.
    const Curve wail = {{0, 650}, {0.6f, 1100}, {1.4f, 1400}, {2, 1400}, {3, 950}, {4, 650}, {4.6f, 1100}};
    return Tone(length, wail, {1, 0.25f, 0.4f, 0.08f, 0.15f});
}

/// A boot: heel, then sole on grit.
Wave Footstep(float length) {
    // The grit starts at 0.05 s and lasts 0.12 s, so it ends within the recipe's 0.2 s.
    return Wave(length)
        .Add(0, Thud(120, 0.018f), 1)
        .Add(0, Noise(0.06f).BandPass(1100).Decay(0.01f), 0.6f)
        .Add(0.05f, Crackle(0.12f, 2500).BandPass(2400).Decay(0.03f, 0.01f), 0.4f);
}

Wave Extinguisher(float length) {
    // The blast starts 0.06 s after the clank of the lever and fills what is left, so `length`
    // must be greater than that.
    const float blast = length - 0.06f;
    return Wave(length)
        .Add(0, Clank(1100, 0.012f), 0.7f)
        .Add(0.06f, Hiss(blast, 3600).Waver(25, 0.2f).Decay(5, 0.03f), 1)
        .Add(0.06f, Noise(blast, 2).BandPass({{0, 900}, {blast, 600}}).Decay(2.5f, 0.03f), 0.6f);
}

// All layers run from end to end with no event at a set moment, so the loop may be given another
// length freely.
Wave WaterJet(float length) {
    return Wave(length)
        .Add(0, Hiss(length, 2000).Waver(35, 0.7f), 0.8f)
        .Add(0, Noise(length, 2).LowPass(450).Waver(12, 0.4f), 0.6f)
        .Add(0, Crackle(length, 700).BandPass(1900, 3), 0.6f)
        .Add(0, Bubbling(length, 260, 500, 2400), 0.8f);
}

// Two kinds of crackle: about 45 bright sparks a second, and 7 lower pops that ring longer.
Wave Fire(float length) {
    return Wave(length)
        .Add(0, Noise(length).LowPass(260).Waver(6, 0.6f), 0.55f)
        .Add(0, Hiss(length, 3000, 2).Waver(20, 0.9f), 0.07f)
        .Add(0, Crackle(length, 45, 3).BandPass(2800, 1.5f), 1)
        .Add(0, Crackle(length, 7, 4).BandPass(950, 4), 0.9f);
}

// clang-format off
constexpr Recipe kRecipes[] = {
    {Sound::Siren,        "siren",        Siren,        4,    -19, Bus::None, Plays::Looped},
    {Sound::Footstep,     "footstep",     Footstep,     0.2f, -14},
    {Sound::Extinguisher, "extinguisher", Extinguisher, 3.5f, -20},
    {Sound::WaterJet,     "water jet",    WaterJet,     3,    -21, Bus::None, Plays::Looped},
    {Sound::Fire,         "fire",         Fire,         6,    -18, Bus::None, Plays::Always, 90},
};
// clang-format on

}  // namespace

std::span<const Recipe> RescueRecipes() { return kRecipes; }

}  // namespace kerb::synth
