// Keys, fingers and tilt. Whatever happens between two frames is seen by the next one, however short it was.
#pragma once

#include <string_view>
#include <vector>

#include "platform/math/math.h"

namespace kerb {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger in this frame. Every touch has a frame in which it begins and a later one in which it ends.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};       ///< pixels from the bottom left
    Vec2 start{0, 0};          ///< where it began
    Vec2 delta{0, 0};          ///< since the last frame
    bool isCancelled = false;  ///< ended because the window lost the focus
};

class Input {
public:
    /// The mouse is the finger with this id while its left button is down.
    static constexpr int kMouseFinger = 100;

    /// Keys go by SDL's names: "Up", "Space", "Left Shift", "Escape", "PageUp", "F7", "Keypad 1", "R".
    static bool Key(std::string_view name);
    /// Whether the key went down in this frame.
    static bool KeyPressed(std::string_view name);

    /// -1 to 1. "Horizontal" and "Vertical" follow the arrows, WASD and the on-screen control of that name.
    /// "Mouse X", "Mouse Y" and "Mouse ScrollWheel" give this frame's movement: 0.1 for a pixel or a notch.
    static float Axis(std::string_view name);
    /// The on-screen button of that name, or its key: Space for "Breake" and "Jump", Shift for "Nitro".
    static bool Button(std::string_view name);
    static bool ButtonPressed(std::string_view name);
    static bool ButtonReleased(std::string_view name);

    static const std::vector<Touch>& Touches();
    /// Null when that finger is not on the screen.
    static const Touch* FindTouch(int id);

    /// The device's acceleration in g; x is positive with its right edge down.
    static Vec3 Tilt();
    /// Whether the device has a tilt sensor that reports, which it shows by the first tilt fed.
    static bool HasTilt();

    // For on-screen controls. A value stays until it is set again.

    static void SetAxis(std::string_view name, float value);
    static void SetButton(std::string_view name, bool isDown);
};

/// The one way in for what the player does, shared by the window and the headless player.
/// Pixels count from the top left here, as they do in a window.
class InputFeed {
public:
    /// False for a name that is no key.
    static bool SetKey(std::string_view name, bool isDown);
    static void TouchDown(int id, Vec2 pixel);
    static void TouchMove(int id, Vec2 pixel);
    static void TouchUp(int id, Vec2 pixel);
    static void Scroll(float notches);
    /// Only a device with a tilt sensor feeds one, and from then on it has tilt.
    static void SetTilt(Vec3 acceleration);
    /// Lets go of every key and finger, without a tap.
    static void ReleaseAll();

    /// For the loop: makes what has been fed the state of the new frame.
    static void BeginFrame();
};

}  // namespace kerb
