// What the immediate interface has been told in this frame. For the interface's own use.
#pragma once

#include "platform/ui/interface.h"

namespace kerb {

/// Settles which buttons of the last frame are tapped, and forgets that frame.
void BeginGuiFrame();
void DrawGuiFrame();
void DescribeGuiFrame(ScreenContents& contents);
bool IsGuiButtonAt(Vec2 pixelFromTopLeft);

}  // namespace kerb
