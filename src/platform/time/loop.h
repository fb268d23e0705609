#pragma once

#include <functional>

namespace kerb {

/// Plays the game one frame at a time. Whoever calls it owns the pace: the window, the headless player, a
/// test.
class Loop {
public:
    static constexpr double kFrame = 1.0 / 60;

    /// Plays one frame that covers `realSeconds`. `draw`, if given, is called when the frame is ready to be
    /// seen.
    static void Frame(double realSeconds = kFrame, const std::function<void()>& draw = {});

    /// Raises the application hooks on every active component.
    static void SetPaused(bool paused);
    /// Raises OnApplicationQuit(), saves, and destroys every object.
    static void Shutdown();
};

}  // namespace kerb
