#pragma once

#include <string>
#include <string_view>

#include "platform/render/texture.h"
#include "platform/ui/look.h"

namespace kerb {

/// The immediate interface: make one in OnDraw() and say what is on screen in this frame. It lies in front
/// of every canvas. Rectangles are in pixels from the top left.
class Gui {
public:
    Color color = kWhite;  ///< multiplies all that is drawn

    /// Lower depths are in front; within a depth, what is drawn later is.
    explicit Gui(int drawDepth = 0) : depth(drawDepth) {}

    /// What follows is turned clockwise about `pivot`.
    void Rotate(float degrees, Vec2 pivot);

    /// `uv` counts from the bottom left. Without a texture nothing is drawn.
    void Picture(Rect area, const TexturePtr& texture, Rect uv = {0, 0, 1, 1}) const;
    void Plate(Rect area, const PlateLook& look) const;
    void Label(Rect area, std::string_view text,
               const TextLook& look = {.size = 14, .align = Align::Left}) const;

    /// An unseen button: true in the frame in which a finger that came down on it leaves it. Of overlapping
    /// buttons only the one in front answers. With a name it is listed among the reachable buttons.
    bool Tapped(Rect area, std::string_view name = {}) const;
    /// The same on a plain plate with a caption.
    bool Button(Rect area, std::string_view caption) const;
    /// Whether a finger that came down on the rectangle is still there: for a pressed look.
    static bool IsHeld(Rect area);

private:
    int depth;
    float angle = 0;
    Vec2 turnPoint{0, 0};
};

}  // namespace kerb
