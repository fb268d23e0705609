#include "app/frame_pacer.h"

#include <thread>
#include <utility>

#include "platform/render/screen.h"

namespace kerb {

double FramePacer::NextFrame() {
    const int rate = Screen::TargetFrameRate();
    const double period = rate > 0 ? 1.0 / rate : 0;
    SleepOut(Seconds(period));

    const Clock::time_point now = Clock::now();
    unplayed += Seconds(now - std::exchange(lastFrame, now)).count();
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
