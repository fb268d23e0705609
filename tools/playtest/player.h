#pragma once

#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "platform/input/input.h"
#include "platform/render/window.h"
#include "platform/ui/interface.h"
#include "playtest/probe.h"

namespace kerb {

/// A command that cannot be done. The game goes on.
struct PlayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct BenchFigures {
    double medianMs = 0;
    double p99Ms = 0;
    double worstMs = 0;
    double processorMs = 0;  ///< median, of all threads together: it holds on a busy machine too
    double floorMs = 0;
    int triangles = 0;  ///< of the worst frame, as are the draws
    int draws = 0;
};

/// The whole game without a window, played through the same input and loop as a person plays it.
/// Time moves only on command, in frames of 1/60 s, and nothing is drawn unless a picture is wanted.
class Player {
public:
    explicit Player(const Options& options = {});

    void Run(float seconds);
    /// False when `isDone` did not come true within `seconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& isDone, float seconds);

    void SetKey(std::string_view name, bool isDown);
    /// Holds a key for so long and lets go.
    void Hold(std::string_view name, float seconds);

    /// Whether a touch could press that button now.
    bool CanTap(std::string_view button) const;
    /// Whether a visible text contains `words`.
    bool Reads(std::string_view words) const;
    /// The button's centre, in pixels from the top left.
    Vec2 WhereIs(std::string_view button) const;
    /// A finger down for one frame and up for the next.
    void Tap(std::string_view button) { TapAt(WhereIs(button)); }
    void TapAt(Vec2 pixel);
    /// Waits for the button to appear and come to rest, then taps it.
    void TapWhenReady(std::string_view button, float patience = 20);

    /// The test driver goes there along the roads and stops. False when it has not arrived in 300 s, or when
    /// the game has taken the car on the way. In a level it also does what the target there asks, as a
    /// LevelPlayer does, and waits while the game holds the vehicle: it answers once that is done, or when
    /// the level has ended (true) or failed (false).
    bool Drive(Vec2 place, std::optional<float> yaw = std::nullopt);
    /// The test driver tours the city for so long. `watch` is called after each frame.
    void Cruise(float seconds, const std::function<void()>& watch = {});

    /// Puts the player's vehicle there, at rest.
    void Place(Vec3 position, float yaw);

    /// Happens by itself for the first picture. Until then the game's own photographs come out blank.
    void OpenWindow();
    /// Writes the current frame as a PNG file.
    void Shot(const std::string& file);
    /// Plays for so long, drawing and finishing every frame. `steer` is called before each.
    BenchFigures Bench(float seconds, const std::function<void()>& steer = {});
    /// Draws, finishes and times every frame that `play` plays through this player.
    BenchFigures Measure(const std::function<void()>& play);

private:
    struct MeasuredFrame {
        double ms;
        double processorMs;
        int triangles;
        int draws;
    };

    /// A frame takes from when the one before it is shown to when it is.
    struct Measurement {
        std::vector<MeasuredFrame> frames;
        std::chrono::steady_clock::time_point lastShown;
        std::clock_t processorAtLastShown;
    };

    bool DriveInLevel(Vec3 place, std::optional<float> yaw);
    void PlayFrame();
    /// Shows the frame that waits to be, and times it.
    void ShowMeasured();
    void Draw(const std::function<void()>& beforeDrawing = {});

    std::optional<Measurement> measured;  ///< set during Measure()

    // In this order: the game lets go of its pictures while there is still a window.
    std::unique_ptr<Window> window;
    std::optional<Game> game;
};

}  // namespace kerb
