// What the game does when its window loses the focus in the middle of a drive.
#include <SDL.h>

#include "app/options.h"
#include "app/window_events.h"
#include "levelgame/state/level_core.h"
#include "platform/input/input.h"
#include "playtest/probe.h"
#include "support/level_run.h"
#include "support/shift.h"

namespace kerb {
namespace {

/// Hears the application hooks as any component would.
class PauseWitness : public Component {
public:
    std::vector<bool> heard;

private:
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

void PushKey(SDL_Scancode key, bool isDown) {
    SDL_Event event{.type = static_cast<Uint32>(isDown ? SDL_KEYDOWN : SDL_KEYUP)};
    event.key.state = isDown ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = key;
    Push(event);
}

void PushMouse(Vec2 pixel, bool isDown) {
    SDL_Event event{.type = static_cast<Uint32>(isDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP)};
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = isDown ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = static_cast<int>(pixel.x);
    event.button.y = static_cast<int>(pixel.y);
    Push(event);
}

void PushFocus(bool isGained) {
    SDL_Event event{.type = SDL_WINDOWEVENT};
    event.window.event = isGained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    Push(event);
}

/// One frame of the window's loop, without the drawing.
void PlayWindowFrame(Player& player) {
    ASSERT_TRUE(FollowWindowEvents());
    player.Run(1.0f / 60);
}

bool IsHoldingAnything() {
    return Input::Key("Up") || std::ranges::any_of(Input::Touches(), [](const Touch& touch) {
               return touch.phase != TouchPhase::Ended;
           });
}

/// Holds the throttle by key and by finger until the car goes, then takes the focus away for a while and
/// brings it back. Answers what was held before and while away, how fast the car went, and what the hooks
/// heard.
struct Away {
    float speedBefore = 0;
    bool wasHeldBefore = false;
    bool wasHeldAway = false;
    std::vector<bool> heard;
};

Away LeaveMidDrive(Player& player, std::string_view pedal) {
    Away away;
    const Ref<PauseWitness> witness = NewObject("Witness")->Add<PauseWitness>();
    EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    PushKey(SDL_SCANCODE_UP, true);
    const Vec2 pedalPixel = player.WhereIs(pedal);
    PushMouse(pedalPixel, true);
    for (int frame = 0; frame < 180; ++frame) PlayWindowFrame(player);
    away.wasHeldBefore = IsHoldingAnything();
    away.speedBefore = ReadState().car->speed;

    PushFocus(false);
    for (int frame = 0; frame < 180; ++frame) PlayWindowFrame(player);
    away.wasHeldAway = IsHoldingAnything();

    // The button and the key come up only after the focus is back, and find nothing left to let go.
    PushFocus(true);
    PushMouse(pedalPixel, false);
    PushKey(SDL_SCANCODE_UP, false);
    PlayWindowFrame(player);
    PlayWindowFrame(player);
    away.heard = witness->heard;
    return away;
}

TEST(WindowFocus, LosingItMidRideLetsGoAndPausesTheShift) {
    Player player;
    StartShift(player);
    const Away away = LeaveMidDrive(player, "Accelerate");

    EXPECT_TRUE(away.wasHeldBefore);
    EXPECT_GT(away.speedBefore, 20);
    EXPECT_FALSE(away.wasHeldAway);
    EXPECT_EQ(away.heard, (std::vector<bool>{true, false}));
    // Coming back does not drive off by itself: the pause screen waits for the player.
    EXPECT_TRUE(player.Reads("PAUSED"));
    const Vec3 parked = PlayerVehicle()->Position();
    player.Run(2);
    EXPECT_TRUE(IsNear(PlayerVehicle()->Position(), parked, 0.05f));
    player.TapWhenReady("Resume");
    player.Run(1);
    EXPECT_FALSE(player.Reads("PAUSED"));
}

TEST(WindowFocus, LosingItMidLevelLetsGoAndPausesTheLevel) {
    Player player(Options{.edition = "levels"});
    OpenLevel(player, 1);
    ASSERT_TRUE(PlayLevelUntil(player, [] { return ReadState().car->speed > 5; }));
    const Away away = LeaveMidDrive(player, "Accelerate");

    EXPECT_TRUE(away.wasHeldBefore);
    EXPECT_FALSE(away.wasHeldAway);
    EXPECT_EQ(away.heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(ReadState().level->hasFailed);
    const Vec3 parked = PlayerVehicle()->Position();
    player.Run(2);
    EXPECT_TRUE(IsNear(PlayerVehicle()->Position(), parked, 0.05f));
    EXPECT_TRUE(LevelCore::PAUSE);
    player.TapWhenReady("Resume");
    EXPECT_FALSE(LevelCore::PAUSE);
}

}  // namespace
}  // namespace kerb
