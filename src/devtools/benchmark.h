#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/object.h"
#include "platform/time/sequence.h"

namespace kerb {

/// Records an object's pose in every step, or plays such a path back.
class AutoPilot : public Component {
public:
    int count = 10000;  ///< the most steps that a recording holds
    std::vector<Vec3> position;
    std::vector<Quat> rotation;
    int id = 0;
    Ref<Object> target;
    bool record = false;  ///< takes precedence over `play`
    bool play = false;

    /// Drops the stored path and begins a new one.
    void StartRecording();
    void RecordPosition(Vec3 at, Quat facing);
    /// Does nothing without a path.
    void StartAutoPlay();
    float GetFrameId() const { return static_cast<float>(id); }
    int GetCount() const { return count; }

private:
    void OnStart() override;
    void OnStep() override;
};

/// A small window with the frame rate. While its pilot replays, it also gathers that run's figures.
class HUDFPS : public Component {
public:
    Rect startRect{200, 300, 75, 50};
    bool updateColor = true;
    float frequency = 0.5f;  ///< seconds over which the rate is averaged
    int nbDecimal = 1;
    Color color = kWhite;
    std::string sFPS;
    Ref<AutoPilot> pilot;  ///< optional
    float ffps = 0;        ///< the last rate measured

    // Of a replay, sampled in each step.
    float frameBenchmark = 0;  ///< the sum of the rates
    float frameBenchmarkMax = 0;
    float frameBenchmarkMin = 1600;
    float frameDrop = 0;      ///< steps well below the mean so far
    float frameCritical = 0;  ///< steps at an unplayable rate

    void StartBenchmark();

private:
    void OnEnable() override { Measure(); }
    void OnFrame() override;
    void OnStep() override;
    void OnDraw() override;
    Sequence Measure();

    float accum = 0;
    int frames = 0;
};

}  // namespace kerb
