// The fuel station, the garage, and tools.
#include "content/sounds/kit/things.h"
#include "content/sounds/recipe.h"

namespace kerb::synth {
namespace {

/// The motor's hum, fuel in the hose, and the counter ticking over.
Wave FuelPump(float length) {
    Wave pump(length);
    pump.Add(0, Buzz(length, 100).LowPass(520, 2).Throb(12, 0.3f), 0.6f)
        .Add(0, Noise(length).BandPass(1300, 1.2f).LowPass(4000).Waver(22, 0.5f), 0.5f)
        .Add(0, Bubbling(length, 50, 350, 1100), 0.4f);
    // Ticks fall at 0.125 s, 0.375 s and so on. The recipe loops 3 s, a whole number of 0.25 s
    // steps, so the last tick at 2.875 s and the first of the next round are 0.25 s apart too. A
    // length that breaks this makes the counter stumble at the seam.
    for (float time = 0.125f; time < length; time += 0.25f) pump.Add(time, Tick(1700), 0.3f);
    return pump;
}

/// The nozzle trips, and the pump rings its bell.
Wave FuelPumpEnd(float length) {
    return Wave(length)
        .Add(0, Clank(520, 0.025f), 1)
        .Add(0, Thud(140, 0.03f), 0.8f)
        .Add(0.12f, Chime(Note(28), 0.16f), 0.6f);
}

/// A motor winds slats over a roller for two seconds, until they meet the floor.
Wave GarageDoor(float length) {
    constexpr float kTravel = 2;
    // Both filters below start from this one gated noise, so the knocks in the two bands coincide.
    const Wave slats = Noise(kTravel).Times(Pulses(kTravel, {{0, 9}, {0.4f, 15}}, {1, 0.6f, 0.8f}));
    const Wave running = Wave(kTravel)
                             .Add(0, Buzz(kTravel, {{0, 55}, {0.25f, 98}}, 0.01f).LowPass(700, 2), 0.45f)
                             .Add(0, slats.BandPass(480, 5), 0.8f)
                             .Add(0, slats.BandPass(1350, 6), 0.5f);
    // Thud and clank land at 1.96 s, just before the travel ends, so the motor stops under the
    // impact and leaves no gap. The recipe's 2.7 s gives the impact and the room 0.7 s to die
    // away.
    return Wave(length)
        .Add(0, running.Fade(0.08f, 0.05f), 0.7f)
        .Add(kTravel - 0.04f, Thud(70, 0.07f), 1)
        .Add(kTravel - 0.04f, Clank(190, 0.09f), 0.6f)
        .Room(0.7f, 0.25f);
}

// The blows slow from 45 to 28 while the motor's pitch sags after its quick rise. The pitch curve
// has a point at 0.08 s, so `seconds` must be longer than that.
Wave AirWrench(float seconds) {
    const Wave blows = Noise(seconds).Times(Pulses(seconds, {{0, 45}, {seconds, 28}}));
    return Wave(seconds)
        .Add(0, Buzz(seconds, {{0, 400}, {0.08f, 1150}, {seconds, 780}}, 0.02f).LowPass(4000), 0.3f)
        .Add(0, blows.BandPass(1900, 3), 1)
        .Add(0, blows.BandPass(650, 3), 0.6f)
        .Add(0, Hiss(seconds, 5000), 0.2f)
        .Fade(0.01f, 0.05f);
}

/// A ratchet spanner: on each stroke the pawl runs back, and the handle takes the load.
Wave Ratchet(float length) {
    constexpr float kStroke = 0.42f;
    Wave spanner(length);
    // Only whole strokes are played: 0.45 s holds one, 0.9 s two and 1.75 s four, with silence
    // after the last. Below 0.42 s nothing sounds at all.
    for (float start = 0; start + kStroke <= length; start += kStroke) {
        for (int tooth = 0; tooth < 8; ++tooth) {
            // The eight clicks rise from 1450 to 1625 and end at 0.182 s, clear of the lower clank
            // at 0.27 s that takes the load.
            spanner.Add(start + 0.026f * tooth, Clank(1450 + 25.0f * tooth, 0.006f),
                        tooth % 2 == 0 ? 1 : 0.75f);
        }
        spanner.Add(start + 0.27f, Clank(640, 0.02f), 0.6f);
    }
    return spanner;
}

// The parts follow one another: wrench bursts until 0.85 s, three clanks, then one ratchet stroke
// from 1.65 s. The room is added once, to the whole mix, so that all tools share it.
Wave GarageRepair(float length) {
    Wave work(length);
    work.Add(0, AirWrench(0.45f), 1).Add(0.55f, AirWrench(0.3f), 1).Add(1.65f, Ratchet(0.5f), 0.7f);
    for (const float time : {1.0f, 1.22f, 1.44f}) work.Add(time, Clank(560, 0.06f), 0.9f);
    return work.Room(0.7f, 0.2f);
}

/// A disc cutter spins up, bites twice, and runs down.
Wave MetalSaw(float length) {
    // The speed sags whenever `bite` opens and recovers between the cuts, so the two curves must
    // be changed together. `length` has to exceed 5.9 s to keep the points in order.
    const Curve speed = {{0, 60},     {0.6f, 620}, {1, 640},    {1.2f, 520}, {3.1f, 490},
                         {3.4f, 630}, {3.8f, 510}, {5.7f, 480}, {5.9f, 620}, {length, 90}};
    const Curve bite = {{1, 0},     {1.1f, 1},  {3.1f, 1}, {3.2f, 0},
                        {3.65f, 0}, {3.75f, 1}, {5.7f, 1}, {5.8f, 0}};
    const Wave grinding = Wave(length)
                              .Add(0, Hiss(length, 4300).Waver(60, 0.5f), 1)
                              .Add(0, Noise(length, 2).BandPass(2900, 40), 0.8f)
                              .Add(0, Crackle(length, 300).HighPass(3000), 0.6f);
    // Only the grinding is shaped by the bites; the motor is heard throughout.
    return Wave(length)
        .Add(0, Buzz(length, speed, 0.004f).BandPass(2000, 0.7f).Fade(0.3f, 1.1f), 0.5f)
        .Add(0, grinding.Shape(bite), 1);
}

/// A two-stroke: idles, is opened up, labours in the wood, and drops back.
Wave Chainsaw(float length) {
    // The sag to 140 between 1.05 s and 2 s is the load of the wood, and the hiss of chips below
    // is timed to it.
    const Curve revs = {{0, 42},      {0.3f, 46}, {0.55f, 185}, {0.85f, 195},
                        {1.05f, 150}, {2, 140},   {2.2f, 195},  {2.7f, 45}};
    return Wave(length)
        .Add(0, Engine(length, revs, {.exhaust = 330, .clatter = 0.5f, .rasp = 5}), 1)
        .Add(0, Hiss(length, 2200).Waver(40, 0.6f).Shape({{0.9f, 0}, {1, 1}, {2, 1}, {2.1f, 0}}), 0.5f)
        .Shape({{0, 0}, {0.05f, 0.5f}, {0.3f, 0.5f}, {0.55f, 1}, {2.3f, 1}, {2.7f, 0.45f}, {length, 0}});
}

// A knock and a burst of noise start together, and the splinters follow 10 ms later.
Wave Axe(float length) {
    return Wave(length)
        .Add(0, Struck(210, {{1, 1, 0.04f}, {2.3f, 0.8f, 0.025f}, {3.9f, 0.6f, 0.015f}}), 1)
        .Add(0, Noise(0.1f).BandPass(1700, 0.8f).Decay(0.012f), 1)
        .Add(0.01f, Crackle(0.2f, 400).BandPass(2200, 2).Decay(0.06f), 0.4f)
        .Room(0.5f, 0.15f);
}

// clang-format off
constexpr Recipe kRecipes[] = {
    {Sound::FuelPump,     "fuel pump",     FuelPump,     3,     -21, Bus::Car, Plays::Looped},
    {Sound::FuelPumpEnd,  "fuel pump end", FuelPumpEnd,  0.9f,  -19, Bus::Car},
    {Sound::GarageDoor,   "garage door",   GarageDoor,   2.7f,  -17, Bus::Car},
    {Sound::GarageRepair, "garage repair", GarageRepair, 2.5f,  -19, Bus::Car},
    {Sound::WrenchShort,  "short wrench",  Ratchet,      0.45f, -22},
    {Sound::WrenchMedium, "medium wrench", Ratchet,      0.9f,  -22},
    {Sound::WrenchLong,   "long wrench",   Ratchet,      1.75f, -22},
    {Sound::MetalSaw,     "metal saw",     MetalSaw,     7,     -21},
    {Sound::Chainsaw,     "chainsaw",      Chainsaw,     3,     -17},
    {Sound::Axe,          "axe",           Axe,          0.5f,  -17},
};
// clang-format on

}  // namespace

// The table is static, so the span stays valid for the whole run.
std::span<const Recipe> WorkshopRecipes() { return kRecipes; }

}  // namespace kerb::synth
