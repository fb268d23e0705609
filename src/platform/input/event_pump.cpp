/*
 * Drains SDL's event queue and passes keys, pointers and the wheel on to InputFeed, with positions
 * converted to the drawable's pixels. The mouse and the touch screen both become fingers, told
 * apart by their ids. Losing the focus does two things: it releases all input and is reported in
 * the returned WindowNews. The tilt is no event here but is read from the sensor once the queue is
 * empty.
 */
#include "platform/input/event_pump.h"

#include <SDL.h>

#include "platform/input/input.h"
#include "platform/render/screen.h"

namespace kerb {
namespace {

/// A window counts in points, which on a dense display are larger than the drawable's pixels.
Vec2 MousePixel(Uint32 windowId, int x, int y) {
    glm::ivec2 points(Screen::Size());
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &points.x, &points.y);
    // With a window 800 points wide and a drawable of 1600 pixels, x = 100 becomes 200. The lower
    // limit of 1 prevents a division by zero for a window without area.
    return Vec2(x, y) * Screen::Size() / Vec2(glm::max(points, 1));
}

void FeedMouseButton(const SDL_MouseButtonEvent& event) {
    // SDL can repeat a touch as a mouse event under this id; taking it as well would make two
    // fingers of one.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    const auto feed = event.state == SDL_PRESSED ? InputFeed::TouchDown : InputFeed::TouchUp;
    feed(Input::kMouseFinger, MousePixel(event.windowID, event.x, event.y));
}

void FeedMouseMotion(const SDL_MouseMotionEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID || !(event.state & SDL_BUTTON_LMASK)) return;
    InputFeed::TouchMove(Input::kMouseFinger, MousePixel(event.windowID, event.x, event.y));
}

void FeedFinger(const SDL_TouchFingerEvent& event, void (*feed)(int, Vec2)) {
    // A trackpad is not a direct device: its fingers do not point at a place on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // The remainder keeps ids within 0 to 99, clear of the mouse's 100: finger 205 becomes 5. It
    // is taken unsigned because a negative id would leave a negative remainder. SDL gives finger
    // positions as fractions of the window, hence the plain multiplication.
    feed(static_cast<int>(static_cast<uint64_t>(event.fingerId) % Input::kMouseFinger),
         Vec2(event.x, event.y) * Screen::Size());
}

void Note(const SDL_WindowEvent& event, WindowNews& news) {
    // A key let go while another window has the focus may not be reported here, and would
    // otherwise stay down.
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::ReleaseAll();
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) news.isAway = true;
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) news.isAway = false;
    if (event.event == SDL_WINDOWEVENT_CLOSE) news.wasClosed = true;
}

SDL_Sensor* OpenAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(i);
    }
    return nullptr;
}

/// A machine without an accelerometer feeds no tilt at all, so that the game does not offer to steer by it.
void FeedTilt() {
    // Looked for once, on the first call, and kept open from then on; a sensor that appears later
    // is not noticed.
    static SDL_Sensor* const accelerometer = OpenAccelerometer();
    Vec3 push = kZero;
    if (accelerometer && SDL_SensorGetData(accelerometer, &push.x, 3) == 0) {
        // A resting accelerometer reports the push that holds it up, about 9.8 m/s² upward.
        // Negated and divided, this becomes a pull of 1 g downward.
        InputFeed::SetTilt(-push / SDL_STANDARD_GRAVITY);
    }
}

}  // namespace

WindowNews PumpEvents() {
    WindowNews news;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                InputFeed::SetKey(SDL_GetScancodeName(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: FeedMouseButton(event.button); break;
            case SDL_MOUSEMOTION: FeedMouseMotion(event.motion); break;
            case SDL_MOUSEWHEEL: InputFeed::Scroll(event.wheel.preciseY); break;
            case SDL_FINGERDOWN: FeedFinger(event.tfinger, InputFeed::TouchDown); break;
            case SDL_FINGERMOTION: FeedFinger(event.tfinger, InputFeed::TouchMove); break;
            case SDL_FINGERUP: FeedFinger(event.tfinger, InputFeed::TouchUp); break;
            case SDL_WINDOWEVENT: Note(event.window, news); break;
            case SDL_QUIT: news.wasClosed = true; break;
            default: break;
        }
    }
    FeedTilt();
    return news;
}

}  // namespace kerb
