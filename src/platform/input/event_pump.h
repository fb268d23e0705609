#pragma once

#include <optional>

namespace kerb {

/// What has happened to the window itself.
struct WindowNews {
    bool wasClosed = false;
    std::optional<bool> isMinimized;  ///< set when that has changed
};

/// Hands the window's keys, mouse, fingers and tilt to InputFeed. Call it before each frame.
WindowNews PumpEvents();

}  // namespace kerb
