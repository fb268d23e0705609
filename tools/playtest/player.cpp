/*
 * Plays the game on command: it feeds in keys and touches, advances the loop frame by frame and
 * reads the result from the interface's description or the probe. Time moves here only through
 * PlayFrame, which simply runs the loop unless a measurement is on, when it also draws the frame
 * and has the one before it shown and timed. Drives let a driver object set the controls before
 * each frame. A request that cannot be met throws PlayError, while a drive that merely fails
 * returns false.
 */
#include "playtest/player.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>
#include <utility>

#include "career/vehicle/camera_manager.h"
#include "levelgame/state/level_core.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/time/loop.h"
#include "playtest/level_player.h"
#include "playtest/test_driver.h"

namespace kerb {
namespace {

/// No script uses a finger with this number.
constexpr int kTappingFinger = 99;
// Counts comparisons between neighbouring frames, so a button must be seen in seven frames running
// before it is tapped.
constexpr int kFramesAtRest = 6;
constexpr float kPatience = 300;  ///< seconds for a drive
// Length of route left, not straight distance, within which a drive still counts as done when
// control is lost.
constexpr float kCloseEnough = 9;

int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / Loop::kFrame)); }

std::optional<Vec2> FindButton(std::string_view name) {
    for (const ScreenContents::NamedArea& button : Interface::Describe().buttons) {
        if (button.name == name) return button.area.Center();
    }
    return std::nullopt;
}

template <class Frame, class Figure>
Figure Percentile(std::vector<Frame> frames, Figure Frame::*figure, double share) {
    // Sorts its own copy, so the caller's frames keep their order. The index is cut down to a
    // whole number: of 10 frames, share 0.5 gives 4.5 and picks index 4, the fifth smallest, and
    // share 1 picks the largest. There must be at least one frame, as the size less one would wrap
    // round.
    std::ranges::sort(frames, {}, figure);
    return frames[static_cast<size_t>(share * static_cast<double>(frames.size() - 1))].*figure;
}

}  // namespace

Player::Player(const Options& options) {
    Game::Configure(options);
    game.emplace();
}

void Player::Run(float seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) PlayFrame();
}

bool Player::RunUntil(const std::function<bool()>& isDone, float seconds) {
    // The condition is tested before the first frame and again after the last, so with 0 seconds
    // it is still asked once and no frame is played.
    for (int frames = FramesIn(seconds); !isDone(); --frames) {
        if (frames <= 0) return false;
        PlayFrame();
    }
    return true;
}

void Player::SetKey(std::string_view name, bool isDown) {
    if (!InputFeed::SetKey(name, isDown)) throw PlayError(fmt::format("there is no key \"{}\"", name));
}

void Player::Hold(std::string_view name, float seconds) {
    SetKey(name, true);
    Run(seconds);
    SetKey(name, false);
}

bool Player::CanTap(std::string_view button) const { return FindButton(button).has_value(); }

bool Player::Reads(std::string_view words) const {
    return std::ranges::any_of(Interface::Describe().texts, [words](const std::string& text) {
        return text.find(words) != std::string::npos;
    });
}

Vec2 Player::WhereIs(std::string_view button) const {
    const std::optional<Vec2> centre = FindButton(button);
    if (!centre) throw PlayError(fmt::format("no button \"{}\" can be reached", button));
    return *centre;
}

void Player::TapAt(Vec2 pixel) {
    InputFeed::TouchDown(kTappingFinger, pixel);
    PlayFrame();
    InputFeed::TouchUp(kTappingFinger, pixel);
    PlayFrame();
}

void Player::TapWhenReady(std::string_view button, float patience) {
    std::optional<Vec2> last;
    int framesAtRest = 0;
    const auto isAtRest = [&] {
        const std::optional<Vec2> now = FindButton(button);
        // A step of half a pixel or more, or a frame without the button, starts the count again,
        // so a button still sliding in is not tapped.
        framesAtRest = now && last && Distance(*now, *last) < 0.5f ? framesAtRest + 1 : 0;
        last = now;
        return framesAtRest >= kFramesAtRest;
    };
    if (!RunUntil(isAtRest, patience)) throw PlayError(fmt::format("the button \"{}\" never came", button));
    Tap(button);
}

bool Player::Drive(Vec2 place, std::optional<float> yaw) {
    const Ref<Object> vehicle = PlayerVehicle();
    if (!vehicle) throw PlayError("the player has no vehicle now");
    // The y of a map place becomes the world's z; height is given as 0.
    if (LevelCore::INSTANCE) return DriveInLevel({place.x, 0, place.y}, yaw);
    TestDriver driver(vehicle, {place.x, 0, place.y}, yaw);
    for (int frames = FramesIn(kPatience); frames > 0; --frames) {
        // A spot takes the car as soon as it stands in it.
        if (!PlayerHasControl()) return vehicle && driver.Remaining() < kCloseEnough;
        if (driver.HasArrived()) return true;
        driver.Steer();
        PlayFrame();
    }
    return false;
}

bool Player::DriveInLevel(Vec3 place, std::optional<float> yaw) {
    const LevelCore& level = *LevelCore::INSTANCE;
    // A screen that is already up gives false whatever levelEnd says, unlike one that appears
    // during the drive.
    if (LevelCore::IsScreenDisplay()) return false;
    // PAUSE alone does not refuse the drive; the body must be kinematic as well.
    if (LevelCore::PAUSE && level.player->Get<Rigidbody>()->IsKinematic())
        throw PlayError("the level is paused");
    LevelPlayer person(*this, place, yaw);
    for (int frames = FramesIn(kPatience); frames > 0; --frames) {
        // Asked before HasDone, so once a screen is up levelEnd alone decides the answer.
        if (LevelCore::IsScreenDisplay()) return level.levelEnd;
        if (person.HasDone()) return true;
        person.Act();
        PlayFrame();
    }
    return false;
}

void Player::Cruise(float seconds, const std::function<void()>& watch) {
    TestCruise cruise;
    for (int frames = FramesIn(seconds); frames > 0; --frames) {
        cruise.Steer();
        PlayFrame();
        if (watch) watch();
    }
}

void Player::Place(Vec3 position, float yaw) {
    const Ref<Object> vehicle = PlayerVehicle();
    if (!vehicle) throw PlayError("the player has no vehicle now");
    vehicle->SetPose(position, Euler(0, yaw, 0));
    // Stopped after the move, so that the vehicle does not carry its earlier motion on from the
    // new place.
    if (const Ref<Rigidbody> body = vehicle->Get<Rigidbody>()) body->Stop();
    if (Ridu2017CameraMenager::INSTANCE) Ridu2017CameraMenager::RespawnUpdate();
}

void Player::OpenWindow() {
    if (window) return;
    window = std::make_unique<Window>(
        WindowOptions{.width = Screen::Width(), .height = Screen::Height(), .isOffscreen = true});
}

void Player::Draw(const std::function<void()>& beforeDrawing) {
    OpenWindow();
    Renderer::DrawFrame(Interface::Draw, beforeDrawing);
}

void Player::Shot(const std::string& file) {
    Draw();
    if (!SavePng(Renderer::Capture(), file)) throw PlayError(fmt::format("cannot write \"{}\"", file));
}

BenchFigures Player::Bench(float seconds, const std::function<void()>& steer) {
    if (FramesIn(seconds) < 1) throw PlayError("that is less than a frame");
    OpenWindow();
    // Done before Measure starts its clocks, which keeps the warming up out of the figures.
    Renderer::WarmUp(Interface::Draw);
    return Measure([&] {
        for (int frames = FramesIn(seconds); frames > 0; --frames) {
            if (steer) steer();
            PlayFrame();
        }
    });
}

BenchFigures Player::Measure(const std::function<void()>& play) {
    OpenWindow();
    const double floorMs = Renderer::MeasureFloorMs();
    // From here on PlayFrame draws and times. The clocks start now, so the first frame is charged
    // from this moment, with the floor already measured.
    measured = Measurement{
        .frames = {}, .lastShown = std::chrono::steady_clock::now(), .processorAtLastShown = std::clock()};
    play();
    // Each frame is shown during the one after it, so the last is still waiting when play returns
    // and would be missing from the figures.
    ShowMeasured();
    // Emptying `measured` also puts PlayFrame back to running the loop without drawing.
    const std::vector<MeasuredFrame> frames = std::exchange(measured, std::nullopt)->frames;
    if (frames.empty()) throw PlayError("no frame was played");
    // Each figure is ranked by itself, so the longest time, the most triangles and the most draws
    // may come from different frames.
    return {.medianMs = Percentile(frames, &MeasuredFrame::ms, 0.5),
            .p99Ms = Percentile(frames, &MeasuredFrame::ms, 0.99),
            .worstMs = Percentile(frames, &MeasuredFrame::ms, 1),
            .processorMs = Percentile(frames, &MeasuredFrame::processorMs, 0.5),
            .floorMs = floorMs,
            .triangles = Percentile(frames, &MeasuredFrame::triangles, 1),
            .draws = Percentile(frames, &MeasuredFrame::draws, 1)};
}

void Player::PlayFrame() {
    if (!measured) return Loop::Frame();
    // As in a window that the driver holds up, each frame is shown after the next one's update.
    Loop::Frame(Loop::kFrame, [this] {
        // ShowMeasured is handed on as the step before drawing. Over three frames the first call
        // finds nothing waiting, the second shows frame 1, the third shows frame 2, and Measure's
        // own call shows frame 3.
        Draw([this] { ShowMeasured(); });
        window->PresentLater();
    });
}

void Player::ShowMeasured() {
    if (!window->IsWaiting()) return;
    window->PresentWaiting();
    const auto shown = std::chrono::steady_clock::now();
    const std::clock_t processor = std::clock();
    const std::chrono::duration<double, std::milli> taken = shown - measured->lastShown;
    // Must be read before another frame is drawn, or the cost would belong to that one.
    const FrameCost cost = Renderer::LastFrameCost();
    // Clock ticks become milliseconds: at 1,000,000 ticks a second, 8,000 ticks are 8 ms.
    measured->frames.push_back(
        {taken.count(),
         1000.0 * static_cast<double>(processor - measured->processorAtLastShown) / CLOCKS_PER_SEC,
         cost.triangles, cost.draws});
    // Both marks move on together, so wall time and processor time cover the same stretch.
    measured->lastShown = shown;
    measured->processorAtLastShown = processor;
}

}  // namespace kerb
