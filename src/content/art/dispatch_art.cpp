/*
 * Paints the portrait, the car key, the warning sign and the route's arrowhead as layers of simple
 * shapes, from back to front. Each public function gives a size in pixels and a callback to
 * PaintPicture or PaintTexture, which run it on a fresh Painter. The portrait and the key first
 * set units of their own with Whole, so their coordinates do not depend on the pixel size. The
 * brush chosen by Use stays in force for the later shapes, so the order of the calls matters.
 */
#include "content/art/dispatch_art.h"

#include "content/art/painter.h"
#include "content/ui/theme.h"

namespace kerb {
namespace {

constexpr Color kSkin = Rgb(0xE8AE86);
constexpr Color kHair = Rgb(0x5A3222);
constexpr Color kSteel = Rgb(0xD4DAE2);

void PaintFace(Painter& p, bool isAngry) {
    p.Ellipse({50, 50}, {19, 23}, isAngry ? Lerp(kSkin, Theme::kBad, 0.25f) : kSkin);
    p.Curve({31, 42}, {40, 20}, {58, 28}, 10, kHair).Curve({56, 27}, {67, 30}, {69, 43}, 8, kHair);
    for (const float side : {-1.0f, 1.0f}) {
        const float x = 50 + side * 8;
        p.Ellipse({x, 49}, {4, isAngry ? 2.8f : 3.8f}, kWhite).Disc({x, 49.3f}, 2.2f, Theme::kInk);
        // The first point is the inner end of the brow. As y grows downwards, an angry brow falls
        // from 41.5 outside to 45.5 at the nose.
        p.Line({x - side * 4, isAngry ? 45.5f : 42}, {x + side * 4, isAngry ? 41.5f : 43}, 1.8f, kHair);
        if (!isAngry) p.Glow({x + side * 3, 58}, {5, 4}, Theme::kBad.WithAlpha(0.4f));
    }
    p.Curve({48, 56.5f}, {50, 58.5f}, {52, 56.5f}, 1.1f, kSkin.Shaded(0.75f));
    const float corners = isAngry ? 66 : 62;
    // The bend lies above the corners when angry (60 against 66) and below them when friendly (69
    // against 62), which turns the mouth down or up.
    p.Curve({43, corners}, {50, isAngry ? 60 : 69}, {57, corners}, 2.4f, Rgb(0xA82C34));
}

void PaintDispatcher(Painter& p, bool isAngry) {
    // Tint keeps the alpha of the disc, so the shoulders, which reach down to y 127, are cut off
    // at its edge.
    p.Whole({100, 100}).Disc({50, 50}, 49, isAngry ? Theme::kBad : Theme::kYellow).Use(Brush::Tint);
    p.Ellipse({50, 50}, {26, 31}, kHair).Ellipse({50, 103}, {38, 24}, Rgb(0x2C5E9E));
    p.Box({43, 66, 14, 18}, kSkin.Shaded(0.9f), 6);
    p.Polygon({{40, 78}, {50, 86}, {43, 91}, {35, 82}}, kWhite)
        .Polygon({{60, 78}, {50, 86}, {57, 91}, {65, 82}}, kWhite);
    PaintFace(p, isAngry);
    p.Arc({50, 47}, 25, 3.5f, -90, 90, Theme::kInk)
        .Box({22, 42, 9, 16}, Theme::kInk, 4)
        .Box({69, 42, 9, 16}, Theme::kInk, 4);
    p.Curve({73, 57}, {73, 69}, {62, 69}, 1.6f, Theme::kInk).Ellipse({61, 69}, {3.6f, 2.6f}, Theme::kInk);
    // The ring reaches 47.8 + 1.6 = 49.4, just past the disc's 49, and Tint could not paint on the
    // clear pixels there.
    p.Use(Brush::Over).Ring({50, 50}, 47.8f, 3.2f, kWhite);
}

void PaintKeyShape(Painter& p, const Paint& metal, const Paint& fob) {
    // These units match the 640 by 256 pixels of both key pictures, at 2.56 pixels each way, so
    // circles stay round.
    p.Whole({250, 100}).Ring({22, 50}, 16, 6, metal);
    p.Polygon({{120, 37},
               {236, 37},
               {247, 50},
               {238, 62},
               {226, 62},
               {219, 54},
               {210, 63},
               {201, 63},
               {194, 55},
               {186, 63},
               {176, 63},
               {169, 54},
               {160, 63},
               {120, 63}},
              metal);
    p.Box({118, 30, 24, 40}, metal, 5).Box({28, 12, 100, 76}, fob, 26);
}

void PaintKey(Painter& p) {
    PaintKeyShape(p, LinearGradient({0, 34}, kWhite, {0, 70}, kSteel.Shaded(0.72f)),
                  LinearGradient({0, 12}, Rgb(0xFFD95C), {0, 88}, Rgb(0xF0A814)));
    p.Line({148, 45}, {232, 45}, 3, kSteel.Shaded(0.6f));
    p.Disc({58, 53}, 16, Theme::kInk).Icon("lock", {58, 53}, 20, kWhite);
    p.Disc({94, 53}, 16, Theme::kInk).Icon("lock_open", {94, 53}, 20, kWhite);
    // The lamp is measured from the bottom but y runs from the top: {0.43, 0.72} becomes {107.5,
    // 28}.
    p.Disc(Vec2{kCarKeyLamp.x, 1 - kCarKeyLamp.y} * Vec2{250, 100}, 4, Rgb(0x7C2820));
}

}  // namespace

TexturePtr DispatcherPicture(DispatcherMood mood) {
    return PaintPicture(256, 256, [mood](Painter& p) { PaintDispatcher(p, mood == DispatcherMood::Angry); });
}

TexturePtr CarKeyPicture() { return PaintPicture(640, 256, PaintKey); }

TexturePtr CarKeyShapePicture() {
    return PaintPicture(640, 256, [](Painter& p) { PaintKeyShape(p, kWhite, kWhite); });
}

TexturePtr WrongWayPicture() {
    return PaintPicture(512, 128, [](Painter& p) {
        p.Box({0, 0, 512, 128}, Theme::kBad, 30).Frame({8, 8, 496, 112}, 5, kWhite, 24);
        p.Icon("u_turn_left", {70, 64}, 84, kWhite)
            .FitText("WRONG WAY", {122, 30, 360, 68}, kWhite, Font::Black);
    });
}

TexturePtr RouteArrowPicture() {
    return PaintTexture(64, 64, [](Painter& p) {
        p.Fill(Theme::kYellow.WithAlpha(0.8f)).Polyline({{20, 12}, {44, 32}, {20, 52}}, 11, kWhite);
    });
}

}  // namespace kerb
