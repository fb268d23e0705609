/*
 * Paints the repeating walls of towers: each skin has a day texture and a half-size night one,
 * both a grid of eight bays by eight storeys. The same pane rectangles serve day and night, so the
 * lit windows fall on the glass. A skin's material is made when it is first asked for and then
 * kept. TowerCell turns counts of bays and storeys into the part of the picture to use.
 */
#include <array>

#include "content/art/painter.h"
#include "content/models/city/buildings/facades.h"

namespace kerb {
namespace {

constexpr int kBaysAcross = 8;  ///< and as many storeys
constexpr float kBay = 64;      ///< pixels

struct SkinLook {
    Color wall;
    Color glass;
    std::array<Rect, 2> panes;
    Rect spandrel;  ///< the darker panel between two storeys
};

/// In the order of TowerSkin.
constexpr std::array<SkinLook, 3> kSkins{{
    {Rgb(0xE6EEF2), Rgb(0xA4C4DC), {{{1, 1, 30.5f, 47}, {32.5f, 1, 30.5f, 47}}}, {1, 49.5f, 62, 13.5f}},
    {Rgb(0xFAF8F4), Rgb(0x4E7EA4), {{{0.5f, 10, 31, 34}, {32.5f, 10, 31, 34}}}, {0, 44, 64, 2}},
    {Rgb(0xF8F4EC), Rgb(0x466A8C), {{{11, 8, 19, 40}, {34, 8, 19, 40}}}, {11, 48, 42, 16}},
}};

template <class PaintOne>
void ForEachBay(Painter& p, float pixels, PaintOne paint) {
    for (int row = 0; row < kBaysAcross; ++row) {
        for (int bay = 0; bay < kBaysAcross; ++bay) {
            p.Within({bay * pixels, row * pixels, pixels, pixels}, {kBay, kBay});
            paint(bay, row);
        }
    }
}

void PaintSkin(Painter& p, const SkinLook& look) {
    Dice dice(21);
    p.Fill(look.wall);
    ForEachBay(p, kBay, [&](int bay, int row) {
        const float cloud = TileNoise(Vec2{bay + row, row} / static_cast<float>(kBaysAcross), 2);
        p.Box(look.spandrel, Lerp(look.wall, look.glass, 0.6f).Shaded(0.8f));
        for (const Rect& pane : look.panes) {
            const Color glass = look.glass.Shaded(0.72f + 0.5f * cloud + dice.Range(-0.05f, 0.05f));
            // The pane replaces what is below it, glass alpha included, and the shading is then
            // tinted on. Over has to be restored for the spandrel of the next bay.
            p.Use(Brush::Replace).Box(pane, glass.WithAlpha(kGlassAlpha)).Use(Brush::Tint);
            if (dice.Chance(0.2f))
                p.Box({pane.x, pane.y, pane.width, dice.Range(8, 24)}, kWhite.WithAlpha(0.3f));
            p.Box({pane.x, pane.y, pane.width, 3}, kBlack.WithAlpha(0.25f)).Use(Brush::Over);
        }
    });
}

/// Offices are lit a few bays at a time, and some floors hardly at all.
void PaintLitSkin(Painter& p, const SkinLook& look) {
    Dice dice(22);
    p.Fill(kBlack);
    ForEachBay(p, kBay / 2, [&](int bay, int row) {
        // Halving as a whole number gives bays the same value in pairs, and adding the row shifts
        // the pairs from floor to floor. The limit depends on the row alone: a floor noise of 0.1
        // makes it 0.25, and 0.9 makes it 0.65. The return skips one bay, which stays black.
        if (CellNoise((bay + row) / 2, row, 3) > 0.2f + 0.5f * CellNoise(0, row, 4)) return;
        const Color light = row % 3 == 0 ? Rgb(0xCFE4FF) : Rgb(0xFFDC9A);
        for (const Rect& pane : look.panes) p.Box(pane, light.Shaded(dice.Range(0.45f, 0.9f)));
    });
}

}  // namespace

const MaterialPtr& TowerMaterial(TowerSkin skin) {
    static std::array<MaterialPtr, kSkins.size()> materials;
    const auto index = static_cast<size_t>(skin);
    if (!materials[index]) {
        materials[index] = MakeMaterial(
            {.texture = PaintTexture(512, 512, [index](Painter& p) { PaintSkin(p, kSkins[index]); }),
             .gloss = 0.7f,
             .isGlossMasked = true,
             .nightEmission = kWhite,
             .nightTexture =
                 PaintTexture(256, 256, [index](Painter& p) { PaintLitSkin(p, kSkins[index]); })});
    }
    return materials[index];
}

// Sizes may pass 1: twenty storeys give a height of 2.5, which counts on the skin repeating.
Rect TowerCell(int firstBay, int firstStorey, int bays, int storeys) {
    constexpr float kStep = 1.0f / kBaysAcross;
    return {firstBay * kStep, firstStorey * kStep, bays * kStep, storeys * kStep};
}

}  // namespace kerb
