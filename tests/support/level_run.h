// Plays the level game's levels with the player's own controls.
#pragma once

#include "playtest/player.h"
#include "support/play.h"

namespace kerb {

/// Loads a level as its button in the menu does, whether or not it has been unlocked.
void OpenLevel(Player& player, int level);
/// Drives from marker to marker and does what the mission asks, until `isDone`, the level's end or its
/// failure. Answers whether `isDone` came true.
bool PlayLevelUntil(Player& player, const std::function<bool()>& isDone);
/// The same to the end. False if the level was failed, or took more than ten minutes.
[[nodiscard]] bool WinLevel(Player& player);

}  // namespace kerb
