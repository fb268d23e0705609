#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "platform/render/screen.h"

namespace kerb {
namespace {

constexpr double kBehind = 1.05;  ///< a frame this much longer than it should be is late

/// With vertical sync a frame takes at least as long as the display's refresh.
double ShortestRefresh() {
    return Screen::VsyncCount() > 0 ? Screen::VsyncCount() / static_cast<double>(Screen::RefreshRate()) : 0;
}

}  // namespace

double FramePacer::NextFrame() {
    const int rate = Screen::TargetFrameRate();
    const double period = rate > 0 ? 1.0 / rate : 0;
    SleepOut(Seconds(period));

    const Clock::time_point now = Clock::now();
    const double taken = Seconds(now - std::exchange(lastFrame, now)).count();
    unplayed += taken;
    isBehind = taken > std::max(period, ShortestRefresh()) * kBehind;
    // Frames are shown evenly however unevenly the thread wakes, so they should cover even spans too.
    const double covered = std::abs(unplayed - period) < period / 2 ? period : std::max(unplayed, 0.0);
    unplayed -= covered;
    return covered;
}

void FramePacer::SleepOut(Seconds period) {
    // A little short, so that on a display of the same rate its refresh sets the pace and no sleep fights it.
    due = std::max(due + std::chrono::duration_cast<Clock::duration>(period * 0.998), Clock::now());
    std::this_thread::sleep_until(due);
}

}  // namespace kerb
