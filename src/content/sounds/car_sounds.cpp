// Engines, bodywork and the dashboard.
#include "content/sounds/kit/things.h"
#include "content/sounds/recipe.h"
#include "platform/math/random.h"

namespace kerb::synth {
namespace {

// A four-stroke engine with four cylinders fires twice a turn, so 28 makes 840 turns a minute.
// EngineStart() settles on this rate, which lets EngineIdle() take over without a jump in pitch.
constexpr float kIdleRate = 28;  ///< firings a second
constexpr EngineBuild kDiesel{.exhaust = 85, .clatter = 0.35f, .rasp = 2.2f};

/// The starter labours against each compression; then the engine catches, flares and settles.
Wave EngineStart(float length) {
    // The starter whines until 0.83 s, a little past the catch, and the running engine fades to
    // nothing 1.8 s after it, which is 2.5 s in. The length must be greater than kCatch, since the
    // engine is given what remains.
    constexpr float kCatch = 0.7f;
    const Wave starter =
        Buzz(kCatch + 0.1f, {{0, 90}, {0.12f, 190}, {kCatch, 215}, {kCatch + 0.1f, 300}}, 0.03f);
    const Curve revs = {{0, 14}, {0.3f, 78}, {0.5f, 70}, {1.1f, 34}, {1.6f, kIdleRate}};
    return Wave(length)
        .Add(0, Tick(1300), 0.5f)
        .Add(0.03f, starter.BandPass(950, 1.2f).Throb({{0, 6}, {0.3f, 9}}, 0.8f).Fade(0.02f, 0.1f), 0.6f)
        .Add(0.03f, Engine(kCatch, {{0, 6}, {0.3f, 9}}).Fade(0.02f, 0.05f), 0.4f)
        .Add(kCatch,
             Engine(length - kCatch, revs).Shape({{0, 0}, {0.05f, 1}, {0.5f, 0.9f}, {1.2f, 0.4f}, {1.8f, 0}}),
             1);
}

// The steady rate suits a loop: in 3 s it fires 84 times, or 21 full rounds of the four unequal
// cylinders, so the end meets the start in step. The other steady engines also come out at whole
// rounds in 3 s.
Wave EngineIdle(float length) { return Engine(length, kIdleRate, {.clatter = 0.14f}); }

Wave EngineDrive(float length) {
    return Wave(length)
        .Add(0, Engine(length, 88, {.exhaust = 135, .clatter = 0.07f, .rasp = 2}), 1)
        .Add(0, Noise(length, 2).LowPass(520), 0.3f);
}

Wave BusEngine(float length) {
    return Wave(length).Add(0, Engine(length, 56, kDiesel), 1).Add(0, Sine(length, 1460), 0.012f);
}

Wave TrafficEngine(float length) {
    return Wave(length)
        .Add(0, Engine(length, 64, {.exhaust = 120, .clatter = 0.05f}), 1)
        .Add(0, Noise(length, 3).BandPass(750, 0.8f).LowPass(2500), 0.8f);
}

// Thud and burst go through Drive() together, so that they distort into one bang. The burst's
// cutoff falls from 7000 to 700 Hz in 0.12 s, which dulls the crack as it fades.
Wave Backfire() {
    return Wave(0.4f)
        .Add(0, Thud(85, 0.05f), 1)
        .Add(0, Noise(0.3f).LowPass({{0, 7000}, {0.12f, 700}}).Decay(0.035f), 1.2f)
        .Drive(3);
}

/// Misfires, with something loose knocking along.
Wave EngineFailure(float length) {
    const Curve revs = {{0, 30}, {0.3f, 13}, {0.55f, 33}, {0.9f, 10}, {1.2f, 28}, {1.8f, 8}};
    Wave sputter(length);
    sputter.Add(0, Engine(length, revs, {.clatter = 0.5f, .rasp = 3}).Waver(11, 0.9f).Fade(0.05f, 0.6f),
                0.8f);
    // The first two bangs come just before the revs bottom out at 0.3 and 0.9 s. The last starts
    // at 1.55 s and lasts 0.4 s, within the recipe's 2.2 s.
    for (const float time : {0.28f, 0.86f, 1.02f, 1.55f}) {
        sputter.Add(time, Backfire(), 0.7f).Add(time + 0.06f, Clank(420, 0.03f), 0.3f);
    }
    return sputter;
}

Wave ExhaustShot(float length) {
    return Wave(length).Add(0, Backfire(), 1).Add(0.11f, Backfire(), 0.45f).Room(0.6f, 0.2f);
}

// The layers are a low roar, a hiss and, through a very narrow band (1900 Hz at a Q of 25 is about
// 76 Hz wide), a whistle. None fades at the ends, because the sound is looped.
Wave Nitro(float length) {
    return Wave(length)
        .Add(0, Noise(length).LowPass(420).Waver(30, 0.5f), 1)
        .Add(0, Hiss(length, 2600, 2), 0.55f)
        .Add(0, Noise(length, 3).BandPass(1900, 25), 0.2f);
}

/// Two trumpets, a major third apart.
Wave Horn(float length) {
    // Shorter than the recipe's 0.65 s, which leaves 0.15 s for the echo of Room() to die away.
    constexpr float kHeld = 0.5f;
    Wave horn(length);
    for (const float pitch : {415.0f, 520.0f}) {
        // Each reed starts 7% flat and is on pitch after 0.03 s. It is driven before the two are
        // mixed, for distorting their sum would add tones that belong to neither.
        const Wave reed = Buzz(kHeld, {{0, pitch * 0.93f}, {0.03f, pitch}}, 0.002f);
        horn.Add(0, reed.LowPass(2700, 2.5f).HighPass(350).Drive(2).Fade(0.012f, 0.04f), 1);
    }
    return horn.LowPass(5000).Room(0.4f, 0.12f);
}

Wave Blinker(float length) { return Wave(length).Add(0, Tick(1500), 1).Add(0.004f, Tick(620), 0.7f); }

Wave LockBeep(float length) {
    const Wave chirp = Tone(0.09f, {{0, 1700}, {0.03f, 2500}}, {1, 0.2f, 0.25f}).Fade(0.004f, 0.01f);
    return Wave(length)
        .Add(0, chirp, 1)
        .Add(0.17f, chirp, 1)
        .Add(0.3f, Thud(190, 0.02f), 0.6f)
        .Room(0.3f, 0.12f);
}

// Note(21) is 880 Hz and Note(17) about 698 Hz, a falling third. The second chime would ring until
// 1.55 s; Add() cuts it at the recipe's 1.4 s, when it has all but faded.
Wave LowFuelChime(float length) {
    return Wave(length).Add(0, Chime(Note(21), 0.2f), 1).Add(0.35f, Chime(Note(17), 0.2f), 1);
}

/// The handle, the latch letting go, and the seal parting.
Wave DoorOpen(float length) {
    return Wave(length)
        .Add(0, Tick(1100), 0.5f)
        .Add(0.07f, Clank(620, 0.018f), 0.9f)
        .Add(0.075f, Thud(150, 0.03f), 0.7f)
        .Add(0.1f, Noise(0.25f).BandPass({{0, 900}, {0.25f, 400}}).Fade(0.03f, 0.2f), 0.15f)
        .Add(0.33f, Tick(480), 0.25f);
}

Wave DoorClose(float length) {
    return Wave(length)
        .Add(0, Tick(900), 0.3f)
        .Add(0.02f, Thud(78, 0.055f), 1)
        .Add(0.02f, Noise(0.2f).BandPass(420, 0.8f).Decay(0.03f), 0.7f)
        .Add(0.035f, Clank(760, 0.012f), 0.45f)
        .Room(0.25f, 0.12f);
}

/// Panels buckling within `seconds`, ever fainter.
Wave Crumple(float seconds, int dents) {
    // The extra 0.3 s lets the latest dent ring out: a Clank() lasts six decays, and the longest
    // decay drawn is 0.05 s.
    Wave metal(seconds + 0.3f);
    // Seeding with the count makes the sound the same at every run, yet different for the crashes
    // that ask for other counts.
    Dice dice(dents);
    for (int i = 0; i < dents; ++i) {
        // A product of two values leans towards 0, with a mean of a quarter, so the dents crowd at
        // the impact. One at 0.25 sounds at a level of 0.75.
        const float share = dice.Value() * dice.Value();
        // Drawn on its own line to fix the order of the draws; C++ does not say which argument of
        // a call is worked out first.
        const float pitch = dice.Range(160, 900);
        metal.Add(share * seconds, Clank(pitch, dice.Range(0.015f, 0.05f)), 1 - share);
    }
    return metal.Add(0, Noise(seconds).BandPass(1500, 0.6f).Waver(90, 1).Decay(seconds / 4), 1.6f)
        .Drive(2.5f);
}

/// Splinters that land within `seconds`.
Wave Shards(float seconds, int count) {
    Wave glass(seconds + 0.2f);
    Dice dice(count);
    for (int i = 0; i < count; ++i) {
        const float share = dice.Value() * dice.Value();
        const Wave shard =
            Struck(dice.Range(2400, 6500), {{1, 1, 0.025f}, {1.47f, 0.7f, 0.018f}, {2.09f, 0.4f, 0.01f}});
        glass.Add(share * seconds, shard, (1 - share) * dice.Range(0.3f, 1));
    }
    return glass;
}

Wave Crash(float length) {
    return Wave(length)
        .Add(0, Thud(62, 0.11f), 1)
        .Add(0, Crumple(0.55f, 22), 0.8f)
        .Add(0.08f, Shards(0.75f, 14), 0.14f)
        .Room(0.6f, 0.15f);
}

Wave LightCrash(float length) {
    return Wave(length).Add(0, Thud(90, 0.06f), 1).Add(0, Crumple(0.22f, 7), 0.6f).Room(0.4f, 0.12f);
}

Wave GlassBreak(float length) {
    return Wave(length)
        .Add(0, Noise(0.3f).HighPass(2200).Waver(160, 0.9f).Decay(0.045f), 1)
        .Add(0, Tick(1700), 0.7f)
        .Add(0.01f, Shards(0.8f, 60), 0.9f);
}

Wave Splash(float length) {
    const Wave spray = Noise(length).BandPass({{0, 900}, {0.15f, 2600}, {1.2f, 1500}}, 0.6f).Waver(45, 0.6f);
    return Wave(length)
        .Add(0, Thud(70, 0.12f), 0.7f)
        .Add(0, spray.LowPass(7000).Decay(0.38f, 0.03f), 1)
        .Add(0.15f, Bubbling(1.2f, 70, 700, 2600).Fade(0.1f, 0.8f), 0.35f)
        .Add(0.4f, Bubbling(1.6f, 26, 160, 480).Fade(0.1f, 0.9f), 0.5f);
}

/// Compressed air, leaves on their runners, and the bump at the end.
Wave BusDoor(float length) {
    // The leaves run from 0.25 to 1.25 s, so the bump at 1.2 s falls in their fade and covers the
    // stop.
    return Wave(length)
        .Add(0, Tick(800), 0.5f)
        .Add(0.02f, Hiss(0.9f, 4200).Decay(0.28f, 0.015f), 1)
        .Add(0.25f, Noise(1, 2).BandPass(260, 2).Throb(17, 0.5f).Fade(0.2f, 0.15f), 0.3f)
        .Add(1.2f, Thud(105, 0.04f), 0.8f)
        .Add(1.23f, Hiss(0.3f, 5200).Decay(0.07f, 0.01f), 0.4f);
}

Wave BusDoorBeep(float length) {
    Wave beeps(length);
    for (const float time : {0.0f, 0.3f, 0.6f}) beeps.Add(time, Beep(1320, 0.17f), 1);
    return beeps;
}

Wave GearShift(float length) {
    return Wave(length)
        .Add(0, Tick(950), 0.5f)
        .Add(0.02f, Hiss(0.08f, 1400).Fade(0.03f, 0.03f), 0.1f)
        .Add(0.09f, Thud(170, 0.02f), 1)
        .Add(0.09f, Clank(540, 0.014f), 0.6f);
}

/// A trailer's pin dropping home, and its chain.
Wave Coupling(float length) {
    Wave hitch(length);
    hitch.Add(0, Clank(310, 0.06f), 0.6f).Add(0.14f, Thud(80, 0.06f), 1).Add(0.14f, Clank(220, 0.11f), 0.9f);
    // The pitch is taken from the time, so each link rings higher than the last: 1305, 1395 and
    // 1530 Hz.
    for (const float time : {0.27f, 0.33f, 0.42f}) hitch.Add(time, Clank(900 + 1500 * time, 0.02f), 0.2f);
    return hitch.Room(0.4f, 0.15f);
}

// clang-format off
constexpr Recipe kRecipes[] = {
    {Sound::EngineStart,   "engine start",   EngineStart,   2.5f,  -16, Bus::Car},
    {Sound::EngineIdle,    "engine idle",    EngineIdle,    3,     -24, Bus::Car, Plays::Looped},
    {Sound::EngineDrive,   "engine drive",   EngineDrive,   3,     -23, Bus::Car, Plays::Looped},
    {Sound::BusEngine,     "bus engine",     BusEngine,     3,     -22, Bus::Car, Plays::Looped},
    {Sound::TrafficEngine, "traffic engine", TrafficEngine, 3,     -21, Bus::City, Plays::Always, 70},
    {Sound::EngineFailure, "engine failure", EngineFailure, 2.2f,  -16, Bus::Car},
    {Sound::ExhaustShot,   "exhaust shot",   ExhaustShot,   0.8f,  -14, Bus::Car},
    {Sound::Nitro,         "nitro",          Nitro,         2,     -13, Bus::Car, Plays::Looped},
    {Sound::Horn,          "horn",           Horn,          0.65f, -16, Bus::Car},
    {Sound::Blinker,       "blinker",        Blinker,       0.08f, -27, Bus::Car},
    {Sound::LockBeep,      "lock beep",      LockBeep,      0.55f, -21, Bus::Hud},
    {Sound::LowFuelChime,  "low fuel chime", LowFuelChime,  1.4f,  -19, Bus::Car},
    {Sound::DoorOpen,      "door open",      DoorOpen,      0.45f, -21, Bus::Car},
    {Sound::DoorClose,     "door close",     DoorClose,     0.45f, -15, Bus::Car},
    {Sound::Crash,         "crash",          Crash,         1.1f,  -12, Bus::Car},
    {Sound::LightCrash,    "light crash",    LightCrash,    0.6f,  -15, Bus::Car},
    {Sound::GlassBreak,    "glass break",    GlassBreak,    1,     -20, Bus::Car},
    {Sound::Splash,        "splash",         Splash,        2.2f,  -15, Bus::Car},
    {Sound::BusDoor,       "bus door",       BusDoor,       1.6f,  -20, Bus::Car},
    {Sound::BusDoorBeep,   "bus door beep",  BusDoorBeep,   0.85f, -23, Bus::Car},
    {Sound::GearShift,     "gear shift",     GearShift,     0.25f, -22},
    {Sound::Coupling,      "coupling",       Coupling,      0.9f,  -16},
};
// clang-format on

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Recipe> CarRecipes() { return kRecipes; }

}  // namespace kerb::synth
