#include "app/heap_keeper.h"

#include <malloc.h>

#include <cmath>
#include <utility>

#include "platform/scene/scenes.h"

namespace kerb {

void HeapKeeper::Follow(double seconds) {
    if (std::string active = Scenes::ActiveName(); active != scene) {
        scene = std::move(active);
        secondsInScene = 0;
    }
    const double before = std::exchange(secondsInScene, secondsInScene + seconds);
    if (IsDue(before)) malloc_trim(0);
}

bool HeapKeeper::IsDue(double before) const {
    const auto passes = [&](double time) { return before < time && secondsInScene >= time; };
    for (const double time : kSettledTimes) {
        if (passes(time)) return true;
    }
    const double lastSettled = kSettledTimes[std::size(kSettledTimes) - 1];
    if (secondsInScene < lastSettled) return false;
    return std::floor((before - lastSettled) / kPeriod) <
           std::floor((secondsInScene - lastSettled) / kPeriod);
}

}  // namespace kerb
