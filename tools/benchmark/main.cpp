// Plays a taxi shift from launch on and prints what it costs in time and memory. Nothing is saved.
#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "career/state/car_settings.h"
#include "platform/render/renderer.h"
#include "platform/time/loop.h"
#include "playtest/test_driver.h"
#include "support/shift.h"
#include "world/rain.h"

namespace kerb {
namespace {

constexpr float kStretch = 10;  ///< seconds of each kind of ride
constexpr float kUndrawnRide = 20;
constexpr int kSoakMinutes = 60;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The second field of statm is the resident size in pages. The product is formed before the shift,
// so 25600 pages of 4096 bytes give 100 MB. If the file cannot be read, the result is 0.
long ResidentMb() {
    long size = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE) >> 20;
}

// Linux gives this figure in kilobytes, hence a shift by 10 and not by 20. It is a high-water mark
// and does not fall when memory is freed.
long PeakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss >> 10;
}

// The column widths must match those of the heading in MeasureFrames. Memory is read when the row
// is printed, after the measurement, and the flush shows a finished row at once even when the
// output goes to a pipe.
void PrintRow(std::string_view name, const BenchFigures& row) {
    fmt::print("{:<18}{:>7.1f}{:>7.1f}{:>7.1f}{:>7.2f}{:>8.1f}{:>7.0f}{:>11}{:>7}{:>6}\n", name, row.medianMs,
               row.p99Ms, row.worstMs, row.floorMs, row.medianMs / row.floorMs, row.processorMs,
               row.triangles, row.draws, ResidentMb());
    std::fflush(stdout);
}

/// Keeps the car going, however long the benchmark drives it.
void Refit() {
    Ridu2017CarSettings::SetFuelPercent(1);
    Ridu2017CarSettings::SetCondition(100);
}

void MeasureRide(Player& player, std::string_view name) {
    Refit();
    // The riding state is optional, and comparing with true treats an unknown state like no ride.
    // The client is picked up before Bench starts, so the pick-up stays out of the figures.
    if (ReadState().isRiding != true) PickUpClient(player);
    TestCruise cruise;
    PrintRow(name, player.Bench(kStretch, [&] { cruise.Steer(); }));
}

void MeasureFrames(Player& player) {
    fmt::print("\n{:<18}{:>7}{:>7}{:>7}{:>7}{:>8}{:>7}{:>11}{:>7}{:>6}\n", "frames, ms", "median", "p99",
               "worst", "floor", "x floor", "cpu", "triangles", "draws", "MB");
    // These three are played just as a player meets them, so their worst frames show the hitches.
    PrintRow("start menu", player.Measure([&] { player.Run(2); }));
    PrintRow("menus and garage", player.Measure([&] { StartShift(player); }));
    PrintRow("first client", player.Measure([&] { PickUpClient(player); }));

    MeasureRide(player, "ride");
    player.Tap("Camera");
    MeasureRide(player, "ride, cockpit");
    player.Tap("Camera");
    const Ref<Rain> rain = FindFirst<Rain>();
    if (!rain->isActive) rain->StartEffect();
    // A storm takes some seconds to darken the sky before rain falls, so this wait keeps the dry
    // start out of the rain row.
    player.Run(11);
    MeasureRide(player, "ride, rain");
}

void MeasureUndrawn(Player& player) {
    Refit();
    if (ReadState().isRiding != true) PickUpClient(player);
    // The clock function counts processor time over all threads, not time on the wall. If the 20
    // game seconds cost 0.5 seconds of it, the result is 40.
    const std::clock_t start = std::clock();
    player.Cruise(kUndrawnRide);
    const double taken = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    fmt::print("\nwith nothing drawn: {:.0f} game seconds for each second of one core\n",
               kUndrawnRide / taken);
}

/// A frame is drawn now and then, so that the renderer's memory counts too.
void MeasureGrowth(Player& player) {
    constexpr int kSecondsPerLeg = 10;
    constexpr int kSecondsPerRow = 600;
    fmt::print("\n{:>7}{:>12}{:>13}{:>10}{:>9}\n", "minutes", "driven", "resident MB", "heap MB", "objects");
    TestCruise cruise;
    float driven = 0;
    // Both ends are included, so an hour makes 361 legs and seven rows, from minute 0 to minute
    // 60. A row is printed after its leg, so the one for minute 0 already contains ten seconds of
    // driving.
    for (int second = 0; second <= kSoakMinutes * 60; second += kSecondsPerLeg) {
        const Vec3 start = PlayerVehicle()->Position();
        Refit();
        for (const char* button : {"Collect", "Exit", "Close"}) {
            if (player.CanTap(button)) player.Tap(button);
        }
        for (int frame = 0; frame < kSecondsPerLeg * 60; ++frame) {
            cruise.Steer();
            Loop::Frame();
        }
        Renderer::DrawFrame(Interface::Draw);
        Renderer::Finish();
        // This is the straight line between the ends of a leg, so a leg with bends adds less than
        // the road it covered.
        driven += Distance(start, PlayerVehicle()->Position());
        if (second % kSecondsPerRow != 0) continue;
        fmt::print("{:>7}{:>12.0f}{:>13}{:>10.1f}{:>9}\n", second / 60, driven, ResidentMb(),
                   static_cast<double>(mallinfo2().uordblks) / (1 << 20), LiveObjectCount());
    }
    fmt::print("most resident: {} MB\n", PeakResidentMb());
}

void RunBenchmark(Options options) {
    // The launch time is taken before anything is set up, and it ends after the first menu frame
    // is drawn. The two paths must be cleared before the player is built from the options.
    const Clock::time_point launch = Clock::now();
    options.dataDir.clear();
    options.configFile.clear();
    Player player(options);
    player.OpenWindow();
    if (!player.RunUntil([&] { return player.CanTap("Play"); }, 10))
        throw PlayError("the start menu never came");
    Renderer::DrawFrame(Interface::Draw);
    Renderer::Finish();
    const double launchSeconds = SecondsSince(launch);

    fmt::print("{} at {}x{} on {}, {} threads\n", options.edition, options.width, options.height,
               Renderer::DeviceName(), std::thread::hardware_concurrency());
    fmt::print("launch to the start menu: {:.2f} s\n", launchSeconds);
    // The three parts share one player and must keep this order, because the later two carry on
    // with the shift that the first one started.
    MeasureFrames(player);
    MeasureUndrawn(player);
    MeasureGrowth(player);
}

}  // namespace
}  // namespace kerb

int main(int argc, char** argv) { return kerb::RunProgram(argc, argv, kerb::RunBenchmark); }
