#pragma once

#include <string>
#include <vector>

#include "platform/math/math.h"

namespace kerb {

/// The surface the game is seen on. It has a size also when there is no window.
class Screen {
public:
    /// The drawable's size in pixels; 1280 by 720 until it is set.
    static int Width();
    static int Height();
    static Vec2 Size() { return {Width(), Height()}; }
    static float Aspect() { return Size().x / Size().y; }
    /// For the window, the headless player and tests.
    static void SetSize(int width, int height);

    /// Draws the 3D picture with at most so many rows and stretches it over the screen; 0 lifts the limit.
    /// The screen's size and the interface stay as they are.
    static void LimitResolution(int rows);
    static int ResolutionLimit();

    /// Frames a second that the main loop should not exceed; 0 or less asks for no limit.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);
    /// Refreshes of the display to wait for each frame: 0 is off, 1 every refresh, 2 every second one.
    static int VsyncCount();
    static void SetVsyncCount(int count);
    /// Of the display, in Hz; 60 when unknown.
    static int RefreshRate();
    static void SetRefreshRate(int rate);

    /// Saves the next frame that is drawn as a PNG file.
    static void SaveScreenshot(std::string path);
    /// For the renderer: the files asked for since the last call.
    static std::vector<std::string> TakeScreenshotRequests();
};

}  // namespace kerb
