#pragma once

#include <optional>

namespace kerb {

/// What has happened to the window itself.
struct WindowNews {
    bool wasClosed = false;
    std::optional<bool> isAway;  ///< set when the window has lost or regained the focus
};

/// Hands the window's keys, mouse, fingers and tilt to InputFeed. Call it before each frame.
WindowNews PumpEvents();

}  // namespace kerb
