#include "app/heap_keeper.h"

#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/scene/scenes.h"

namespace kerb {
namespace {

/// Zero where the system does not tell.
size_t OwnResidentBytes() {
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (!file) return 0;
    unsigned long size = 0;
    unsigned long pages = 0;
    const bool isRead = std::fscanf(file, "%lu %lu", &size, &pages) == 2;
    std::fclose(file);
    return isRead ? pages * static_cast<size_t>(sysconf(_SC_PAGESIZE)) : 0;
}

}  // namespace

HeapKeeper::HeapKeeper() : HeapKeeper({.residentBytes = OwnResidentBytes, .trim = [] { malloc_trim(0); }}) {}

HeapKeeper::HeapKeeper(System own) : system(std::move(own)) {}

void HeapKeeper::Follow(double seconds) {
    if (std::string active = Scenes::ActiveName(); active != scene) {
        scene = std::move(active);
        secondsInScene = 0;
    }
    const double before = std::exchange(secondsInScene, secondsInScene + seconds);
    if (IsDue(before) || HasGrown(before)) Trim();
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

bool HeapKeeper::HasGrown(double before) {
    if (std::floor(before / kLookPeriod) == std::floor(secondsInScene / kLookPeriod)) return false;
    const size_t resident = system.residentBytes();
    // What stays after a trim is in use: growth is counted from there, as the first look finds it.
    if (residentAfterTrim == 0 || resident < residentAfterTrim) residentAfterTrim = resident;
    return resident > residentAfterTrim + kMostGrowth;
}

void HeapKeeper::Trim() {
    system.trim();
    residentAfterTrim = system.residentBytes();
}

}  // namespace kerb
