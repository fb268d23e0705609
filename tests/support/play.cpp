/*
 * Runs the game loop for tests, and gives the test program its entry point, scratch folder and
 * closing fault check. The Play functions all advance the game through Loop::Frame and differ in
 * when they stop. GoogleTest calls SetUp before the tests and TearDown after them; TearDown shuts
 * the loop down first, so that faults raised by the shutdown still count against expectedFaults.
 */
#include "support/play.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/time/loop.h"

namespace kerb {
namespace {

int expectedFaults = 0;
std::filesystem::path scratchFolder;

/// Gives every test the same ending: the game shuts down, and nothing may have gone wrong in it.
class GameEnvironment : public testing::Environment {
    void SetUp() override {
        SetLogEnabled(std::getenv("KERBSIDE_TEST_LOG") != nullptr);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
    }

    void TearDown() override {
        Loop::Shutdown();
        EXPECT_EQ(FaultCount(), expectedFaults) << "see the faults on stderr";
        std::error_code ignored;
        if (!scratchFolder.empty()) std::filesystem::remove_all(scratchFolder, ignored);
    }
};

}  // namespace

void PlayFrames(int count) {
    for (int i = 0; i < count; ++i) Loop::Frame();
}

// Rounds to whole frames: at 1/60 s a frame, 1.1 s become 66.
void Play(float seconds) { PlayFrames(static_cast<int>(std::lround(seconds / Loop::kFrame))); }

void PlaySteps(int count) {
    // A time scale of 0 ends the wait as well, since the step count might then never reach its
    // goal.
    const int64_t last = Time::StepCount() + count;
    while (Time::StepCount() < last && Time::Scale() > 0) Loop::Frame();
}

bool PlayUntil(const std::function<bool()>& isDone, float seconds) {
    // The condition is tested before the deadline, so a wait of 0 s still gets one look at it, and
    // success on the last frame counts.
    for (const float end = Time::RealNow() + seconds; !isDone(); Loop::Frame()) {
        if (Time::RealNow() >= end) return false;
    }
    return true;
}

void ExpectFaults(int count) { expectedFaults = count; }

std::filesystem::path ScratchFolder() {
    if (scratchFolder.empty()) {
        scratchFolder = std::filesystem::temp_directory_path() / fmt::format("kerbside-test-{}", getpid());
        std::filesystem::remove_all(scratchFolder);
        std::filesystem::create_directories(scratchFolder);
    }
    return scratchFolder;
}

void InAnEarlierLaunch(const std::function<void()>& play) {
    // Made before the fork, so that the child inherits the path. Otherwise the child would name a
    // folder after its own process id, and the test would not find what it saved.
    ScratchFolder();
    // Output still in the buffers would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        EXPECT_NO_THROW(play());
        EXPECT_EQ(FaultCount(), 0);
        std::fflush(nullptr);
        // Leaves without returning to GoogleTest, so the child neither runs further tests nor
        // reaches TearDown, which would remove the folder the parent still needs.
        _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    // Stays -1 when no child could be started or waited for, so that this fails the check too.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "the earlier launch failed";
}

LogRecorder::LogRecorder() {
    // The listener holds `this`, so the object may not be copied, and its destructor has to clear
    // the listener.
    SetLogListener([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
}

LogRecorder::~LogRecorder() { SetLogListener({}); }

int LogRecorder::Count(std::string_view text) const {
    const auto contains = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(lines, contains));
}

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << ToText(actual) << " is " << Distance(actual, expected) << " from " << ToText(expected);
}

}  // namespace kerb

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded. What its statics hold would be reported as leaked once it is gone.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new kerb::GameEnvironment);
    return RUN_ALL_TESTS();
}
