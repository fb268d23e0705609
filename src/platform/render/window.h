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
    /// Shows the frame that was drawn. Off the screen, waits until it is finished.
    void Present();
    /// Leaves the frame that was drawn to be shown by PresentWaiting(), so that whatever comes before the
    /// next frame is drawn runs while the driver is still drawing this one. That shows each frame later by as
    /// much, so it pays only when the driver takes longer than the game's target rate allows.
    void PresentLater();
    /// Shows the frame left for later, if there is one.
    void PresentWaiting();
    bool IsWaiting() const { return isWaiting; }

private:
    struct Native;

    std::unique_ptr<Native> native;
    bool isOffscreen = false;
    bool isWaiting = false;
};

}  // namespace kerb
