#pragma once

#include <functional>

#include "app/options.h"

namespace kerb {

/// A launch of the game, with or without a window: while it lives, Loop::Frame() plays it. The game keeps
/// state in statics, so a process has one launch only.
class Game {
public:
    /// Takes in the options and the configuration file. It comes first, so that a mistake in them is told
    /// before a window opens. Throws std::runtime_error for such a mistake.
    static void Configure(const Options& options);

    /// Opens the saved settings and loads the first scene.
    Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    /// Quits as closing the window does.
    ~Game();
};

/// The body of a main(): hands `run` the options, and turns whatever stops it into one line and a status.
int RunProgram(int argc, const char* const* argv, const std::function<void(const Options&)>& run);

}  // namespace kerb
