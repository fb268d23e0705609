#pragma once

#include <string>
#include <vector>

#include "platform/math/math.h"

namespace kerb {

/// What a player could touch and read now.
struct ScreenContents {
    struct NamedArea {
        std::string name;
        Rect area;  ///< pixels from the top left
    };

    std::vector<NamedArea> buttons;  ///< those that a touch on their centre would press
    std::vector<std::string> texts;
};

/// Both interfaces as a whole. Only Draw() needs a window.
class Interface {
public:
    /// For the loop, after the input: follows the screen's size and hands the touches to the buttons.
    static void BeginFrame();
    /// `Renderer::DrawFrame(Interface::Draw)`.
    static void Draw();
    static ScreenContents Describe();
};

}  // namespace kerb
