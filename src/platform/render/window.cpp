/*
 * Opens SDL's video system, a window and an OpenGL ES 3.0 context, and shows the frames drawn
 * there. Native holds these in the order in which they depend on each other; gl::Open() and the
 * pipeline follow once the context exists. For each frame SyncScreen() hands the window's size to
 * Screen before the drawing, and Present() shows the result, at once or by way of PresentLater()
 * and PresentWaiting(). Off the screen the same objects are made, but Screen is left alone and
 * nothing is swapped.
 */
#include "platform/render/window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <optional>
#include <stdexcept>

#include "platform/render/gl/pipeline.h"
#include "platform/render/screen.h"

namespace kerb {
namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// SDL's video system, for as long as this lives.
struct Video {
    explicit Video(bool isOffscreen) {
        if (isOffscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS,
                        "1");  // Nobody would read the quit event that SDL makes of them.
        }
        // Without that folder there can be no Wayland, whose library would complain of it on stderr.
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && !SDL_getenv("XDG_RUNTIME_DIR") &&
            !SDL_getenv("WAYLAND_DISPLAY"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            Fail("cannot open a display; check DISPLAY or WAYLAND_DISPLAY");

        // With no display SDL falls back on a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // A driver named by a hint or the environment passes, as does the offscreen one set above;
        // only SDL's own fallback is refused.
        if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            // A constructor that throws gets no destructor call, so the subsystem is closed here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("cannot open a display (neither DISPLAY nor WAYLAND_DISPLAY names one)");
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* NewWindow(const WindowOptions& options) {
    // SDL reads these attributes while it creates the window and the context, so they are set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    if (options.isFullscreen && !options.isOffscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (options.isHidden) flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.isOffscreen ? kSmallestWidth : options.width,
                         options.isOffscreen ? kSmallestHeight : options.height, flags);
    if (!window) Fail("cannot open a window with OpenGL ES 3.0");
    SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
    return window;
}

}  // namespace

struct Window::Native {
    explicit Native(const WindowOptions& options)
        : video(options.isOffscreen),
          window(NewWindow(options), SDL_DestroyWindow),
          context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
        if (!context) Fail("the graphics driver does not offer OpenGL ES 3.0");
    }

    // Built from the top down and destroyed from the bottom up: the context goes before its
    // window, and the window before the video system.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    std::optional<gl::Pipeline> pipeline;
    // Differs from every count of 0 or more, so the first Present() sets the swap interval.
    int vsyncCount = -1;
};

Window::Window(const WindowOptions& options)
    : native(std::make_unique<Native>(options)), isOffscreen(options.isOffscreen) {
    gl::Open();
    native->pipeline.emplace(isOffscreen);
    SyncScreen();
}

Window::~Window() {
    // The pipeline goes while GL is still open; the context lives on until `native` is destroyed
    // after this body.
    native->pipeline.reset();
    gl::Close();
}

void Window::SyncScreen() {
    if (isOffscreen) return;
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(native->window.get(), &width, &height);
    Screen::SetSize(width, height);
    // Zeroed, so that a failed query gives Screen a rate of 0 and not a random one.
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(native->window.get()), &mode);
    Screen::SetRefreshRate(mode.refresh_rate);
}

void Window::Present() {
    isWaiting = false;
    if (isOffscreen) return glFinish();
    if (native->vsyncCount != Screen::VsyncCount()) {
        native->vsyncCount = Screen::VsyncCount();
        SDL_GL_SetSwapInterval(native->vsyncCount);
    }
    SDL_GL_SwapWindow(native->window.get());
}

void Window::PresentLater() {
    glFlush();  // so that the driver works on it meanwhile
    isWaiting = true;
}

void Window::PresentWaiting() {
    if (isWaiting) Present();
}

}  // namespace kerb
