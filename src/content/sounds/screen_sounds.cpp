// Buttons, money and rewards. All that is tuned is in C major, so that any two may sound together.
#include "content/sounds/kit/things.h"
#include "content/sounds/recipe.h"

namespace kerb::synth {
namespace {

// Notes are in semitones above middle C and start `interval` apart. They ring on over each other,
// and what is left of them at `length` is cut off.
Wave Arpeggio(float length, std::initializer_list<int> notes, float interval, float decay) {
    Wave tune(length);
    float time = 0;
    for (const int note : notes) {
        tune.Add(time, Chime(Note(note), decay), 1);
        time += interval;
    }
    return tune;
}

// The second voice is 0.4% sharp, so the two beat slowly against each other: about 3 times a
// second at note 19. The filter springs open within 0.05 s and then closes gradually, which gives
// the blare, so `seconds` must be longer than that.
Wave Brass(int note, float seconds) {
    const Curve brightness = {{0, 700}, {0.05f, 3800}, {seconds, 1500}};
    return Wave(seconds)
        .Add(0, Buzz(seconds, Note(note), 0.002f), 1)
        .Add(0, Buzz(seconds, Note(note) * 1.004f), 0.5f)
        .LowPass(brightness)
        .Fade(0.015f, seconds / 2);
}

// The pitch drops within 0.03 s while the sound dies away, which makes it a click more than a
// note.
Wave Button(float length) {
    return Wave(length)
        .Add(0, Sine(length, {{0, 1150}, {0.03f, 780}}).Decay(0.014f), 1)
        .Add(0, Tick(2100), 0.4f);
}

/// Short, because a counter plays it again as soon as it has ended.
Wave CoinSingle(float length) { return Coin(3140).Add(0, Tick(2600), 0.5f).Shape({{0, 1}, {length, 0}}); }

/// A till: the drawer, then the bell.
Wave SummaryLine(float length) {
    // The bell is a G with the C above it, both struck 0.05 s after the drawer.
    return Wave(length)
        .Add(0, Clank(700, 0.015f), 0.6f)
        .Add(0.05f, Chime(Note(31), 0.12f), 0.7f)
        .Add(0.05f, Chime(Note(36), 0.14f), 1);
}

Wave NewCar(float length) {
    Wave fanfare(length);
    // G, C and E climb without a gap, as each note lasts as long as the step to the next.
    fanfare.Add(0, Brass(7, 0.14f), 0.8f)
        .Add(0.14f, Brass(12, 0.14f), 0.8f)
        .Add(0.28f, Brass(16, 0.14f), 0.8f);
    // The high G is held until 0.68 s, and the E after it ends at 0.84 s, where the closing chord
    // comes in.
    fanfare.Add(0.42f, Brass(19, 0.26f), 0.9f).Add(0.7f, Brass(16, 0.14f), 0.8f);
    for (const int note : {0, 12, 16, 19}) fanfare.Add(0.84f, Brass(note, 1), 0.55f);
    // The arpeggio ends at 0.84 + 1.3 = 2.14 s, within the recipe's 2.3 s.
    return fanfare.Add(0.84f, Arpeggio(1.3f, {24, 28, 31, 36}, 0.07f, 0.2f), 0.5f).Room(1, 0.2f);
}

Wave PickupCoins(float length) {
    // Pairs of a start and a pitch. The gaps are uneven, from 0.04 s to 0.09 s, so that the coins
    // spill and do not tick like a clock.
    constexpr std::pair<float, float> kCoins[] = {
        {0, 2790}, {0.06f, 3520}, {0.1f, 3140}, {0.19f, 3950}, {0.25f, 4190}};
    Wave purse(length);
    for (const auto& [time, pitch] : kCoins) purse.Add(time, Coin(pitch), 0.6f);
    return purse.Add(0, Arpeggio(length, {19, 24}, 0.09f, 0.12f), 0.9f);
}

/// A can glugging empty.
Wave PickupFuel(float length) {
    Wave can(length);
    // The glugs rise from 250 to 470 as the can empties. The last starts at 0.34 s, ahead of the
    // chime at 0.42 s.
    for (int glug = 0; glug < 5; ++glug) can.Add(0.085f * glug, Bubble(250 + 55.0f * glug), 1);
    return can.Add(0, Bubbling(0.45f, 14, 800, 1800).Fade(0.01f, 0.1f), 0.25f)
        .Add(0.42f, Chime(Note(24), 0.1f), 0.6f);
}

Wave PickupRepair(float length) {
    Wave spanner(length);
    // Seven teeth of a ratchet, 0.035 s apart. The last falls at 0.21 s, and the chimes follow at
    // 0.28 s.
    for (int tooth = 0; tooth < 7; ++tooth) spanner.Add(0.035f * tooth, Clank(1500, 0.006f), 0.9f);
    return spanner.Add(0.28f, Arpeggio(0.6f, {16, 19, 24}, 0.06f, 0.1f), 1);
}

Wave Star(float length) { return Arpeggio(length, {24, 31, 36}, 0.045f, 0.13f).Room(0.7f, 0.2f); }

Wave NewRecord(float length) {
    // The seventh note starts at 6 * 0.065 = 0.39 s, so the brass enters at 0.45 s as the next
    // step of the run. It ends at 1.25 s, which leaves 0.45 s of the recipe for the echoes.
    Wave flourish = Arpeggio(length, {12, 16, 19, 24, 28, 31, 36}, 0.065f, 0.16f);
    for (const int note : {7, 12, 16, 24}) flourish.Add(0.45f, Brass(note, 0.8f), 0.6f);
    return flourish.Room(0.9f, 0.2f);
}

// clang-format off
constexpr Recipe kRecipes[] = {
    {Sound::Button,       "button",        Button,       0.09f, -23, Bus::Hud},
    {Sound::CoinSingle,   "single coin",   CoinSingle,   0.09f, -27, Bus::Hud},
    {Sound::SummaryLine,  "summary line",  SummaryLine,  0.6f,  -21, Bus::Hud},
    {Sound::NewCar,       "new car",       NewCar,       2.3f,  -16, Bus::Hud},
    {Sound::PickupCoins,  "coin pickup",   PickupCoins,  0.7f,  -18, Bus::Hud},
    {Sound::PickupFuel,   "fuel pickup",   PickupFuel,   0.9f,  -17, Bus::Hud},
    {Sound::PickupRepair, "repair pickup", PickupRepair, 0.9f,  -18, Bus::Hud},
    {Sound::Star,         "star",          Star,         0.9f,  -19},
    {Sound::NewRecord,    "new record",    NewRecord,    1.7f,  -16},
};
// clang-format on

}  // namespace

std::span<const Recipe> ScreenRecipes() { return kRecipes; }

}  // namespace kerb::synth
