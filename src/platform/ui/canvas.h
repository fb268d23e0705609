#pragma once

#include "platform/ui/widget.h"

namespace kerb {

/// The root of a tree of widgets, which covers the screen. A canvas within another is only a switch:
/// disabling either kind hides all below it and keeps touches away, while its objects stay active.
class Canvas : public Component {
public:
    /// A canvas is scaled so that it is this many units in one direction, and at least so many in the other.
    static constexpr Vec2 kReferenceSize{960, 540};

    int order = 0;  ///< higher is in front

    /// Pixels to a canvas unit.
    static float Scale();
    /// Those that are within no other canvas, back to front; also hidden ones.
    static std::vector<Ref<Canvas>> Roots();
    /// Brings every root to the size of the screen.
    static void FitAllToScreen();

private:
    friend Ref<Object> NewCanvas(std::string name, int order, Ref<Object> parent);

    void FitToScreen();
};

/// A root canvas. `parent`, if any, must be neither turned nor scaled.
Ref<Object> NewCanvas(std::string name, int order = 0, Ref<Object> parent = nullptr);

}  // namespace kerb
