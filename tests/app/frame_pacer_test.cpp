#include "app/frame_pacer.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/render/screen.h"

namespace kerb {
namespace {

using std::chrono::milliseconds;

struct Rates {
    int target;
    int vsync;
    int refresh;
};

/// Whether a frame that takes so long, at these rates, is behind. The rates are low so that a thread that
/// wakes a little late cannot change the answer.
bool IsBehindAfter(Rates rates, milliseconds frame) {
    Screen::SetTargetFrameRate(rates.target);
    Screen::SetVsyncCount(rates.vsync);
    Screen::SetRefreshRate(rates.refresh);
    FramePacer pacer;
    pacer.NextFrame();
    std::this_thread::sleep_for(frame);
    pacer.NextFrame();
    const bool isBehind = pacer.IsBehind();
    Screen::SetTargetFrameRate(60);
    Screen::SetVsyncCount(1);
    Screen::SetRefreshRate(60);
    return isBehind;
}

TEST(FramePacer, AFrameIsBehindOnlyWhenItTakesLongerThanTheTargetRateAndTheDisplayAllow) {
    EXPECT_FALSE(IsBehindAfter({.target = 10, .vsync = 0, .refresh = 60}, milliseconds(0)));
    EXPECT_TRUE(IsBehindAfter({.target = 10, .vsync = 0, .refresh = 60}, milliseconds(160)));
    // Waiting for a display of 4 Hz is not falling behind.
    EXPECT_FALSE(IsBehindAfter({.target = 10, .vsync = 1, .refresh = 4}, milliseconds(160)));
    EXPECT_TRUE(IsBehindAfter({.target = 0, .vsync = 0, .refresh = 60}, milliseconds(5)));
}

}  // namespace
}  // namespace kerb
