/*
 * Takes random turns until a stretch of real time is over: one action, up to 0.8 s of play, then a
 * check of the game's numbers. Keys, fingers and tilt stay as an action left them, so later turns
 * run with them still held, until LetGo drops them all.
 */
#include "playtest/wild_player.h"

#include "platform/render/screen.h"
#include "platform/time/clock.h"
#include "platform/time/loop.h"
#include "playtest/player.h"

namespace kerb {
namespace {

struct KeyHabit {
    const char* name;
    float shareOfTimeDown;
};

constexpr KeyHabit kKeys[] = {{"Up", 0.7f},        {"Down", 0.12f},      {"Left", 0.2f},    {"Right", 0.2f},
                              {"Space", 0.08f},    {"Left Shift", 0.2f}, {"Escape", 0.03f}, {"PageUp", 0.03f},
                              {"PageDown", 0.03f}, {"R", 0.02f}};

constexpr std::array<Vec2, 5> kSizes{{{1280, 720}, {1024, 768}, {2560, 1080}, {640, 360}, {720, 1280}}};

// Finger 0 touches as 10 and finger 1 as 11, so that an up matches its down.
constexpr int kFirstFinger = 10;

void Resize(Vec2 size) { Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y)); }

Vec2 ScreenSize() { return {Screen::Width(), Screen::Height()}; }

void RequireFiniteState() {
    const GameState state = ReadState();
    // One sum tests them all: a NaN or an infinity in any term carries through, and opposite
    // infinities give NaN. Absent values count as 0.
    float sum = state.wallet.value_or(0) + state.fuel.value_or(0) + state.condition.value_or(0);
    if (state.car) sum += Length(state.car->position) + state.car->yaw + state.car->speed;
    if (!std::isfinite(sum)) throw PlayError("the game holds a number that is not finite");
}

}  // namespace

void WildPlayer::Play(float seconds) {
    const Vec2 size = ScreenSize();
    for (const double end = Time::PreciseReal() + seconds; Time::PreciseReal() < end;) {
        DoSomething();
        player.Run(dice.Range(0, 0.8f));
        RequireFiniteState();
    }
    LetGo();
    Resize(size);
    Loop::Frame();
}

void WildPlayer::DoSomething() {
    // The bounds below are cumulative: 40 to 54 moves a finger, 15 draws in 100, and only 93
    // starts a drive.
    const int whim = dice.Int(0, 99);
    if (whim < 40) {
        TapOnceOrTwice();
    } else if (whim < 55) {
        MoveAFinger();
    } else if (whim < 93) {
        LeanOnKeys();
    } else if (whim < 94) {
        HaveAGrownUpDrive();
    } else if (whim < 96) {
        InputFeed::SetTilt(dice.InsideUnitSphere());
    } else if (whim < 98) {
        Resize(dice.Pick(kSizes));
    } else {
        Loop::SetPaused(true);
        Loop::SetPaused(false);
    }
}

Vec2 WildPlayer::SomePlace() {
    const ScreenContents contents = Interface::Describe();
    // Even with buttons on screen, one time in five it is a random place.
    if (contents.buttons.empty() || dice.Int(0, 4) == 0)
        return ScreenSize() * Vec2{dice.Range(0, 1), dice.Range(0, 1)};
    return dice.Pick(contents.buttons).area.Center();
}

void WildPlayer::TapOnceOrTwice() {
    const Vec2 place = SomePlace();
    for (int taps = dice.Int(1, 2); taps > 0; --taps) player.TapAt(place);
}

void WildPlayer::MoveAFinger() {
    const int index = dice.Int(0, 1);
    std::optional<Vec2>& finger = fingers[static_cast<size_t>(index)];
    // An empty slot means that the finger is up. One that is down moves one time in three and
    // otherwise lifts from where it last was.
    if (!finger) {
        InputFeed::TouchDown(kFirstFinger + index, finger.emplace(SomePlace()));
    } else if (dice.Int(0, 2) == 0) {
        InputFeed::TouchMove(kFirstFinger + index, finger.emplace(SomePlace()));
    } else {
        InputFeed::TouchUp(kFirstFinger + index, *std::exchange(finger, std::nullopt));
    }
}

void WildPlayer::LeanOnKeys() {
    // Each key is drawn anew and by itself, so Left and Right are down together in about 4 calls
    // of 100.
    for (const KeyHabit& key : kKeys) player.SetKey(key.name, dice.Range(0, 1) < key.shareOfTimeDown);
}

void WildPlayer::HaveAGrownUpDrive() {
    const std::optional<Vec3> target = ReadState().target;
    if (!target || !PlayerHasControl()) return;
    LetGo();
    player.Drive({target->x, target->z});
}

void WildPlayer::LetGo() {
    for (const KeyHabit& key : kKeys) player.SetKey(key.name, false);
    for (int id = kFirstFinger; std::optional<Vec2> & finger : fingers) {
        if (finger) InputFeed::TouchUp(id, *std::exchange(finger, std::nullopt));
        // Counts empty slots too, or finger 1 would be lifted as 10 when finger 0 is already up.
        ++id;
    }
    InputFeed::SetTilt(kZero);
}

}  // namespace kerb
