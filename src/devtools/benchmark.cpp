/*
 * Records an object's path step by step, replays it, and measures the frame rate meanwhile.
 * StartBenchmark clears the figures and starts the pilot's replay; from then on each step samples
 * the latest rate until the pilot stops. That rate is renewed by a coroutine from sums that
 * OnFrame gathers in real time.
 */
#include "devtools/benchmark.h"

#include "devtools/overlay.h"
#include "platform/device/log.h"
#include "platform/time/clock.h"
#include "platform/ui/gui.h"

namespace kerb {

void AutoPilot::OnStart() {
    if (record) StartRecording();
}

void AutoPilot::StartRecording() {
    position.clear();
    rotation.clear();
    id = 0;
    record = true;
    play = false;
}

void AutoPilot::RecordPosition(Vec3 at, Quat facing) {
    if (id >= count) return;
    if (id == count - 1) LogWarning("Recorded max");
    // Cutting both lists to `id` keeps them equally long and drops leftovers of an older path.
    position.resize(id);
    rotation.resize(id);
    position.push_back(at);
    rotation.push_back(facing);
    ++id;
}

void AutoPilot::StartAutoPlay() {
    if (position.empty()) return;
    id = 0;
    target->SetPose(position[0], rotation[0]);
    play = true;
}

void AutoPilot::OnStep() {
    if (record) return RecordPosition(target->Position(), target->Rotation());
    if (!play) return;
    // On the last pose `id` stays put and only `play` ends, so the index remains valid.
    play = id + 1 < std::ssize(position);
    if (play) ++id;
    target->SetPose(position[id], rotation[id]);
}

Sequence HUDFPS::Measure() {
    for (;;) {
        accum = 0;
        frames = 0;
        co_await RealSeconds(frequency);
        if (frames == 0) continue;
        // This is the mean of the frames' own rates: frames of 10 and 40 ms give 62.5, not 40.
        ffps = accum / static_cast<float>(frames);
        sFPS = fmt::format("{:.{}f}", ffps, std::clamp(nbDecimal, 0, 10));
        color = ffps >= 30 ? Color{0, 1, 0, 1} : ffps > 10 ? Color{1, 0, 0, 1} : kDebugYellow;
    }
}

void HUDFPS::OnFrame() {
    if (Time::RealDelta() <= 0) return;
    accum += 1 / Time::RealDelta();
    ++frames;
}

void HUDFPS::OnDraw() {
    Gui gui(kDebugDepth - 1);  // In front of the overlay, whose button switches it.
    gui.color = updateColor ? color : kWhite;
    gui.Plate(startRect, {.fill = kBlack.WithAlpha(0.7f), .radius = 4, .border = 1});
    gui.Label({startRect.x + 15, startRect.y, startRect.width, startRect.height / 4}, sFPS + " FPS",
              {.size = 12, .font = Font::SemiBold, .align = Align::Left});
}

void HUDFPS::StartBenchmark() {
    frameCritical = frameBenchmark = frameBenchmarkMax = 0;
    frameBenchmarkMin = 1600;
    frameDrop = -1;  // The first step has no mean yet, and counts as a drop.
    if (pilot) pilot->StartAutoPlay();
}

void HUDFPS::OnStep() {
    if (!pilot || !pilot->play) return;
    frameBenchmark += ffps;
    frameBenchmarkMax = std::max(frameBenchmarkMax, ffps);
    if (ffps > 1) frameBenchmarkMin = std::min(frameBenchmarkMin, ffps);
    // With a sum of 210 at id 4 the mean is 52.5, so a rate below 39.4 is a drop.
    if (pilot->id == 0 || ffps < 0.75f * frameBenchmark / pilot->GetFrameId()) ++frameDrop;
    if (ffps <= 15.5f) ++frameCritical;
}

}  // namespace kerb
