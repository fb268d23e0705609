#pragma once

#include <memory>
#include <string>

namespace kerb {

struct WindowOptions {
    std::string title = "Kerbside";
    int width = 1280;
    int height = 720;
    bool isFullscreen = false;
    bool isOffscreen = false;  ///< needs no display; the picture follows Screen::SetSize()
    bool isHidden = false;     ///< on the display, and never shown
};

/// The resizable window and its GL context. There is one at most, and nothing can be drawn without it.
/// Its events are SDL's, and are left to the input layer.
class Window {
public:
    /// Throws std::runtime_error, with one line for the player, if there is no display or no OpenGL ES 3.0.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Brings Screen's size and refresh rate up to date. Call it before each frame.
    void SyncScreen();
    /// Shows the frame that was drawn.
    void Present();

private:
    struct Native;

    std::unique_ptr<Native> native;
    bool isOffscreen = false;
};

}  // namespace kerb
