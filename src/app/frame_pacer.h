#pragma once

#include <chrono>

namespace kerb {

/// Holds the loop to the target frame rate, since some of the game's motion counts frames, and measures them.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and answers the seconds that it is to cover.
    double NextFrame();
    /// Whether the last frame came later than the target rate, or the display's, asks for: the game cannot
    /// keep up with it, and a frame may be shown only after the next one's update.
    bool IsBehind() const { return isBehind; }

private:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    void SleepOut(Seconds period);

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = Clock::now();
    double unplayed = 0;  ///< seconds that have passed and that no frame has covered yet
    bool isBehind = false;
};

}  // namespace kerb
