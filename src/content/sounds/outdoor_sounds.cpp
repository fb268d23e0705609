// The city around the player, and its weather.
#include "content/sounds/kit/things.h"
#include "content/sounds/recipe.h"
#include "platform/math/random.h"

namespace kerb::synth {
namespace {

/// A car going by a street away: its pitch drops as it passes.
Wave PassingCar(float firingRate, uint64_t seed) {
    // Everything turns on the middle. The two fades of 2.5 s meet there, so the car is loudest at
    // 2.5 s, just as the pitch is halfway through its drop between 2 s and 3 s and the band of
    // noise is halfway from 950 Hz to 550 Hz. If kSeconds changes, the moments in the curves must
    // move with it.
    constexpr float kSeconds = 5;
    return Wave(kSeconds)
        .Add(0, Noise(kSeconds, seed).BandPass({{1.5f, 950}, {3.5f, 550}}, 0.9f).LowPass(2200), 1)
        .Add(0, Buzz(kSeconds, {{2, firingRate}, {3, firingRate * 0.88f}}, 0.01f).LowPass(320), 0.35f)
        .Fade(kSeconds / 2, kSeconds / 2);
}

// Two notes in the ratio 5 to 4, a major third: a pitch of 370 sounds together with 462.5 Hz.
Wave FarHorn(float pitch, float seconds) {
    // The extra second is silence after the notes, where the echoes can die away.
    return Wave(seconds + 1)
        .Add(0, Buzz(seconds, pitch).Fade(0.02f, 0.04f), 1)
        .Add(0, Buzz(seconds, pitch * 1.25f).Fade(0.02f, 0.04f), 1)
        .LowPass(1200)
        .Room(1, 0.55f);
}

/// A few quick, bright notes.
Wave Birdsong(uint64_t seed) {
    // The seed settles the whole song, as the draws are made in a fixed order. One more draw in
    // between changes all that follow it.
    Dice dice(seed);
    const float pitch = dice.Range(2600, 4000);
    const float slide = dice.Range(0.7f, 1.4f);
    const float pace = dice.Range(0.08f, 0.16f);
    // Long enough for any song: the last note starts at 6 * 0.16 = 0.96 s at the latest and lasts
    // 0.7 * 0.16 = 0.112 s.
    Wave song(1.2f);
    // Counts down to 0 inclusive, so a draw of 4 makes five notes. They are drawn from the last to
    // the first, and Add() puts them in place by time.
    for (int note = dice.Int(2, 6); note >= 0; --note) {
        const float from = pitch * dice.Range(0.92f, 1.08f);
        // The glide ends at 0.7 of the pace, as the note does, which leaves 0.3 of the pace silent
        // before the next one.
        const Curve glide = {{0, from}, {pace * 0.3f, from * 1.15f}, {pace * 0.7f, from * slide}};
        song.Add(pace * note, Tone(pace * 0.7f, glide, {1, 0.08f}).Fade(0.01f, 0.025f), dice.Range(0.6f, 1));
    }
    return song;
}

/// One long cry, and shorter ones after it.
Wave Gull(float pitch, int cries) {
    // Four cries end at 1.25 + 0.22 = 1.47 s, and the rest is left to the echoes. An eighth cry
    // would no longer fit whole.
    Wave call(2.6f);
    for (int cry = 0; cry < cries; ++cry) {
        const float seconds = cry == 0 ? 0.5f : 0.22f;
        const Curve glide = {
            {0, pitch * 0.7f}, {0.05f, pitch * 1.15f}, {seconds * 0.6f, pitch}, {seconds, pitch * 0.72f}};
        const Wave voice = Buzz(seconds, glide, 0.02f).BandPass(2300, 2).LowPass(4500).Fade(0.03f, 0.1f);
        // The second cry starts at 0.65 s, clear of the first, which ends at 0.5 s. The levels
        // fall 1, 0.88, 0.76, 0.64.
        call.Add(cry == 0 ? 0 : 0.35f + 0.3f * cry, voice, 1 - 0.12f * cry);
    }
    return call.Room(0.8f, 0.25f);
}

// The moments are set for the 24 s of the recipe: the last car leaves at 18.8 + 5 = 23.8 s, before
// the seam of the loop. A shorter loop would cut it off.
Wave CityAmbience(float length) {
    Wave city(length);
    city.Add(0, Noise(length).LowPass(170).Waver(0.5f, 0.3f), 0.5f)
        .Add(0, Noise(length, 2).BandPass(600, 0.5f).LowPass(2000).Waver(0.4f, 0.4f, 2), 0.35f);
    uint64_t seed = 3;
    for (const float time : {0.4f, 4.6f, 7.2f, 12.5f, 15.3f, 18.8f}) {
        // Later cars have a higher pitch, from 60.8 at 0.4 s to 97.6 at 18.8 s, so that no two are
        // alike. Odd seeds are the quieter ones, and the first car has seed 3.
        city.Add(time, PassingCar(60 + 2 * time, seed), seed % 2 == 0 ? 0.75f : 0.5f);
        ++seed;
    }
    return city.Add(6.1f, FarHorn(370, 0.16f), 0.3f)
        .Add(6.4f, FarHorn(370, 0.3f), 0.3f)
        .Add(17.3f, FarHorn(300, 0.55f), 0.22f)
        .Add(10.8f, Birdsong(1), 0.05f)
        .Add(21.5f, Birdsong(2), 0.04f);
}

Wave Harbour(float length) {
    Wave quay(length);
    quay.Add(0, Noise(length).LowPass(380).Waver(0.7f, 0.5f), 0.35f);
    // The last wave ends at 11.2 + 2.8 = 14 s, exactly where the recipe's loop does.
    for (const float time : {0.2f, 3.1f, 5.7f, 8.9f, 11.2f}) {
        // The whole seconds of the start are the seed: 0, 3, 5, 8, 11. Two waves that start within
        // the same second would get the same noise.
        const Wave wash =
            Noise(2.8f, static_cast<uint64_t>(time)).BandPass({{0, 350}, {0.9f, 1100}, {2.8f, 2000}}, 0.6f);
        quay.Add(time, wash.LowPass(4500).Waver(14, 0.4f).Fade(0.9f, 1.9f), 0.6f);
    }
    return quay.Add(0, Bubbling(length, 90, 250, 900), 0.16f)
        .Add(1.4f, Gull(1150, 4), 0.5f)
        .Add(8.2f, Gull(1320, 3), 0.3f);
}

Wave ParkBirds(float length) {
    Wave park(length);
    Dice dice(5);
    // A song lasts 1.2 s, so stopping 1.3 s before the end keeps the last one whole. Steps from
    // 0.5 s let songs overlap, as from several birds.
    for (float time = 0.2f; time < length - 1.3f; time += dice.Range(0.5f, 1.5f)) {
        const Wave song = Birdsong(dice.Int(1, 5));
        park.Add(time, song, dice.Range(0.3f, 1));
    }
    // The echoes go on before the hiss is added, so they belong to the birds alone.
    return park.Room(0.7f, 0.2f).Add(0, Hiss(length, 1800).Waver(0.6f, 0.7f), 0.05f);
}

/// Far drops merge into a hiss; near ones patter on the road and drum on the roof.
Wave Rain(float length) {
    // The rarer the drops, the lower their band and the longer it rings: 900 a second at 3800 Hz,
    // 90 at 1500 Hz, 30 at 520 Hz. The seeds differ so that the layers do not tick together.
    return Wave(length)
        .Add(0, Hiss(length, 3000).Waver(0.8f, 0.2f), 0.5f)
        .Add(0, Noise(length, 2).LowPass(700), 0.25f)
        .Add(0, Crackle(length, 900, 3).BandPass(3800, 1.5f), 0.9f)
        .Add(0, Crackle(length, 90, 4).BandPass(1500, 5), 0.7f)
        .Add(0, Crackle(length, 30, 5).BandPass(520, 6), 0.45f);
}

/// A near strike tears the air before it rolls; of a far one only the roll arrives.
Wave Thunderclap(float nearness, uint64_t seed) {
    // `nearness` goes from 0 to 1. It opens the filter of the roll (800 Hz at first for 1, 305 Hz
    // for 0.1), shortens its swell (0.05 s against 0.455 s) and is the level of the tear.
    constexpr float kSeconds = 7;
    const Wave roll =
        Noise(kSeconds, seed).LowPass({{0, 250 + 550 * nearness}, {1.5f, 210}, {kSeconds, 110}});
    const Wave tear = Crackle(1.5f, {{0, 2500}, {1.5f, 100}}, seed).LowPass({{0, 4500}, {1.2f, 600}});
    return Wave(kSeconds)
        .Add(0, roll.Waver(3.5f, 0.75f, seed).Waver(17, 0.5f, seed + 1).Decay(2.2f, 0.5f - 0.45f * nearness),
             1)
        .Add(0, tear.Waver(14, 0.8f, seed).Decay(0.35f, 0.005f), nearness)
        .Drive(1.8f)
        .Room(2, 0.3f);
}

Wave Thunder(float length) {
    // The first clap waits for kLoopOverlap, because AsLoop() blends the wave's surplus into that
    // stretch and would blur the strike. The last ends at 15 + 7 = 22 s, inside the loop of 24 s.
    return Wave(length)
        .Add(kLoopOverlap, Thunderclap(1, 1), 1)
        .Add(8.5f, Thunderclap(0.1f, 3), 0.5f)
        .Add(15, Thunderclap(0.5f, 5), 0.75f);
}

// clang-format off
constexpr Recipe kRecipes[] = {
    {Sound::CityAmbience, "city",       CityAmbience, 24, -28, Bus::City, Plays::Always},
    {Sound::Harbour,      "harbour",    Harbour,      14, -21, Bus::City, Plays::Always, 200},
    {Sound::ParkBirds,    "park birds", ParkBirds,    12, -23, Bus::City, Plays::Always, 220},
    {Sound::Rain,         "rain",       Rain,         6,  -25, Bus::City, Plays::Looped},
    {Sound::Thunder,      "thunder",    Thunder,      24, -12, Bus::City, Plays::Looped},
};
// clang-format on

}  // namespace

std::span<const Recipe> OutdoorRecipes() { return kRecipes; }

}  // namespace kerb::synth
