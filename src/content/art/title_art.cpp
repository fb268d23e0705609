/*
 * Paints the title scene: the skyline, the two vehicles and their wheel, each layered from back to
 * front. One Dice with a fixed seed runs through the ranks of towers and then the ripples, so the
 * skyline comes out the same each time, but one draw more or less changes everything painted after
 * it. The vehicles share their shadow, sill and wheel wells, and differ in the body function
 * passed in. All pictures are kept in statics.
 */
#include "content/art/painter.h"
#include "content/art/screen_art.h"
#include "content/ui/theme.h"
#include "platform/math/random.h"

namespace kerb {
namespace {

// The skyline is painted in 1600 by 400 units.
constexpr float kSkylineWidth = 1600;
// Heights count down from the top, so this leaves 60 of the 400 units for the water.
constexpr float kShore = 340;
constexpr Color kNearest = Rgb(0x1F2552);
constexpr Color kLamp = Rgb(0xFFD980);

/// One rank of buildings. The farther ones are paler and taller.
struct Rank {
    // The wall colour at the height of `tallest`, blending into `foot` at the shore.
    Color top;
    Color foot;
    // Heights in units, before PaintRank lowers them toward the middle.
    float lowest;
    float tallest;
    // The chance of each window being lit; at 0 the rank stays dark.
    float litShare;
};

// Painted in this order, so the nearer ranks cover the farther ones.
constexpr Rank kRanks[] = {
    {Rgb(0xB9749C), Rgb(0xF7A182), 110, 300, 0},
    {Rgb(0x68498F), Rgb(0xA8638F), 80, 230, 0.14f},
    {Rgb(0x2E3069), Rgb(0x3F3673), 40, 130, 0.38f},
};

void PaintTower(Painter& p, Rect body, const Rank& rank, Dice& dice) {
    // The gradient is tied to the rank and not to the tower, so towers of one rank have the same
    // colour at the same height and merge into one silhouette.
    const Paint wall = LinearGradient({0, kShore - rank.tallest}, rank.top, {0, kShore}, rank.foot);
    const float middle = body.Center().x;
    p.Box(body, wall);
    // Each roof piece reaches one unit into what it stands on, so that the smoothed edges show no
    // seam: the first box starts 14 above the wall and is 15 high. Draws without a case leave the
    // roof flat.
    switch (dice.Int(0, 4)) {
        case 0:
            p.Box({middle - body.width * 0.3f, body.y - 14, body.width * 0.6f, 15}, wall)
                .Box({middle - 1, body.y - 38, 2, 25}, wall);
            break;
        case 1:
            p.Polygon({{body.x, body.y + 1},
                       {middle, body.y - body.width * 0.4f},
                       {body.x + body.width, body.y + 1}},
                      wall);
            break;
        case 2: p.Box({body.x + 6, body.y - 7, 14, 8}, wall); break;
        default: break;
    }
    // The limits keep windows off the right edge and the shore. A tower 36 wide gets columns at 6,
    // 15 and 24; one only 12 high gets no windows at all.
    for (float y = body.y + 9; y < kShore - 12; y += 12) {
        for (float x = body.x + 6; x < body.x + body.width - 9; x += 9) {
            if (dice.Chance(rank.litShare)) p.Box({x, y, 4.5f, 6}, kLamp.WithAlpha(dice.Range(0.45f, 1)));
        }
    }
}

/// The city is tallest at the sides, and sinks to the harbour mouth in the middle, behind the title.
void PaintRank(Painter& p, const Rank& rank, Dice& dice) {
    for (float x = 0; x < kSkylineWidth;) {
        const float width = std::round(dice.Range(36, 70));
        // The factor is 0.3 within 100 units of the middle and grows to 1 at 430. A near tower
        // that draws 130 stands 39 high in the middle and the full 130 at the sides.
        const float rise = Lerp(0.3f, 1, SmoothStep(100, 430, std::abs(x + width / 2 - kSkylineWidth / 2)));
        const float height = std::round(dice.Range(rank.lowest, rank.tallest) * rise);
        PaintTower(p, {x, kShore - height, width, height}, rank, dice);
        // A negative gap overlaps the neighbour. Since widths are at least 36, x still moves on by
        // 32 or more. The last tower may pass the right edge, and tiling brings the rest in at the
        // left.
        x += width + std::round(dice.Range(-4, 12));
    }
}

void PaintCrane(Painter& p, float x, float facing) {
    // Measures from the crane's foot, with `along` mirrored by `facing`: the jib tip at 96 lies at
    // 636 for the crane at 540, and at 979 for the one at 1075 that faces left.
    const auto at = [&](float along, float up) { return Vec2(x + along * facing, kShore - up); };
    p.Polyline({at(-20, 0), at(-14, 92), at(0, 135), at(14, 92), at(20, 0)}, 4.5f, kNearest);
    p.Polyline({at(-18, 40), at(18, 40), at(-14, 90)}, 3, kNearest)
        .Line(at(-48, 92), at(96, 92), 7, kNearest);
    p.Polyline({at(-46, 94), at(0, 135), at(90, 94)}, 1.6f, kNearest)
        .Line(at(68, 92), at(68, 58), 1.4f, kNearest);
    // Only the middle of the load is mirrored; the 15 is taken off afterwards, because a box
    // starts at its left edge whichever way the crane faces. Its top meets the rope's end at 58.
    p.Box({at(68, 0).x - 15, kShore - 58, 30, 13}, Rgb(0xE2574C)).Disc(at(0, 138), 2.5f, Theme::kBad);
}

void PaintWater(Painter& p, Dice& dice) {
    p.Box({0, kShore, kSkylineWidth, 60},
          LinearGradient({0, kShore}, Rgb(0x8A5B94), {0, 400}, Rgb(0x2C3A7A)));
    // Covers the feet of towers and cranes along the waterline.
    p.Box({0, kShore - 3, kSkylineWidth, 6}, kNearest);
    for (int i = 0; i < 260; ++i) {
        // Braces evaluate from left to right, which fixes the order of the draws; the arguments of
        // a function call would not.
        const Rect ripple{dice.Range(0, kSkylineWidth), dice.Range(kShore + 5, 398), dice.Range(10, 46),
                          1.6f};
        p.Box(ripple, Rgb(0xFFC48C, dice.Range(0.1f, 0.55f)), 1);
    }
}

// The vehicles are painted in 400 by 200 units.
constexpr Color kGlassTop = Rgb(0x8FC6EE);
constexpr Color kGlassFoot = Rgb(0x22335C);

Paint Bodywork(float top) { return LinearGradient({0, top}, Rgb(0xFFDB5C), {0, 172}, Rgb(0xF2A50F)); }

// Each step adds one ink square, alternating between two rows, and the bodywork shows through as
// the other colour. So `squares` is the length in steps of 6 units: 22 make 132.
void PaintChequerBand(Painter& p, Vec2 start, int squares) {
    for (int i = 0; i < squares; ++i) {
        p.Box({start.x + 6.0f * static_cast<float>(i), start.y + (i % 2 == 0 ? 0.0f : 6.0f), 6, 6},
              Theme::kInk);
    }
}

void PaintTaxi(Painter& p) {
    const Paint paint = Bodywork(60);
    const Paint glass = LinearGradient({0, 55}, kGlassTop, {0, 110}, kGlassFoot);
    // The sign comes before the body, so that the roof, whose stroke reaches up to 54, covers its
    // foot at 57.
    p.Glow({192, 46}, {56, 30}, kLamp.WithAlpha(0.5f))
        .Box({166, 37, 52, 20}, Theme::kPaper, 6)
        .Text("TAXI", {192, 46}, 14, Theme::kInk, Font::Black);
    p.Polygon({{80, 112}, {128, 60}, {246, 60}, {304, 112}}, paint);
    // The thick stroke with its round joints softens the corners of the cabin polygon beneath.
    p.Polyline({{80, 108}, {118, 68}, {128, 62}, {142, 60}, {230, 60}, {244, 62}, {254, 68}, {300, 108}}, 12,
               paint);
    p.Box({14, 102, 300, 66}, paint, 20).Box({250, 112, 138, 56}, paint, 22);
    p.Polygon({{290, 102}, {368, 112}, {368, 130}, {290, 130}}, paint);
    p.Polygon({{96, 103}, {125, 71}, {140, 66}, {182, 66}, {182, 103}}, glass);
    p.Polygon({{191, 66}, {232, 66}, {248, 72}, {283, 103}, {191, 103}}, glass);
    // Tint paints only where the body already is. The headlamp box runs to 394 but the body ends
    // at 388, so the lamp is trimmed to the body's outline. The brush stays in force until
    // changed, hence the return to Over.
    p.Use(Brush::Tint).Line({26, 110}, {300, 110}, 2, kWhite.WithAlpha(0.45f));
    for (const float x : {186.5f, 276.0f}) p.Line({x, 106}, {x, 160}, 1.2f, Theme::kInk.WithAlpha(0.35f));
    p.Box({370, 120, 24, 13}, Theme::kPaper, 5).Box({8, 115, 17, 16}, Theme::kBad, 4).Use(Brush::Over);
    p.Box({128, 115, 16, 4}, Theme::kInk, 2)
        .Box({196, 115, 16, 4}, Theme::kInk, 2)
        .Box({268, 94, 17, 11}, Theme::kPanel, 4);
    PaintChequerBand(p, {134, 130}, 22);
}

void PaintBus(Painter& p) {
    p.Box({12, 30, 378, 138}, Bodywork(30), 20).Box({60, 21, 110, 12}, Theme::kPaper, 5);
    const Paint glass = LinearGradient({0, 40}, kGlassTop, {0, 110}, kGlassFoot);
    // A step of 58 leaves 6 units of wall between panes. The fifth ends at 312, clear of the front
    // pane at 322.
    for (int i = 0; i < 5; ++i) p.Box({28 + 58.0f * static_cast<float>(i), 48, 52, 54}, glass, 6);
    p.Box({322, 48, 62, 66}, glass, 9)
        .Box({374, 128, 16, 12}, Theme::kPaper, 4)
        .Box({12, 118, 9, 22}, Theme::kBad, 3);
    PaintChequerBand(p, {30, 110}, 46);
}

}  // namespace

TexturePtr SkylinePicture() {
    static const TexturePtr picture = PaintTexture(2048, 512,
                                                   [](Painter& p) {
                                                       Dice dice(11);
                                                       // 1600 by 400 units on 2048 by 512 pixels is 1.28
                                                       // both ways, so discs stay round.
                                                       p.Whole({kSkylineWidth, 400}).Tiling();
                                                       for (const Rank& rank : kRanks)
                                                           PaintRank(p, rank, dice);
                                                       PaintCrane(p, 540, 1);
                                                       PaintCrane(p, 1075, -1);
                                                       PaintWater(p.Tiling(false), dice);
                                                   },
                                                   {.filter = Filter::Linear});
    return picture;
}

TexturePtr TitleVehiclePicture(bool isBus) {
    static const auto paint = [](void (*body)(Painter&)) {
        // Painting happens later, but `body` points to a plain function, so the copied pointer
        // stays valid.
        return PaintPicture(1024, 512, [body](Painter& p) {
            p.Whole({400, 200}).Glow({200, 191}, {200, 9}, kBlack.WithAlpha(0.8f));
            body(p);
            p.Box({9, 152, 383, 17}, Theme::kPanel, 8);
            // The hubs count from the bottom and the painter from the top, so 34 becomes 166. Tint
            // darkens the body into wheel wells and leaves the clear ground around it clear.
            for (const Vec2 hub : kTitleHubs)
                p.Use(Brush::Tint).Disc({hub.x, 200 - hub.y}, 35, Rgb(0x0B0D12));
        });
    };
    static const TexturePtr taxi = paint(PaintTaxi);
    static const TexturePtr bus = paint(PaintBus);
    return isBus ? bus : taxi;
}

TexturePtr TitleWheelPicture() {
    static const TexturePtr picture = PaintPicture(128, 128, [](Painter& p) {
        const Vec2 hub{64, 64};
        p.Disc(hub, 63, Rgb(0x20242C)).Disc(hub, 40, Rgb(0xD5DBE4));
        // The first hole is straight below the hub, as y grows downward, and the others follow 72
        // degrees apart. They span 15.5 to 32.5 from the hub, between the cap of 8 and the rim of
        // the pale disc at 40.
        for (int hole = 0; hole < 5; ++hole) {
            const float angle = Radians(72 * static_cast<float>(hole));
            p.Disc(hub + Vec2(std::sin(angle), std::cos(angle)) * 24.0f, 8.5f, Theme::kRaised);
        }
        p.Disc(hub, 8, Theme::kMuted);
    });
    return picture;
}

}  // namespace kerb
