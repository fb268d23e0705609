// How plates and lettering look, in both interfaces. Lengths are in the units of whatever is drawn.
#pragma once

#include <optional>

#include "platform/math/color.h"
#include "platform/ui/font.h"

namespace kerb {

class Pen;

/// A corner radius that makes a disc or a pill of any rectangle.
inline constexpr float kRound = 1e6f;

/// A box with round corners, sharp at any size.
struct PlateLook {
    Color fill = kWhite;
    std::optional<Color> fillBelow = {};  ///< makes the fill a gradient from the top down
    float radius = 0;
    float border = 0;  ///< thickness, on the inside
    Color borderColor = kWhite;
    float shadow = 0;  ///< how far a soft shadow spreads
    Color shadowColor = kBlack.WithAlpha(0.35f);
};

/// Where a partly filled image begins to show.
enum class FillMode { FromLeft, FromRight, FromBottom, FromTop, Clockwise };

/// What becomes of a line that is wider than its rectangle.
enum class Overflow { Spill, Wrap, Shrink };

struct TextLook {
    float size = 20;
    Font font = Font::Bold;  ///< with Font::Icons the text is a symbol's name
    Align align = Align::Center;
    Overflow overflow = Overflow::Spill;
    float tracking = 0;  ///< ems added between letters
    float shadow = 0;    ///< the alpha of a dark copy just beneath, for text that stands over the world
};

}  // namespace kerb
