// What the immediate interface has been told in this frame. For the interface's own use.
#pragma once

#include "platform/render/screen.h"
#include "platform/ui/interface.h"

namespace kerb {

/// Between pixels counted from the top and from the bottom, either way.
inline Vec2 Flipped(Vec2 pixel) { return {pixel.x, Screen::Size().y - pixel.y}; }
inline Rect Flipped(Rect area) {
    return {area.x, Screen::Size().y - area.y - area.height, area.width, area.height};
}

/// Settles which buttons of the last frame are tapped, and forgets that frame.
void BeginGuiFrame();
void DrawGuiFrame();
void DescribeGuiFrame(ScreenContents& contents);
bool IsGuiButtonAt(Vec2 pixelFromTopLeft);

}  // namespace kerb
