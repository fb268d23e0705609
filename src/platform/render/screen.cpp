/*
 * Keeps the size, the frame pacing settings and the waiting screenshot paths in one struct that
 * all callers share. Setters bring most values into range before storing them; the target frame
 * rate is kept as given. Nothing is acted on here, only stored until asked for.
 */
#include "platform/render/screen.h"

#include <utility>

namespace kerb {
namespace {

constexpr int kUsualRefreshRate = 60;

struct {
    int width = 1280;
    int height = 720;
    int resolutionLimit = 0;
    int targetFrameRate = 60;
    int vsyncCount = 1;
    int refreshRate = kUsualRefreshRate;
    std::vector<std::string> screenshots;
} screen;

}  // namespace

int Screen::Width() { return screen.width; }
int Screen::Height() { return screen.height; }

void Screen::SetSize(int width, int height) {
    // Sides of at least 1 keep Aspect() from dividing by zero, for example while a window has no
    // area.
    screen.width = std::max(width, 1);
    screen.height = std::max(height, 1);
}

void Screen::LimitResolution(int rows) { screen.resolutionLimit = std::max(rows, 0); }
int Screen::ResolutionLimit() { return screen.resolutionLimit; }

int Screen::TargetFrameRate() { return screen.targetFrameRate; }
void Screen::SetTargetFrameRate(int rate) { screen.targetFrameRate = rate; }
int Screen::VsyncCount() { return screen.vsyncCount; }
void Screen::SetVsyncCount(int count) { screen.vsyncCount = std::max(count, 0); }
int Screen::RefreshRate() { return screen.refreshRate; }
void Screen::SetRefreshRate(int rate) { screen.refreshRate = rate > 0 ? rate : kUsualRefreshRate; }

void Screen::SaveScreenshot(std::string path) { screen.screenshots.push_back(std::move(path)); }
// Leaves an empty list behind, so each request is handed out once.
std::vector<std::string> Screen::TakeScreenshotRequests() { return std::exchange(screen.screenshots, {}); }

}  // namespace kerb
