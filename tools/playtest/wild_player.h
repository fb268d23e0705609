#pragma once

#include <array>
#include <optional>

#include "platform/math/random.h"

namespace kerb {

class Player;

/// Plays as a small child would: taps whatever is on screen, twice and with two fingers, leans on the keys,
/// resizes the window and leaves it. It has dice of its own, so that the game's are not disturbed.
class WildPlayer {
public:
    WildPlayer(Player& played, uint64_t seed) : player(played), dice(seed) {}

    /// Throws a PlayError as soon as the vehicle or the career holds a number that is not finite. In the end
    /// it has let go of everything, and the window has its old size.
    void Play(float seconds);

private:
    /// Mostly on a button.
    Vec2 SomePlace();
    void DoSomething();
    void TapOnceOrTwice();
    void MoveAFinger();
    void LeanOnKeys();
    /// Or it would never get as far as a client, and what follows.
    void HaveAGrownUpDrive();
    void LetGo();

    Player& player;
    Dice dice;
    std::array<std::optional<Vec2>, 2> fingers;
};

}  // namespace kerb
