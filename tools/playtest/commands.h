#pragma once

#include <string>

namespace kerb {

class Player;

/// Carries out one line of the headless player's language (docs/playtest.md) and answers one line of JSON.
std::string RunCommand(Player& player, const std::string& line);

}  // namespace kerb
