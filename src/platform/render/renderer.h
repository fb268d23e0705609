#pragma once

#include <functional>
#include <string>

#include "platform/render/bitmap.h"

namespace kerb {

/// Of all passes of one frame: shadows, every camera and the interface.
struct FrameCost {
    int triangles = 0;
    int draws = 0;
    int hiddenPixels = 0;  ///< of the 3D picture, which the interface covers: nothing is drawn there
};

/// Makes the picture. It needs an open Window, and never changes the game's state.
class Renderer {
public:
    /// Draws every running camera, and on top what `drawInterface` draws through Batch2D. That is called
    /// first, so that the scene is not drawn where the interface covers it. `beforeDrawing` is called once
    /// the frame has gathered what it can without calling on the driver, and before anything goes to it:
    /// the time to wait for the frame before, which the driver may still be drawing.
    static void DrawFrame(const std::function<void()>& drawInterface = {},
                          const std::function<void()>& beforeDrawing = {});
    /// Draws the frame over and over until all shaders and textures of the scene are ready, which otherwise
    /// happens bit by bit in a scene's first frames. For whoever measures frames.
    static void WarmUp(const std::function<void()>& drawInterface = {});
    /// The frame just drawn; call it before Window::Present().
    static Bitmap Capture();
    /// Waits until the frame is really drawn, for timing.
    static void Finish();
    static FrameCost LastFrameCost();
    /// Lets the system take back the resident code of the driver's shader compiler until it next compiles,
    /// which it also does unasked when something is first drawn in a new way.
    static void LetGoOfCompiler();

    /// The median milliseconds to clear the screen, cover it with one textured quad and finish: this
    /// machine's yardstick for frame times.
    static double MeasureFloorMs();
    /// The driver's name for the graphics device; empty without a window.
    static std::string DeviceName();
};

}  // namespace kerb
