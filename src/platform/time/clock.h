#pragma once

#include <cstdint>

namespace kerb {

/// The game's clocks, in seconds. They move only when the loop plays a frame.
class Time {
public:
    static constexpr float kStep = 0.02f;

    /// Game time since launch; inside a fixed step, the time of that step.
    static float Now();
    /// Game time that this frame covers; inside a fixed step, kStep.
    static float Delta();
    static float SinceSceneLoad();
    /// The same two without the time scale.
    static float RealNow();
    static float RealDelta();

    /// 0 stops steps, waits and tweens; frames, taps and web requests go on.
    static float Scale();
    static void SetScale(float scale);

    static int64_t FrameCount();
    static int64_t StepCount();
    static bool IsInStep();
    /// How far this frame lies past the last step, 0 to 1 of a step.
    static float StepFraction();

    // For the platform

    /// Game time of the frame, and real time, precise also after hours.
    static double Precise();
    static double PreciseReal();
    static void BeginFrame(double realSeconds);
    /// Enters the next fixed step if one is due.
    static bool BeginStep();
    static void EndStep();
    static void MarkSceneLoad();
};

}  // namespace kerb
