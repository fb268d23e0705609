// What any test needs to let the game run. Every test has a process of its own, and a fault fails it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core.h"

namespace kerb {

/// Plays frames of 1/60 s with nothing drawn.
void PlayFrames(int count = 1);
void Play(float seconds);
/// Plays until `count` more fixed steps have run.
void PlaySteps(int count);
/// False when `isDone` did not come true within `seconds`.
[[nodiscard]] bool PlayUntil(const std::function<bool()>& isDone, float seconds);

/// For the few tests that provoke faults: exactly this many must have happened by the test's end.
void ExpectFaults(int count);

/// An empty folder that is removed after the test; the same one at each call.
std::filesystem::path ScratchFolder();

/// A process runs the game only once. To see what survives a restart, `play` makes its own `Player` on the
/// scratch folder in a child process; then the test makes the next. Call it before anything else.
void InAnEarlierLaunch(const std::function<void()>& play);

/// Collects the game's log while it lives.
class LogRecorder {
public:
    LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;
    ~LogRecorder();

    /// How many lines contain `text`.
    int Count(std::string_view text) const;

private:
    std::vector<std::string> lines;
};

/// `EXPECT_TRUE(IsNear(car->Position(), {0, 0, 10}))`.
testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);

}  // namespace kerb
