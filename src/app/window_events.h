#pragma once

namespace kerb {

/// Takes in what happened to the window since the last frame. Its keys, mouse and fingers go to the game;
/// when it loses the focus all of them are let go, and a lost or regained focus raises the application's
/// pause hooks, so that a ride stops while the player is away. False once the window has been closed.
bool FollowWindowEvents();

/// What the game does when its window loses the focus (`isAway`) or regains it: lets go of every key and
/// finger on losing it, and raises the application's pause hooks either way.
void FollowFocus(bool isAway);

}  // namespace kerb
