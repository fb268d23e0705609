#include "app/heap_keeper.h"

#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/render/renderer.h"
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

HeapKeeper::HeapKeeper()
    : HeapKeeper({.residentBytes = OwnResidentBytes,
                  .bytesInUse = [] { return mallinfo2().uordblks; },
                  .trim =
                      [] {
                          malloc_trim(0);
                          Renderer::LetGoOfCompiler();
                      }}) {}

HeapKeeper::HeapKeeper(System own) : system(std::move(own)) {}

void HeapKeeper::Follow(double seconds) {
    if (std::string active = Scenes::ActiveName(); active != scene) {
        scene = std::move(active);
        secondsInScene = 0;
    }
    const double before = std::exchange(secondsInScene, secondsInScene + seconds);
    if (IsDue(before) || HasFreedMuch(before)) Trim();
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

// Pages freed since the last trim stay resident, and so do those that the heap grew by and gave back. The
// first look after a trim sets the mark, once the frames have taken back what they reuse.
bool HeapKeeper::HasFreedMuch(double before) {
    if (std::floor(before / kLookPeriod) == std::floor(secondsInScene / kLookPeriod)) return false;
    const size_t slack = Slack();
    if (!slackAfterTrim) slackAfterTrim = slack;
    return slack > *slackAfterTrim + kMostFreed;
}

size_t HeapKeeper::Slack() const {
    const size_t resident = system.residentBytes();
    const size_t inUse = system.bytesInUse();
    return resident > inUse ? resident - inUse : 0;
}

void HeapKeeper::Trim() {
    system.trim();
    slackAfterTrim.reset();
}

}  // namespace kerb
