#pragma once

#include "levelgame/controls/touch_area.h"
#include "platform/ui/gui.h"

namespace kerb {

/// Draws a control, dimmed while it is touched, and lists it by name among what can be pressed.
inline void DrawControl(Rect area, const TexturePtr& picture, std::string_view name, float alpha = 1) {
    Gui gui;
    gui.color = kWhite.Shaded(IsTouched(area) ? 0.7f : 1).WithAlpha(alpha);
    gui.Picture(area, picture);
    gui.Tapped(area, name);
}

}  // namespace kerb
