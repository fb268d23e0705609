// How the level's controls are laid out and touched. Rectangles are in pixels from the top left.
#pragma once

#include "platform/input/input.h"
#include "platform/render/screen.h"

namespace kerb {

/// Pixels to a unit of the design, which is 1200 high.
inline float DesignScale() { return Screen::Size().y / 1200; }

/// Lays out a rectangle whose x and y count from the screen's right and bottom edges.
inline Rect FromBottomRight(Rect design, float scale, Vec2 margin) {
    const Vec2 size = design.Size() * scale;
    const Vec2 corner = Screen::Size() - Vec2{design.x, design.y} * scale - size - margin;
    return {corner.x, corner.y, size.x, size.y};
}

inline bool IsTouching(const Touch& touch, Rect area) {
    return touch.phase != TouchPhase::Ended &&
           area.Contains({touch.position.x, Screen::Size().y - touch.position.y});
}

inline bool IsTouched(Rect area) {
    return std::ranges::any_of(Input::Touches(),
                               [area](const Touch& touch) { return IsTouching(touch, area); });
}

/// A finger has come down on it in this frame.
inline bool IsPressed(Rect area) {
    return std::ranges::any_of(Input::Touches(), [area](const Touch& touch) {
        return touch.phase == TouchPhase::Began && IsTouching(touch, area);
    });
}

}  // namespace kerb
