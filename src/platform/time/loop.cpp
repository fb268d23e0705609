/*
 * Fixes the order of work within a frame and at shutdown. Time moves first, and fixed steps catch
 * up before the frame hooks run. Waits, tweens and animators come between the frame hooks and the
 * late ones, so the late hooks find them already advanced. Clearing away, loading and saving
 * follow the drawing.
 */
#include "platform/time/loop.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/net/analytics.h"
#include "platform/physics/physics.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scenes.h"
#include "platform/store/store.h"
#include "platform/time/clock.h"
#include "platform/time/sequence.h"
#include "platform/time/timer.h"
#include "platform/time/tween.h"
#include "platform/ui/interface.h"

namespace kerb {
namespace {

void TakeInput() {
    InputFeed::BeginFrame();
    Interface::BeginFrame();
}

void RunFixedSteps() {
    while (Time::BeginStep()) {
        Lifecycle::RunHook(kHookStep);
        Physics::Step();
        // Still inside the step, so a sequence resumed here reads the step's time, with physics
        // already moved on.
        ResumeSequencesAfterStep();
        Time::EndStep();
    }
}

void RunWaitsAndTweens() {
    RunTimers();
    ResumeSequencesInFrame();
    AdvanceTweens();
}

void Present(const std::function<void()>& draw) {
    Lifecycle::RunHook(kHookDraw);
    if (draw) draw();
}

void Save() {
    Store::Commit();
    Analytics::Flush();
}

void EndFrame() {
    Lifecycle::DestroyDoomed();
    Scenes::FinishLoads();
    // Comes last, so that settings changed during destruction or loading are saved in this frame
    // too.
    Save();
}

}  // namespace

void Loop::Frame(double realSeconds, const std::function<void()>& draw) {
    Time::BeginFrame(realSeconds);
    Lifecycle::RunStarts();
    TakeInput();
    RunFixedSteps();
    Lifecycle::RunHook(kHookFrame);
    RunWaitsAndTweens();
    Animator::AdvanceAll();
    Lifecycle::RunHook(kHookLateFrame);
    // Takes the real time, which is neither scaled nor cut short after a stall.
    Audio::Update(realSeconds);
    Present(draw);
    EndFrame();
}

void Loop::SetPaused(bool paused) {
    Lifecycle::Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Loop::Shutdown() {
    Lifecycle::Broadcast([](Component& component) { component.OnApplicationQuit(); });
    Lifecycle::DoomScenes(true);
    Lifecycle::DestroyDoomed();
    ResumeSequencesInFrame();  // Their owners are gone, so this only frees them.
    Save();
    // Saves once more, this time waiting for a lock if the save above found the file busy.
    Store::Close();
    Audio::Close();
}

}  // namespace kerb
