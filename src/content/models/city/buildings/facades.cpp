/*
 * Paints the walls of low buildings into one atlas and tells callers which part of it to show. A
 * row of kStrips becomes one strip of the atlas, four bays wide, with the day picture and the
 * night picture painted from the same table and window openings so that they line up. The painting
 * functions work in a square of 128 units per bay, and ForEachBay scales that to the texture at
 * hand. PickFacade chooses a strip by its index, and Facade::Cell turns the index into texture
 * coordinates. The order of kStrips, the order of Window and the texture sizes therefore depend on
 * one another.
 */
#include "content/models/city/buildings/facades.h"

#include <array>
#include <vector>

#include "content/art/painter.h"
#include "content/models/kit/mesh_builder.h"

namespace kerb {
namespace {

enum class Window { Sash, Arched, Shuttered, Pediment, French, Balcony, Picture, Factory, Clerestory };

struct Strip {
    WallFamily family;
    Window window;
    uint32_t wall;
    uint32_t trim;
    uint32_t accent;  ///< shutters, railings and panels
};

using enum WallFamily;
// A row's index is its place in the atlas, counted from the top. PaneCell names one row by its
// index, and the texture heights in FacadeMaterial allow for exactly 32 rows, so adding or moving
// a row means changing those too. PickFacade needs at least one row for every family it may be
// asked for.
constexpr std::array<Strip, 32> kStrips{{
    {Brick, Window::Sash, 0xB85A42, 0xF4EDE0, 0x2F3A40},
    {Brick, Window::Arched, 0x96503E, 0xE9DCC4, 0x2F3A40},
    {Brick, Window::French, 0xCF7A4E, 0xF7F1E4, 0x26323A},
    {Brick, Window::Sash, 0xD4AE74, 0xFBF7EE, 0x2F3A40},
    {Brick, Window::Pediment, 0xA8483C, 0xF1E6D0, 0x2F3A40},
    {Stucco, Window::Shuttered, 0xF2C462, 0xFFFAEE, 0x3F7F66},
    {Stucco, Window::French, 0xEE9878, 0xFFF6EA, 0x2F3A40},
    {Stucco, Window::Pediment, 0x9CCDB6, 0xFFFFF6, 0x2F3A40},
    {Stucco, Window::Sash, 0x8DB8DC, 0xFFFFFA, 0x2F3A40},
    {Stucco, Window::Shuttered, 0xF6E8CC, 0xFFFFFF, 0x3E72A8},
    {Stucco, Window::Arched, 0xE8A8A4, 0xFFF8F0, 0x2F3A40},
    {Stucco, Window::Shuttered, 0xDD7F54, 0xFCEFD8, 0x5A4636},
    {Stucco, Window::French, 0xF4F0E6, 0xDCD2BE, 0x26323A},
    {Stone, Window::Pediment, 0xE2D2B2, 0xF6EDD8, 0x2F3A40},
    {Stone, Window::Arched, 0xCDC6BA, 0xEDE8DE, 0x2F3A40},
    {Stone, Window::French, 0xE0BE94, 0xF5E6CC, 0x26323A},
    {Flats, Window::Balcony, 0xF1EDE4, 0xFFFFFF, 0x3FA7B0},
    {Flats, Window::Balcony, 0xE8D3B0, 0xFAF5EA, 0xE07A4A},
    {Flats, Window::Picture, 0x7F93A6, 0xE9EDF0, 0xF2C14E},
    {Flats, Window::Picture, 0xD98E68, 0xF5EEE2, 0x4A5560},
    {Boards, Window::Shuttered, 0xF7F3E8, 0xFFFFFF, 0x38618C},
    {Boards, Window::Sash, 0xB8483E, 0xFFFFFF, 0x2F3A40},
    {Boards, Window::Shuttered, 0xF3D680, 0xFFFFFF, 0x56805A},
    {Boards, Window::Sash, 0x7FA9C9, 0xFFFFFF, 0x2F3A40},
    {Boards, Window::Shuttered, 0xA5C4A0, 0xFFFFFF, 0xF5F0E2},
    {Boards, Window::Sash, 0xF0B9A0, 0xFFFFFF, 0x2F3A40},
    {Mill, Window::Factory, 0xA9553E, 0xD9CBB2, 0x2C3B38},
    {Mill, Window::Factory, 0xC29A68, 0xE8DEC8, 0x2C3B38},
    {Shed, Window::Clerestory, 0x5C8DB3, 0xE8ECEE, 0x2F3A40},
    {Shed, Window::Clerestory, 0xC9CED0, 0xF2F4F4, 0x2F3A40},
    {Shed, Window::Clerestory, 0x5E9A86, 0xE8ECEE, 0x2F3A40},
    {Shed, Window::Clerestory, 0xC8704A, 0xF0E8DC, 0x2F3A40},
}};

constexpr int kBaysAcross = 4;
constexpr float kBay = 128;  ///< pixels, either way
constexpr Color kShade = kBlack.WithAlpha(0.22f);
constexpr std::array kCurtains{Rgb(0xF2EBDC), Rgb(0xE8D2A8), Rgb(0xD9E2E8), Rgb(0xE0B0A0)};
constexpr std::array kLamplight{Rgb(0xF0B040), Rgb(0xE89428), Rgb(0xE8C060), Rgb(0x90A0A8)};

/// Where the glass is within a bay, and how many panes it has.
struct Opening {
    // In the 128 units of a bay, with y running down from the top.
    Rect glass;
    int columns;
    int rows;
};

/// In the order of Window.
constexpr std::array<Opening, 9> kOpenings{{
    {{41, 28, 46, 70}, 2, 2},
    {{41, 36, 46, 64}, 2, 2},
    {{43, 30, 42, 66}, 2, 3},
    {{42, 36, 44, 66}, 2, 2},
    {{40, 22, 48, 92}, 2, 3},
    {{14, 22, 100, 62}, 3, 1},
    {{16, 26, 70, 72}, 2, 1},
    {{24, 26, 80, 76}, 5, 4},
    {{12, 20, 104, 24}, 4, 1},
}};

// The window's value is the index, so kOpenings needs an entry for every Window, in the same
// order.
const Opening& OpeningOf(const Strip& strip) { return kOpenings[static_cast<size_t>(strip.window)]; }

constexpr Rect Grown(Rect r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

void PaintMasonry(Painter& p, Color wall, Vec2 unit, float variety, Color mortar) {
    p.Fill(mortar);
    for (int row = 0; row * unit.y < kBay; ++row) {
        // Odd rows are shifted by half a unit, and the extra column at -1 fills the gap this
        // leaves on the left.
        for (int column = -1; column * unit.x < kBay; ++column) {
            // The unit cut off by the left edge takes the shade of the one cut off by the right
            // edge, so that the two halves match where bays meet. With units 16 wide, column -1
            // covers -8 to 8 and borrows the shade of column 7, which covers 120 to 136. This
            // needs a unit width that divides 128.
            const int wrapped = column < 0 ? static_cast<int>(kBay / unit.x) - 1 : column;
            const float shade = 1 + variety * (CellNoise(wrapped, row) - 0.5f);
            p.Box({(column + 0.5f * (row % 2)) * unit.x, row * unit.y, unit.x - 1, unit.y - 1},
                  wall.Shaded(shade));
        }
    }
}

void PaintWall(Painter& p, const Strip& strip) {
    const Color wall = Rgb(strip.wall);
    switch (strip.family) {
        case Brick:
        case Mill: PaintMasonry(p, wall, {16, 8}, 0.2f, Lerp(wall, Rgb(0xD8CCB8), 0.45f)); break;
        case Stone: PaintMasonry(p, wall, {64, 16}, 0.07f, wall.Shaded(0.8f)); break;
        case Stucco:
        case Flats:
            p.Fill(wall).Box({0, 121, kBay, 4}, Rgb(strip.trim)).Box({0, 125, kBay, 2}, kShade);
            break;
        case Boards:
            p.Fill(wall);
            for (float y = 6; y < kBay; y += 8) p.Box({0, y, kBay, 1.5f}, wall.Shaded(0.8f));
            break;
        case Shed:
            p.Fill(wall);
            for (float x = 0; x < kBay; x += 8) p.Box({x, 0, 2.5f, kBay}, wall.Shaded(0.8f));
            break;
    }
}

void PaintGlazingBars(Painter& p, const Opening& opening, Color color) {
    const Rect& g = opening.glass;
    // Bars stand between panes, so there is one fewer than there are panes. The factory window, 80
    // wide from x = 24 with 5 columns, has bars centred on 40, 56, 72 and 88.
    for (int i = 1; i < opening.columns; ++i) {
        p.Box({g.x + g.width * i / opening.columns - 1.2f, g.y, 2.4f, g.height}, color);
    }
    for (int i = 1; i < opening.rows; ++i) {
        p.Box({g.x, g.y + g.height * i / opening.rows - 1.2f, g.width, 2.4f}, color);
    }
}

/// Glass with a blind or curtains behind it, and the shade of the reveal.
void PaintGlass(Painter& p, Rect g, Dice& dice) {
    // Replace puts kGlassAlpha into the picture itself instead of blending it with the wall
    // beneath. The glazing bars have to come after this, or they would be wiped out.
    p.Use(Brush::Replace)
        .Box(g, LinearGradient({0, g.y}, Rgb(0x5F8CB0, kGlassAlpha), {0, g.y + g.height},
                               Rgb(0x273A50, kGlassAlpha)));
    p.Use(Brush::Tint);
    const Color cloth = dice.Pick(kCurtains).WithAlpha(0.75f);
    // About 35% of windows get a blind and 39% curtains (0.6 of the other 65%), which leaves 26%
    // bare.
    if (dice.Chance(0.35f)) {
        p.Box({g.x, g.y, g.width, g.height * dice.Range(0.2f, 0.55f)}, cloth);
    } else if (dice.Chance(0.6f)) {
        const float right = g.x + g.width;
        const float bottom = g.y + g.height;
        p.Polygon({{g.x, g.y}, {g.x + 15, g.y}, {g.x + 6, bottom}, {g.x, bottom}}, cloth);
        p.Polygon({{right, g.y}, {right - 15, g.y}, {right - 6, bottom}, {right, bottom}}, cloth);
    }
    // The shade falls along the top and the left, as if the glass were set back in the wall. The
    // brush goes back to Over because the bars, the sill and the guard are painted next with the
    // same painter.
    p.Box({g.x, g.y, g.width, 5}, kBlack.WithAlpha(0.35f))
        .Box({g.x, g.y, 3, g.height}, kShade)
        .Use(Brush::Over);
}

void PaintLedge(Painter& p, Rect ledge, Color color) {
    p.Box({ledge.x + 1, ledge.y + ledge.height, ledge.width - 2, 3.5f}, kShade).Box(ledge, color);
}

void PaintFlowerBox(Painter& p, Rect g, Dice& dice) {
    constexpr std::array kBlooms{Rgb(0xE8484E), Rgb(0xF58FB4), Rgb(0xFFD24A)};
    const float top = g.y + g.height;
    const Color bloom = dice.Pick(kBlooms);
    // Leaves first, then blooms, then the box, which hides the lower edges of both.
    for (float x = g.x + 2; x < g.x + g.width; x += 6) p.Disc({x, top - dice.Range(0, 4)}, 5, Rgb(0x4C8A3C));
    for (float x = g.x + 3; x < g.x + g.width; x += 6) p.Disc({x, top - dice.Range(1, 8)}, 2.4f, bloom);
    PaintLedge(p, {g.x - 3, top + 1, g.width + 6, 8}, Rgb(0x8A5638));
}

/// What lies under the frame: heads, shutters and panels.
void PaintSurround(Painter& p, const Strip& strip, Rect g) {
    const Color trim = Rgb(strip.trim);
    const Color accent = Rgb(strip.accent);
    switch (strip.window) {
        case Window::Sash:
        case Window::Factory: PaintLedge(p, {g.x - 7, g.y - 13, g.width + 14, 9}, trim); break;
        case Window::Arched:
            // The discs are centred on the top edge of the glass, so their lower halves disappear
            // under the frame and the glass that PaintBay adds next, and a half-round head
            // remains.
            p.Disc({64, g.y}, 28, trim).Disc({64, g.y}, 21, Rgb(0x4A7092)).Box({60, g.y - 32, 8, 12}, trim);
            p.Line({64, g.y}, {50, g.y - 16}, 2, trim).Line({64, g.y}, {78, g.y - 16}, 2, trim);
            break;
        case Window::Pediment:
            p.Polygon({{g.x - 11, g.y - 12}, {64, g.y - 27}, {g.x + g.width + 11, g.y - 12}}, trim);
            PaintLedge(p, {g.x - 11, g.y - 13, g.width + 22, 5}, trim);
            break;
        case Window::Shuttered:
            // Shutters are 20 wide and end 4 short of the glass, just where the frame begins. For
            // glass from 43 to 85 they cover 19 to 39 and 89 to 109.
            for (const float x : {g.x - 24, g.x + g.width + 4}) {
                PaintLedge(p, {x, g.y - 3, 20, g.height + 6}, accent);
                for (float y = g.y + 2; y < g.y + g.height; y += 6) p.Box({x + 3, y, 14, 2}, kShade);
            }
            break;
        case Window::Picture: p.Box({g.x + g.width, g.y - 4, 28, g.height + 8}, accent); break;
        default: break;
    }
}

/// What stands in front of the glass: railings and balconies.
void PaintGuard(Painter& p, Window window, Rect g, Color color) {
    if (window == Window::French) {
        p.Box({g.x - 10, 86, g.width + 20, 3}, color);
        for (float x = g.x - 10; x < g.x + g.width + 10; x += 6) p.Box({x, 86, 2, 30}, color);
    } else if (window == Window::Balcony) {
        p.Box({6, 80, 116, 38}, color).Box({4, 77, 120, 4}, color.Shaded(0.7f));
    }
}

// Paints from back to front: wall, surround, frame, glass, bars, sill, guard and flowers, where
// each layer covers the edges of those before it. The number of draws from the dice varies from
// bay to bay, so altering one strip also changes the blinds and flowers of the strips after it.
void PaintBay(Painter& p, const Strip& strip, Dice& dice) {
    const Opening& opening = OpeningOf(strip);
    const Rect g = opening.glass;
    const Color frame = Rgb(strip.window == Window::Factory ? strip.accent : strip.trim);
    PaintWall(p, strip);
    PaintSurround(p, strip, g);
    p.Box(Grown(g, 5.5f), kBlack.WithAlpha(0.12f)).Box(Grown(g, 4), frame);
    PaintGlass(p, g, dice);
    PaintGlazingBars(p, opening, frame);
    PaintLedge(p, {g.x - 8, g.y + g.height + 2, g.width + 16, 5}, Rgb(strip.trim));
    PaintGuard(p, strip.window, g, Rgb(strip.accent));
    const bool hasSill = strip.window == Window::Sash || strip.window == Window::Shuttered;
    if (hasSill && dice.Chance(0.35f)) PaintFlowerBox(p, g, dice);
}

// Paints just what glows, over black. The bars and the guard are painted again, nearly dark or
// black, so that they stand out against the light where the day picture has them.
void PaintLitBay(Painter& p, const Strip& strip, Dice& dice) {
    const Opening& opening = OpeningOf(strip);
    const Rect g = opening.glass;
    const Color light = dice.Pick(kLamplight).Shaded(dice.Range(0.7f, 1));
    p.SoftBox(Grown(g, 4), 12, light.WithAlpha(0.16f));
    p.Box(g, LinearGradient({0, g.y}, light, {0, g.y + g.height}, light.Shaded(0.7f)));
    PaintGlazingBars(p, opening, light.Shaded(0.25f));
    PaintGuard(p, strip.window, g, kBlack);
}

/// Calls `paint(strip, row, bay)` within each bay of an atlas that has `pixels` to a bay.
template <class PaintOne>
void ForEachBay(Painter& p, float pixels, PaintOne paint) {
    for (int row = 0; row < std::ssize(kStrips); ++row) {
        for (int bay = 0; bay < kBaysAcross; ++bay) {
            // Maps the bay's square of `pixels` onto 128 by 128 units, so the same numbers serve
            // the day atlas at 128 pixels to a bay and the night atlas at 64.
            p.Within({bay * pixels, row * pixels, pixels, pixels}, {kBay, kBay});
            paint(kStrips[row], row, bay);
        }
    }
}

void PaintStrips(Painter& p) {
    Dice dice(11);
    ForEachBay(p, kBay, [&](const Strip& strip, int, int) { PaintBay(p, strip, dice); });
}

void PaintLitStrips(Painter& p) {
    Dice dice(12);
    p.Fill(kBlack);
    ForEachBay(p, kBay / 2, [&](const Strip& strip, int row, int bay) {
        // Two bays in four are lit: the first and one that shifts from strip to strip. Row 5
        // lights bays 0 and 3. PaneCell relies on bay 0 being lit.
        if (bay == 0 || bay == 1 + row % 3) PaintLitBay(p, strip, dice);
    });
}

}  // namespace

Rect Facade::Cell(int firstBay, int bays) const {
    constexpr float kStripHeight = 1.0f / kStrips.size();
    constexpr float kMargin = kStripHeight * 1.5f / kBay;  // Keeps the next strip's colour out.
    // Strips count from the top but texture coordinates from the bottom, hence the 1 minus. Strip
    // 0 lies between 31/32 and 1, less a margin of 1.5 pixels at either end. The width may pass 1:
    // 6 bays from bay 3 run from 0.75 to 2.25, which relies on the texture repeating sideways.
    return {static_cast<float>(firstBay) / kBaysAcross, 1 - (strip + 1) * kStripHeight + kMargin,
            static_cast<float>(bays) / kBaysAcross, kStripHeight - 2 * kMargin};
}

Rect PaneCell() {
    constexpr int kFrenchStrip = 12;
    const Rect glass = OpeningOf(kStrips[kFrenchStrip]).glass;
    // The height of 62 stops short of the railing. The glass starts at 22, so the cell ends at 84,
    // and PaintGuard puts the rail at 86.
    return AtlasCell({glass.x, kFrenchStrip * kBay + glass.y, glass.width, 62},
                     Vec2{kBaysAcross, kStrips.size()} * kBay);
}

Facade PickFacade(WallFamily family, Dice& dice) {
    std::vector<int> strips;
    for (int i = 0; i < std::ssize(kStrips); ++i) {
        if (kStrips[i].family == family) strips.push_back(i);
    }
    // The list is never empty, since each WallFamily has at least two rows in kStrips.
    const int strip = dice.Pick(strips);
    return {strip, Rgb(kStrips[strip].wall), Rgb(kStrips[strip].trim)};
}

const MaterialPtr& FacadeMaterial() {
    // Painted on the first call and shared from then on. The sizes follow from the table: 4 bays
    // by 32 strips at 128 pixels make 512 by 4096, and half of that at night.
    static const MaterialPtr material =
        MakeMaterial({.texture = PaintTexture(512, 4096, PaintStrips),
                      .gloss = 0.6f,
                      .isGlossMasked = true,
                      .nightEmission = kWhite,
                      .nightTexture = PaintTexture(256, 2048, PaintLitStrips)});
    return material;
}

}  // namespace kerb
