/*
 * Paints the on-screen driving controls as glass plates and discs with symbols on them. The square
 * pictures use units of 100 by 100 whatever their resolution, the pair of arrows splits its
 * picture into two such areas, and the gear lever is laid out in pixels. The callbacks hold copies
 * of their arguments, since they can run after the function has returned.
 */
#include "content/art/level_controls_art.h"

#include "content/art/painter.h"
#include "content/ui/theme.h"

namespace kerb {
namespace {

constexpr int kPixels = 256;
constexpr Vec2 kUnits{100, 100};
constexpr Vec2 kMiddle{50, 50};

void PaintGlass(Painter& p, Rect box, float radius) {
    p.Box(box, Theme::kGlass.fill, radius).Frame(box, 1.6f, kWhite.WithAlpha(0.45f), radius);
}

void PaintSwitch(Painter& p, const std::string& icon, Color accent, float radius) {
    // A corner radius of half the side turns the square into a disc.
    PaintGlass(p, {50 - radius, 50 - radius, 2 * radius, 2 * radius}, radius);
    p.Icon(icon, kMiddle, radius * 1.2f, accent);
}

}  // namespace

TexturePtr LevelPedalPicture(std::string icon, Color accent) {
    return PaintPicture(kPixels, kPixels, [icon, accent](Painter& p) {
        PaintGlass(p.Whole(kUnits), {4, 4, 92, 92}, 18);
        p.Icon(icon, {50, 32}, 42, accent);
        for (const float y : {60.0f, 70.0f, 80.0f}) p.Line({24, y}, {76, y}, 4.5f, kWhite.WithAlpha(0.5f));
    });
}

TexturePtr LevelSwitchPicture(std::string icon, Color accent, float share) {
    return PaintPicture(kPixels / 2, kPixels / 2, [icon, accent, share](Painter& p) {
        // A full share gives a radius of 48 and leaves 2 units free on each side; a share of 0.5
        // gives 24.
        PaintSwitch(p.Whole(kUnits), icon, accent, 48 * share);
    });
}

TexturePtr LevelActionPicture(std::string icon, std::string caption) {
    return PaintPicture(kPixels, kPixels, [icon, caption](Painter& p) {
        p.Whole(kUnits).Disc(kMiddle, 49, Theme::kInk.WithAlpha(0.5f)).Disc(kMiddle, 46, Theme::kYellow);
        p.Icon(icon, {50, 38}, 46, Theme::kInk).Text(caption, {50, 72}, 17, Theme::kInk, Font::Black);
    });
}

TexturePtr LevelArrowsPicture() {
    return PaintPicture(2 * kPixels, kPixels, [](Painter& p) {
        PaintSwitch(p.Within({0, 0, kPixels, kPixels}, kUnits), "chevron_left", kWhite, 45);
        // Within moves the origin too, so the same coordinates now land in the right half.
        PaintSwitch(p.Within({kPixels, 0, kPixels, kPixels}, kUnits), "chevron_right", kWhite, 45);
    });
}

TexturePtr LevelGearLeverPicture(bool isForward) {
    return PaintPicture(124, 460, [isForward](Painter& p) {
        // Both places of the knob are ends of the slot drawn below: forward is at the top, reverse
        // at the foot.
        const Vec2 knob{62, isForward ? 70 : 390};
        PaintGlass(p, {2, 2, 120, 456}, 60);
        p.Line({62, 70}, {62, 390}, 14, kWhite.WithAlpha(0.3f)).Disc(knob, 50, Theme::kYellow);
        p.Text(isForward ? "D" : "R", knob, 64, Theme::kInk, Font::Black);
    });
}

}  // namespace kerb
