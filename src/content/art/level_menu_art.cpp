/*
 * Makes the textures of the level game's menus, gauges and result screens and keeps them in one
 * LevelMenuArt. Small functions each describe a kind of picture, such as a button, a card or a
 * caption, and pass a callback to Picture, which hands the size back to it when it paints. The
 * buttons, cards and tiles share PaintPlate as their ground and take their colours from a Face.
 * The glyph atlas is different: its layout comes from the tables of HUD_Label, so picture and
 * tables have to agree.
 */
#include "content/art/level_menu_art.h"

#include "content/art/painter.h"
#include "content/ui/theme.h"
#include "levelgame/gauges/label.h"

namespace kerb {
namespace {

/// The colours of a button: its plate from top to bottom, and what is written on it.
struct Face {
    Color top;
    Color foot;
    Color ink;
};

constexpr Face kMainFace{Rgb(0xFFD95A), Rgb(0xFFB612), Theme::kInk};
constexpr Face kPlainFace{Rgb(0x4A5770), Rgb(0x323C4E), Theme::kPaper};
constexpr Face kCardFace{Rgb(0x303A4C), Rgb(0x1E242E), Theme::kPaper};
constexpr Face kLevelFace{Rgb(0x3E8FE0), Rgb(0x235EB0), Theme::kPaper};
constexpr Face kLockedFace{Rgb(0x293140, 0.82f), Rgb(0x1E242E, 0.82f), Rgb(0x66738A)};
// PauseButton takes only the top and the ink, as its disc has no gradient.
constexpr Face kGlassFace{Theme::kInk.WithAlpha(0.68f), Theme::kInk.WithAlpha(0.68f), Theme::kPaper};
constexpr Color kHollow = Theme::kInk.WithAlpha(0.6f);

/// A picture that is painted in the units of the screens, which are 1200 high.
TexturePtr Picture(Vec2 size, std::function<void(Painter&, Vec2 size)> paint) {
    // The sizes are whole numbers, so the cast loses nothing and one unit is one pixel.
    return PaintPicture(static_cast<int>(size.x), static_cast<int>(size.y),
                        [size, paint = std::move(paint)](Painter& p) { paint(p, size); });
}

/// Fills the picture but for a margin that takes its shadow.
void PaintPlate(Painter& p, Vec2 size, const Face& face, float radius) {
    // The margin is 7 at the sides, 4 above and 12 below. The shadow is moved down by 5 and blurs
    // over 6 more, so on a picture 188 high it ends at 187, just inside.
    const Rect plate{7, 4, size.x - 14, size.y - 16};
    // Any larger radius ends as half the height, which gives fully round ends: a plate 124 high
    // gets at most 62.
    radius = std::min(radius, plate.height / 2);
    // The rim fades with the square of the plate's alpha: 0.2 on a solid plate, about 0.13 on the
    // locked one with its 0.82.
    p.SoftBox({plate.x, plate.y + 5, plate.width, plate.height}, 6, kBlack.WithAlpha(0.35f), radius)
        .Box(plate, LinearGradient({0, 0}, face.top, {0, size.y}, face.foot), radius)
        .Frame(plate, 2.5f, kWhite.WithAlpha(0.2f * face.top.a * face.top.a), radius);
}

// Ten corners, 36 degrees apart from the top, lie in turn at 0.9 and 0.44 of the radius. The
// stroke along them adds another 0.1 and rounds the points, so the tips reach the full radius.
void PaintStar(Painter& p, Vec2 center, float radius, const Paint& paint) {
    std::vector<Vec2> corners;
    // The eleventh corner repeats the first to close the stroke. It is taken off again before the
    // polygon is filled.
    for (int i = 0; i <= 10; ++i) {
        const float angle = Radians(36 * static_cast<float>(i));
        corners.push_back(center +
                          Vec2{std::sin(angle), -std::cos(angle)} * radius * (i % 2 == 0 ? 0.9f : 0.44f));
    }
    p.Polyline(corners, radius * 0.2f, paint);
    corners.pop_back();
    p.Polygon(corners, paint);
}

void PaintGoldStar(Painter& p, Vec2 center, float radius) {
    // A dark copy slightly lower shows as an edge under the star. It has to be painted first.
    PaintStar(p, center + Vec2{0, radius * 0.07f}, radius, Rgb(0x8A5200));
    // The gradient is given in the picture's coordinates, so it must be built around the star's
    // own centre.
    PaintStar(p, center, radius,
              LinearGradient({0, center.y - radius}, Rgb(0xFFEC8F), {0, center.y + radius}, Rgb(0xFFA90A)));
}

void PaintChequers(Painter& p, Rect band, int rows, Color color) {
    const float side = band.height / static_cast<float>(rows);
    for (int row = 0; row < rows; ++row) {
        // Odd rows start one square further in. Only the left edge of a square is tested, so the
        // last one may stick out of the band by almost a whole side.
        for (float x = band.x + side * static_cast<float>(row % 2); x < band.x + band.width; x += 2 * side)
            p.Box({x, band.y + side * static_cast<float>(row), side, side}, color);
    }
}

/// White with a dark rim, to be read over the road as well as on a panel.
void PaintRimmedGlyph(Painter& p, std::string_view character, Vec2 center) {
    constexpr float kSize = 56;
    // Twelve dark copies on a circle of radius 2 make the rim. The extra 0.4 moves them all down
    // by 0.8, so the rim is thicker below, 2.8 against 1.2 above. The white glyph must come last.
    for (int i = 0; i < 12; ++i) {
        const float angle = Radians(30 * static_cast<float>(i));
        p.Text(character, center + Vec2{std::sin(angle), std::cos(angle) + 0.4f} * 2.0f, kSize, Theme::kInk);
    }
    p.Text(character, center, kSize, kWhite);
}

TexturePtr GlyphAtlas() {
    // Twice as many pixels as the table counts, since the clock is drawn at twice the glyphs' size.
    constexpr int kPixels = 2 * HUD_Label::kAtlasSize;
    const auto paint = [](Painter& p) {
        // From here on, coordinates are those of the HUD_Label tables, at two pixels to a unit.
        p.Whole(Vec2(HUD_Label::kAtlasSize));
        for (int id = 0; id < HUD_Label::kGlyphCount; ++id) {
            const Vec2 center{HUD_Label::px[id] + HUD_Label::w[id] / 2, HUD_Label::py[id] + 27};
            if (id == HUD_Label::kStarGlyph) {
                PaintGoldStar(p, center + Vec2{0, 2}, 23);
            } else if (id == HUD_Label::kClockGlyph) {
                p.Icon("timer", center, 46, kWhite);
            } else {
                // For the ordinary glyphs the id is also the position in kCharacters, so that
                // string must keep the same order as px, py and w.
                PaintRimmedGlyph(p, HUD_Label::kCharacters.substr(id, 1), center);
            }
        }
    };
    return PaintTexture(kPixels, kPixels, paint, {.wrap = Wrap::Clamp});
}

/// Ink that thins out from the top down.
TexturePtr Veil(float atTop, float atFoot, float fadesUntil) {
    // Four pixels of width are enough, because the shade depends on the height alone and the
    // picture is stretched.
    return Picture({4, 256}, [=](Painter& p, Vec2 size) {
        p.Fill(Paint([=](Vec2 point) {
            // With 0.55, 0 and 0.62, the alpha is 0.55 at the top, half of that at 31% of the
            // height, and 0 from 62% down.
            return Rgb(0x0B2C6E, Lerp(atTop, atFoot, SmoothStep(0, fadesUntil, point.y / size.y)));
        }));
    });
}

TexturePtr Caption(Vec2 area, const char* words, float letterSize, Color color = Theme::kPaper) {
    // The capture copies the pointer and not the letters, so the words must outlive the painting.
    // String literals do, and the same holds for the other functions here that take const char*.
    return Picture(area, [=](Painter& p, Vec2 size) {
        p.Text(words, size / 2.0f + Vec2{0, 4}, letterSize, kBlack.WithAlpha(0.35f), Font::BlackItalic)
            .Text(words, size / 2.0f, letterSize, color, Font::BlackItalic);
    });
}

TexturePtr RoundButton(float side, const char* icon, const Face& face) {
    return Picture(Vec2(side), [=](Painter& p, Vec2 size) {
        PaintPlate(p, size, face, kRound);
        // The plate's uneven margin puts its middle 4 above that of the picture: for a side of 140
        // it runs from 4 to 128, with its middle at 66.
        p.Icon(icon, size / 2.0f - Vec2{0, 4}, side * 0.55f, face.ink);
    });
}

TexturePtr SquareButton(const char* icon, const char* word, const Face& face) {
    return Picture({188, 188}, [=](Painter& p, Vec2 size) {
        PaintPlate(p, size, face, 38);
        p.Icon(icon, {94, 72}, 96, face.ink).Text(word, {94, 142}, 27, face.ink, Font::Black);
    });
}

TexturePtr WideButton(Vec2 area, const char* icon, const char* word, const Face& face) {
    return Picture(area, [=](Painter& p, Vec2 size) {
        const float letters = size.y * 0.4f;
        const float symbol = size.y * 0.56f;
        // Centres symbol and word as one group. The group is counted with 1.25 symbols but the
        // word starts after 1.1, so the pair sits 0.075 of a symbol to the left, about 6.5 units
        // on a button 154 high. The letters follow the height alone, so a longer word needs a
        // wider area.
        const Vec2 start{(size.x - symbol * 1.25f - TextWidth(word, letters, Font::Black)) / 2,
                         size.y / 2 - 4};
        PaintPlate(p, size, face, kRound);
        p.Icon(icon, start + Vec2{symbol / 2, 0}, symbol, face.ink)
            .Text(word, start + Vec2{symbol * 1.1f, 0}, letters, face.ink, Font::Black, Align::Left);
    });
}

void PaintWheel(Painter& p, Vec2 hub) {
    // The rim covers 77 to 99 from the hub, so spokes that end at about 84 run into it without a
    // gap.
    p.Ring(hub, 88, 22, Theme::kYellow)
        .Polyline({hub + Vec2{-84, -8}, hub + Vec2{0, -2}, hub + Vec2{84, -8}}, 24, Theme::kYellow)
        .Line(hub, hub + Vec2{0, 84}, 24, Theme::kYellow)
        .Disc(hub, 32, Theme::kYellow)
        .Disc(hub, 13, Theme::kPanel);
}

void PaintArrows(Painter& p, Vec2 center) {
    for (const float side : {-1.0f, 1.0f}) {
        // Discs of radius 66, set 76 from the centre, leave a gap of 20 between them. Multiplying
        // by side mirrors the chevron, so each points outwards.
        const Vec2 key = center + Vec2{side * 76, 0};
        p.Disc(key, 66, Theme::kYellow)
            .Polyline({key + Vec2{-side * 10, -28}, key + Vec2{side * 18, 0}, key + Vec2{-side * 10, 28}}, 17,
                      Theme::kPanel);
    }
}

void PaintTiltedPhone(Painter& p, Vec2 center) { p.Icon("screen_rotation", center, 200, Theme::kYellow); }

// The emblem is a plain function that paints around the centre it is given, so a new way of
// steering needs only another such function.
TexturePtr SteeringCard(void (*paintEmblem)(Painter&, Vec2), const char* name, const char* hint) {
    return Picture({420, 420}, [=](Painter& p, Vec2 size) {
        PaintPlate(p, size, kCardFace, 48);
        paintEmblem(p, {210, 152});
        p.Text(name, {210, 305}, 52, Theme::kPaper, Font::Black)
            .Text(hint, {210, 360}, 27, Theme::kMuted, Font::SemiBold);
    });
}

/// A level that is still to be won stands out in yellow.
TexturePtr LevelTile(int stars) {
    return Picture({268, 252}, [stars](Painter& p, Vec2 size) {
        PaintPlate(p, size, stars == 0 ? kMainFace : kLevelFace, 40);
        p.Disc({134, 99}, 58, Theme::kPanel).Ring({134, 99}, 58, 5, Theme::kPaper);
        for (int i = 0; i < 3; ++i) {
            const Vec2 center{134 + 64 * static_cast<float>(i - 1), 200};
            // The empty places have to show on either plate: a solid dark blue on the blue one, a
            // thin dark veil on the yellow one.
            const Color notWon = stars ? Rgb(0x1A4480) : Rgb(0x14181F, 0.28f);
            // The stars fill from the left: with two won, those at x 70 and 134 are gold and the
            // one at 198 is empty.
            i < stars ? PaintGoldStar(p, center, 28) : PaintStar(p, center, 26, notWon);
        }
    });
}

TexturePtr LockedTile() {
    // The same size as LevelTile, so that either can stand in the same place.
    return Picture({268, 252}, [](Painter& p, Vec2 size) {
        PaintPlate(p, size, kLockedFace, 40);
        p.Icon("lock", {134, 120}, 96, kLockedFace.ink);
    });
}

/// Hangs from the top of the screen, and ends above the banner's band in a chequered hem.
TexturePtr HangingPanel() {
    return Picture({960, 1200}, [](Painter& p, Vec2 size) {
        constexpr float kHem = 925;
        // The sheet starts 60 above the picture, which hides its upper rounded corners. Its lower
        // edge falls exactly on kHem.
        const Rect sheet{14, -60, size.x - 28, kHem + 60};
        p.SoftBox(sheet, 14, kBlack.WithAlpha(0.4f), 48)
            .Box(sheet, LinearGradient({0, 0}, Rgb(0x303A4C, 0.96f), {0, kHem}, Rgb(0x1A1F29, 0.96f)), 48)
            .Use(Brush::Tint);
        // Tint leaves the alpha alone, so the squares cannot make the rounded corners solid.
        // Taking 20 off the width makes the last square end at 934, within the sheet's edge at
        // 946.
        PaintChequers(p, {sheet.x, kHem - 40, sheet.width - 20, 40}, 2, Theme::kYellow);
    });
}

TexturePtr TwoLineCaption(Vec2 area, const char* above, const char* words, Color color) {
    return Picture(area, [=](Painter& p, Vec2 size) {
        p.Text(above, {size.x / 2, 44}, 36, Theme::kMuted, Font::Black)
            .Text(words, {size.x / 2, 116}, 100, color, Font::BlackItalic);
    });
}

TexturePtr TimeLabel(const char* word) {
    return Picture({242, 70}, [word](Painter& p, Vec2) {
        p.Icon("timer", {56, 37}, 58, Theme::kYellow)
            .Text(word, {96, 37}, 48, Theme::kYellow, Font::Black, Align::Left);
    });
}

TexturePtr RecordBadge() {
    return Picture({222, 222}, [](Painter& p, Vec2 size) {
        const Vec2 center = size / 2.0f;
        // Sixteen discs, 22.5 degrees apart, give the badge a scalloped edge. They reach 88 + 19 =
        // 107 from the centre, inside the picture's 111.
        for (int i = 0; i < 16; ++i) {
            const float angle = Radians(22.5f * static_cast<float>(i));
            p.Disc(center + Vec2{std::sin(angle), std::cos(angle)} * 88.0f, 19, Theme::kGood);
        }
        p.Disc(center, 92, Theme::kGood)
            .Ring(center, 82, 4, Theme::kInk.WithAlpha(0.45f))
            .Text("NEW", center - Vec2{0, 24}, 44, Theme::kInk, Font::BlackItalic)
            .Text("BEST", center + Vec2{0, 22}, 50, Theme::kInk, Font::BlackItalic);
    });
}

TexturePtr BarPicture(Color color, float inset) {
    return Picture({512, 32}, [=](Painter& p, Vec2 size) {
        // The radius is half of what the inset leaves, so the ends stay round: an inset of 5 gives
        // a bar 22 high with a radius of 11. Over a back of the same size, 5 units show above and
        // below.
        p.Box({0, inset, size.x, size.y - 2 * inset}, color, size.y / 2 - inset);
    });
}

TexturePtr HeartPicture(Color color) {
    return Picture({100, 100}, [color](Painter& p, Vec2 size) {
        p.Icon("favorite", size / 2.0f, 100, kHollow).Icon("favorite", size / 2.0f, 84, color);
    });
}

/// The button's square is larger than the disc that is seen, to be easy to hit.
TexturePtr PauseButton() {
    return Picture({200, 200}, [](Painter& p, Vec2) {
        // The disc lies towards the top left and covers 4 to 136 each way. The rest of the square
        // stays clear.
        constexpr Vec2 kCenter{70, 70};
        p.Disc(kCenter, 66, kGlassFace.top)
            .Ring(kCenter, 64, 3.5f, kWhite.WithAlpha(0.3f))
            .Icon("pause", kCenter, 76, kGlassFace.ink);
    });
}

}  // namespace

const LevelMenuArt& TheLevelMenuArt() {
    // A local static is built at the first call and only then, even if several threads call at
    // once. The named initialisers must follow the order of the fields in LevelMenuArt, and
    // levelByStars is indexed by the number of stars won, 0 to 3.
    static const LevelMenuArt art{
        .glyphs = GlyphAtlas(),
        .titleVeil = Veil(0.55f, 0, 0.62f),
        .menuVeil = Veil(0.62f, 0.35f, 1),
        .play = WideButton({510, 154}, "play_arrow", "PLAY", kMainFace),
        .resume = WideButton({510, 154}, "play_arrow", "RESUME", kMainFace),
        .select = WideButton({390, 114}, "check", "SELECT", kMainFace),
        .home = RoundButton(140, "arrow_back", kPlainFace),
        .leftArrow = RoundButton(104, "chevron_left", kMainFace),
        .rightArrow = RoundButton(104, "chevron_right", kMainFace),
        .steeringCaption = Caption({799, 72}, "HOW DO YOU STEER?", 68),
        .wheel = SteeringCard(PaintWheel, "WHEEL", "Turn it with a finger"),
        .arrows = SteeringCard(PaintArrows, "ARROWS", "Hold left or right"),
        .tilt = SteeringCard(PaintTiltedPhone, "TILT", "Lean the device"),
        .levelsCaption = Caption({326, 70}, "LEVELS", 76),
        .locked = LockedTile(),
        .levelByStars = {LevelTile(0), LevelTile(1), LevelTile(2), LevelTile(3)},
        .pause = PauseButton(),
        .barBack = BarPicture(kHollow, 0),
        .healthBar = BarPicture(Theme::kGood, 5),
        .waitBar = BarPicture(Theme::kYellow, 5),
        .heart = HeartPicture(Theme::kBad),
        .heartOff = HeartPicture(Theme::kMuted),
        .panel = HangingPanel(),
        .completeCaption = TwoLineCaption({706, 170}, "LEVEL", "COMPLETE!", Theme::kPaper),
        .failedCaption = TwoLineCaption({423, 180}, "LEVEL", "FAILED", Theme::kBad),
        .pauseCaption = Caption({414, 84}, "PAUSED", 92),
        .fullStar = Picture({188, 188},
                            [](Painter& p, Vec2) {
                                // The upper tip reaches a full radius from the centre but the
                                // lower ones only about 0.83, so the centre sits 4 below the
                                // picture's middle.
                                PaintGoldStar(p, {94, 98}, 92);
                            }),
        .emptyStar = Picture({188, 188},
                             [](Painter& p, Vec2) {
                                 // Centre and radius are those of the full star, so that one
                                 // covers the other.
                                 PaintStar(p, {94, 98}, 92, Theme::kInk);
                             }),
        .timeLabel = TimeLabel("TIME"),
        .bestLabel = TimeLabel("BEST"),
        .recordBadge = RecordBadge(),
        .levels = SquareButton("grid_view", "LEVELS", kPlainFace),
        .restart = SquareButton("replay", "RESTART", kPlainFace),
        .mainRestart = SquareButton("replay", "RETRY", kMainFace),
        .next = SquareButton("play_arrow", "NEXT", kMainFace),
        .skip = SquareButton("skip_next", "SKIP", kPlainFace),
        .wideSkip = WideButton({470, 110}, "skip_next", "SKIP LEVEL", kPlainFace),
    };
    return art;
}

}  // namespace kerb
