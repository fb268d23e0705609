// Where each part of a person lies in its picture. People are symmetrical, so a part takes only one half:
// across it runs from the middle of its front round to the middle of its back.
#pragma once

#include "platform/math/math.h"

namespace kerb::figure {

/// One part's place, and its own coordinates in millimetres: across from 0 to `width`, up from `bottom` to
/// `top`.
struct Region {
    Rect area;  ///< fractions of the picture, from the top left
    float width;
    float bottom;
    float top;

    /// Paint runs on this far beyond both sides, or filtering would draw a seam down the middle of the face.
    constexpr float Margin() const { return width * 0.09f; }

    constexpr Vec2 Uv(float across, float height) const {
        return {area.x + area.width * (across + Margin()) / (width + 2 * Margin()),
                1 - area.y - area.height * Clamp(InverseLerp(top, bottom, height), 0.02f, 0.98f)};
    }
    constexpr Vec2 Middle() const { return Uv(width / 2, (bottom + top) / 2); }
};

/// Heights count from the eyes. The face is seen from the front, true to size; the rest is squeezed.
inline constexpr Region kHeadRegion{{0, 0, 0.3125f, 0.75f}, 120, -150, 150};
inline constexpr Region kTorsoRegion{{0.3125f, 0, 0.375f, 0.5f}, 500, 820, 1600};
inline constexpr Region kArmRegion{{0.6875f, 0, 0.125f, 0.5f}, 150, 860, 1480};
inline constexpr Region kLegRegion{{0.8125f, 0, 0.1875f, 1}, 220, 30, 1010};
inline constexpr Region kSkirtRegion{{0, 0.75f, 0.3125f, 0.25f}, 600, 390, 1000};
/// Across from the instep round to the sole, and up from the heel to the toe.
inline constexpr Region kShoeRegion{{0.3125f, 0.5f, 0.1875f, 0.5f}, 100, -85, 215};
/// Up from the ends to the crown.
inline constexpr Region kHairRegion{{0.5f, 0.5f, 0.1875f, 0.5f}, 300, 0, 400};

/// Patches of one colour, for small parts.
constexpr Region Swatch(int index) {
    return {{0.6875f, 0.5f + 0.1f * static_cast<float>(index), 0.125f, 0.1f}, 1, 0, 1};
}
inline constexpr Region kSkinSwatch = Swatch(0);
inline constexpr Region kCollarSwatch = Swatch(1);
inline constexpr Region kCordSwatch = Swatch(2);
inline constexpr Region kLaceSwatch = Swatch(3);
inline constexpr Region kBeardSwatch = Swatch(4);

}  // namespace kerb::figure
