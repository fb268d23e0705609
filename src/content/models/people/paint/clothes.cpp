/*
 * Paints a figure's top, bottom and shoes onto the regions of its portrait. Each garment is built
 * up in layers: the base colour, the pattern, the details and, where it ends, bare skin put back
 * with the portrait's uncover brush. Later layers cover earlier ones, and a brush chosen with Use
 * stays until the next Use, so the order of the calls matters. Tops and bottoms share the torso
 * region, and bottoms and shoes share the leg region.
 */
#include "content/models/people/paint/sheet.h"

namespace kerb::figure {
namespace {

// Sheets measure heights in thousandths of the skeleton's units, hence the factor of 1000 here and
// on the cuff, hem and shaft heights.
constexpr float kWaist = kWaistY * 1000;
constexpr float kNeckline = kNecklineY * 1000;
constexpr Color kShadow = kBlack.WithAlpha(0.24f);
constexpr Color kLinen = Rgb(0xF4F2EC);
constexpr Color kReflector = Rgb(0xE6EBEF);
constexpr Color kSteel = Rgb(0xC8CCD2);

void Buttons(Sheet& torso, float low, float high, Color color) {
    // Counts down from the top button, so the lowest one may sit above `low`: 1060 to 1150 gives
    // buttons at 1150 and 1078.
    for (float y = high; y >= low; y -= 72) torso.Oval({0, y}, {7, 7}, color);
}

void Pocket(Sheet& sheet, Vec2 low, Vec2 high) {
    // The first corner is repeated at the end to close the outline. The darker strip along the top
    // 20 is the flap.
    sheet.Line({{low.x, high.y}, low, {high.x, low.y}, high, {low.x, high.y}}, 4, kShadow)
        .Box({low.x, high.y - 20}, high, kBlack.WithAlpha(0.14f));
}

// Serves both suits and waistcoats; only a suit has lapels. They are painted first and reach down
// to 1130, so the shirt front, which ends at 1180, covers their middle and leaves a rim showing.
void PaintSuitFront(Sheet& torso, const Top& top, Sex sex) {
    const bool hasLapels = top.cut == TopCut::Suit;
    if (hasLapels)
        torso.Centered({{0, 1490}, {62, 1490}, {102, 1400}, {84, 1385}, {96, 1360}, {0, 1130}},
                       top.main.Shaded(0.78f));
    torso
        .Centered({{0, 1490}, {52, 1490}, {56, 1390}, {0, 1180}},
                  sex == Sex::Man || !hasLapels ? kLinen : top.trim)
        .Line({{0, 1180}, {0, 1040}, {26, kWaist}}, 5, kShadow)
        .Line({{84, 1070}, {156, 1070}}, 7, kShadow);
    Buttons(torso, 1060, 1150, top.main.Shaded(0.45f));
    // The tie comes last, because it lies on top of the shirt front.
    if (sex == Sex::Man) torso.Centered({{0, 1462}, {15, 1452}, {8, 1428}, {21, 1260}, {0, 1190}}, top.trim);
}

void PaintTopFront(Sheet& torso, const Top& top, Sex sex) {
    const Color seam = top.main.Shaded(0.8f);
    switch (top.cut) {
        case TopCut::Polo:
            torso.Box({-15, 1340}, {15, kNeckline}, seam, 4);
            Buttons(torso, 1350, 1432, kLinen);
            break;
        case TopCut::Shirt:
            torso.Box({-14, kWaist}, {14, kNeckline}, kBlack.WithAlpha(0.1f));
            Buttons(torso, 1020, 1420, kLinen.Shaded(0.92f));
            Pocket(torso, {56, 1250}, {132, 1340});
            break;
        case TopCut::Hoodie:
            // A hoodie is a sweater with a front pocket, so it goes on to take the sweater's hem
            // too.
            torso.Centered({{0, 1150}, {72, 1150}, {112, 1075}, {112, 1035}, {0, 1035}},
                           top.main.Shaded(0.88f));
            [[fallthrough]];
        case TopCut::Sweater: torso.Band(kWaist, kWaist + 40, seam); break;
        case TopCut::Jacket:
            // The trim colour fills the open front from the neck to the waist, and the dark lines
            // beside it are the jacket's edges.
            torso.Band(kWaist, kWaist + 36, seam)
                .Centered({{0, 1490}, {50, 1490}, {40, 1300}, {44, kWaist}, {0, kWaist}}, top.trim)
                .Line({{52, 1490}, {42, 1300}, {46, kWaist}}, 9, top.main.Shaded(0.6f))
                .Line({{104, 1150}, {128, 1060}}, 7, kShadow);
            Pocket(torso, {76, 1270}, {146, 1345});
            break;
        case TopCut::Suit:
        case TopCut::Waistcoat: PaintSuitFront(torso, top, sex); break;
        case TopCut::Workwear:
            // The reflector is narrower than the stripe beneath it, which leaves 16 of the trim
            // colour above and below: 1060 to 1076 and 1096 to 1112.
            torso.Band(1060, 1112, top.trim)
                .Band(1076, 1096, kReflector)
                .Band(1250, 1302, top.trim)
                .Band(1266, 1286, kReflector)
                .Line({{0, kWaist}, {0, kNeckline}}, 9, kShadow);
            break;
        // Tees and tanks end up here and get only a faint line above the waist.
        default: torso.Line({{-50, kWaist + 16}, {550, kWaist + 16}}, 3, kShadow.WithAlpha(0.12f)); break;
    }
    // Comes after the cut's own details, so that the emblem lies over them. An empty name means no
    // emblem.
    if (!top.emblem.empty()) torso.Icon(top.emblem, {0, 1295}, 150, top.trim);
}

// Has to follow PaintTopFront, since it cuts through what that has painted, and it leaves the
// uncover brush in use.
void CutNeck(const Portrait& portrait, Sheet& torso, const Top& top, Sex sex) {
    const bool isOpen = top.cut == TopCut::Tank || (top.cut == TopCut::Tee && sex == Sex::Woman);
    const bool isRibbed = isOpen || top.cut == TopCut::Tee || top.cut == TopCut::Sweater;
    const Vec2 opening = isOpen ? Vec2(84, 92) : Vec2(62, 36);
    // The rib is drawn 13 larger than the opening, and the skin painted over it leaves just a
    // ring. A man's tee gets 75 by 49 with 62 by 36 cut out of it.
    if (isRibbed) torso.Use(Brush::Tint).Oval({0, kNeckline}, opening + 13.0f, top.main.Shaded(0.8f));
    torso.Use(portrait.uncover).Band(kNeckline, 1700, portrait.bare);
    if (isRibbed) {
        // Tops without a rib get a small open notch at the throat instead, except a man's suit,
        // whose shirt and tie reach up to the neck.
        torso.Oval({0, kNeckline}, opening, portrait.bare);
    } else if (top.cut != TopCut::Suit || sex == Sex::Woman) {
        torso.Centered({{0, 1490}, {44, 1490}, {0, 1440}}, portrait.bare);
    }
    if (top.sleeves == Sleeves::None) torso.Oval({250, 1420}, {104, 130}, portrait.bare);
}

void PaintSleeve(const Portrait& portrait, const Top& top) {
    Sheet sleeve = portrait.On(kArmRegion);
    const float cuff = CuffY(top.sleeves) * 1000 - 2;
    // A waistcoat has no sleeves of its own, so the arms show the white shirt under it. For the
    // same reason its pattern is not printed on them.
    const Color cloth = top.cut == TopCut::Waistcoat ? kLinen : top.main;
    const Color edge = top.cut == TopCut::Suit   ? kLinen
                       : top.cut == TopCut::Polo ? top.trim
                                                 : cloth.Shaded(0.82f);
    sleeve.Band(cuff, 1500, cloth);
    if (top.cut != TopCut::Waistcoat && top.pattern != Pattern::Chequer) sleeve.Print(top.pattern, top.trim);
    if (top.cut == TopCut::Workwear)
        sleeve.Band(cuff + 70, cuff + 112, top.trim).Band(cuff + 83, cuff + 99, kReflector);
    // The skin below the cuff goes on last and covers whatever was painted further down the arm.
    // Rolled sleeves get a wider edge, 40 instead of 18.
    sleeve.Band(cuff, cuff + (top.sleeves == Sleeves::Rolled ? 40.0f : 18.0f), edge)
        .Use(portrait.uncover)
        .Band(0, cuff, portrait.bare);
}

void PaintSeat(Sheet torso, const Bottom& bottom) {
    // Ends 1 above the waist, while PaintTop starts 2 below it, so the two overlap by 3 and leave
    // no gap.
    torso.Band(800, kWaist + 1, bottom.main).Print(bottom.pattern, bottom.trim, kWaist);
    // Skirts, leggings and track bottoms have no fly, pockets or belt.
    if (IsSkirt(bottom.cut) || bottom.cut == BottomCut::Leggings || bottom.cut == BottomCut::Track) return;
    const Color stitch = bottom.cut == BottomCut::Jeans ? bottom.trim.WithAlpha(0.7f) : kShadow;
    torso.Line({{18, 955}, {18, 890}, {0, 872}}, 4, stitch)
        .Line(Smooth({{112, 955}, {135, 918}, {205, 905}}), 4, stitch)
        .Line({{365, 940}, {368, 885}, {410, 870}, {452, 885}, {455, 940}, {365, 940}}, 4, stitch)
        .Band(954, kWaist, Rgb(0x3A2A20))
        .Box({-22, 951}, {22, kWaist}, kSteel, 5);
}

void PaintLeg(const Portrait& portrait, const Bottom& bottom) {
    Sheet leg = portrait.On(kLegRegion);
    // Legs under a skirt take its colour, in case a knee pushes through.
    const float hem = HemY(bottom.cut) * 1000 + (IsSkirt(bottom.cut) ? 40.0f : -2.0f);
    // Half the region's width from the middle is the side of the leg, where side seams, stripes
    // and cargo pockets go.
    const float side = kLegRegion.width / 2;
    leg.Band(hem, 1020, bottom.main).Print(bottom.pattern, bottom.trim).Use(Brush::Tint);
    switch (bottom.cut) {
        case BottomCut::Jeans:
            leg.Glow({0, 640}, {90, 260}, Lerp(bottom.main, kWhite, 0.3f).WithAlpha(0.55f))
                .Line({{side, 0}, {side, 1000}}, 4, bottom.trim.WithAlpha(0.5f))
                .Band(hem, hem + 30, Lerp(bottom.main, kWhite, 0.3f));
            break;
        case BottomCut::Trousers: leg.Line({{0, 0}, {0, 840}}, 5, kWhite.WithAlpha(0.12f)); break;
        case BottomCut::Cargo: Pocket(leg, {side - 42, 590}, {side + 42, 730}); break;
        case BottomCut::Track:
            leg.Box({side - 16, 0}, {side + 16, 1020}, bottom.trim).Band(hem, hem + 40, kShadow);
            break;
        case BottomCut::Workwear: leg.Band(240, 296, bottom.trim).Band(258, 278, kReflector); break;
        case BottomCut::Shorts: leg.Band(hem, hem + 26, kShadow.WithAlpha(0.15f)); break;
        default: break;
    }
    // Some of the lines and stripes above start at height 0, whatever the length of the garment.
    // This cuts them off at the hem, so it has to stay last.
    leg.Use(portrait.uncover).Band(0, hem, portrait.bare);
}

}  // namespace

void PaintTop(const Portrait& portrait, const Top& top, Sex sex) {
    // The collar belongs to the shirt wherever PaintSuitFront shows a white one under a man's suit
    // or a waistcoat.
    const bool hasWhiteCollar = top.cut == TopCut::Waistcoat || (top.cut == TopCut::Suit && sex == Sex::Man);
    portrait.On(kCollarSwatch)
        .Fill(hasWhiteCollar            ? kLinen
              : top.cut == TopCut::Polo ? top.trim
                                        : top.main.Shaded(0.92f));
    portrait.On(kCordSwatch).Fill(kLinen);
    // Without sleeves the arm is left alone, and CutNeck opens the armhole on the torso.
    if (top.sleeves != Sleeves::None) PaintSleeve(portrait, top);

    Sheet torso = portrait.On(kTorsoRegion);
    // The pattern goes on before the details, so that it does not run across buttons, pockets and
    // seams.
    torso.Band(kWaist - 2, kNeckline, top.main).Print(top.pattern, top.trim).Use(Brush::Tint);
    PaintTopFront(torso, top, sex);
    CutNeck(portrait, torso, top, sex);
}

void PaintBottom(const Portrait& portrait, const Bottom& bottom) {
    PaintSeat(portrait.On(kTorsoRegion), bottom);
    PaintLeg(portrait, bottom);
    // The seat and legs are painted under a skirt as well; only the skirt's own region is left to
    // do.
    if (!IsSkirt(bottom.cut)) return;
    const float hem = HemY(bottom.cut) * 1000;
    portrait.On(kSkirtRegion)
        .Fill(bottom.main)
        .Print(bottom.pattern, bottom.trim)
        .Band(0, hem + 26, bottom.trim);
}

// Call this after PaintBottom, whose cloth or bare skin would otherwise cover the shaft on the
// leg.
void PaintShoes(const Portrait& portrait, const Shoes& shoes) {
    const bool isSporty = shoes.cut == ShoeCut::Trainers || shoes.cut == ShoeCut::HighTops;
    portrait.On(kLaceSwatch).Fill(isSporty ? kLinen : shoes.trim);
    // Adding 2 to the height makes a shaft of zero come out as 2, so low shoes skip the leg
    // altogether.
    if (const float shaft = ShaftY(shoes.cut) * 1000 + 2; shaft > 2) {
        Sheet leg = portrait.On(kLegRegion);
        leg.Band(0, shaft, shoes.main)
            .Band(shaft - 22, shaft, isSporty ? shoes.trim : shoes.main.Shaded(0.72f));
        // Laces stop 25 short of the top to stay clear of the border: a shaft of 180 gets them at
        // 100, 122 and 144. Tall boots have none.
        for (float y = 100; y < shaft - 25 && shoes.cut != ShoeCut::TallBoots; y += 22)
            leg.Line({{-26, y}, {26, y}}, 7, isSporty ? kLinen : shoes.trim);
    }

    Sheet shoe = portrait.On(kShoeRegion);
    if (shoes.cut == ShoeCut::Sandals) {
        // Only the straps are painted, and the foot shows between them because the region is not
        // filled.
        shoe.Band(112, 142, shoes.main).Band(44, 70, shoes.main).Box({34, -90}, {46, 50}, shoes.main);
    } else {
        shoe.Fill(shoes.main).Glow({0, 160}, {34, 50}, kWhite.WithAlpha(isSporty ? 0.1f : 0.3f));
    }
    if (isSporty)
        shoe.Line({{50, -20}, {32, 25}}, 8, shoes.trim)
            .Line({{50, 10}, {32, 55}}, 8, shoes.trim)
            .Band(-90, -52, shoes.trim);
    if (shoes.cut == ShoeCut::HighTops) shoe.Band(160, 220, kLinen);
    if (shoes.cut == ShoeCut::Leather) shoe.Band(132, 137, kShadow);
    // Bares the top of the foot, then goes back to the normal brush for the sole.
    if (shoes.cut == ShoeCut::Pumps)
        shoe.Use(portrait.uncover).Oval({0, 10}, {40, 112}, portrait.bare).Use(Brush::Over);
    // The sole comes last so that it covers the ends of stripes, straps and toe caps. On this
    // region x grows towards the sole, and the part beyond 80 is darkened.
    shoe.Box({isSporty ? 56.0f : 60.0f, -90}, {120, 220}, isSporty ? kLinen : shoes.trim)
        .Box({80, -90}, {120, 220}, kShadow);
}

}  // namespace kerb::figure
