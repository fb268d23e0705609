/*
 * Keeps real time and game time apart and lets fixed steps catch up with the latter. BeginFrame()
 * moves both clocks; then BeginStep() is called until it answers false, with EndStep() after each
 * step. Between those two, Now() and Delta() answer for the step instead of the frame.
 */
#include "platform/time/clock.h"

#include <algorithm>

namespace kerb {
namespace {

constexpr double kPreciseStep = 0.02;
/// After a stall the game slows down for a moment rather than leap ahead or fall further behind.
constexpr double kLongestFrame = 5 * kPreciseStep;
// Summed frame times can end a hair short of a step that is due, and this lets it begin all the
// same.
constexpr double kRoundingSlack = 1e-7;

struct Clock {
    double real = 0;
    double realDelta = 0;
    double game = 0;
    double gameDelta = 0;
    double sceneLoadedAt = 0;
    float scale = 1;
    int64_t frames = 0;
    int64_t steps = 0;
    bool isInStep = false;

    // Multiplied from the count rather than summed, so rounding errors do not pile up.
    double StepTime() const { return static_cast<double>(steps) * kPreciseStep; }
    double Current() const { return isInStep ? StepTime() : game; }
};

Clock state;

}  // namespace

float Time::Now() { return static_cast<float>(state.Current()); }
float Time::Delta() { return state.isInStep ? kStep : static_cast<float>(state.gameDelta); }
float Time::SinceSceneLoad() {
    return static_cast<float>(std::max(0.0, state.Current() - state.sceneLoadedAt));
}
float Time::RealNow() { return static_cast<float>(state.real); }
float Time::RealDelta() { return static_cast<float>(state.realDelta); }
float Time::Scale() { return state.scale; }
// A negative scale counts as 0, so game time never runs backwards.
void Time::SetScale(float scale) { state.scale = std::max(0.0f, scale); }
int64_t Time::FrameCount() { return state.frames; }
int64_t Time::StepCount() { return state.steps; }
bool Time::IsInStep() { return state.isInStep; }
double Time::Precise() { return state.game; }
double Time::PreciseReal() { return state.real; }

// A step begun on the rounding slack can lie just past the frame, and the clamp keeps that from
// giving a negative fraction.
float Time::StepFraction() {
    return static_cast<float>(std::clamp((state.game - state.StepTime()) / kPreciseStep, 0.0, 1.0));
}

void Time::BeginFrame(double realSeconds) {
    ++state.frames;
    state.realDelta = realSeconds;
    state.real += realSeconds;
    // The limit applies after scaling. A stall of 2 seconds moves real time by 2 but game time by
    // 0.1, about five steps.
    state.gameDelta = std::min(realSeconds * state.scale, kLongestFrame);
    state.game += state.gameDelta;
}

bool Time::BeginStep() {
    if (state.StepTime() + kPreciseStep > state.game + kRoundingSlack) return false;
    ++state.steps;
    state.isInStep = true;
    return true;
}

void Time::EndStep() { state.isInStep = false; }

void Time::MarkSceneLoad() { state.sceneLoadedAt = state.game; }

}  // namespace kerb
