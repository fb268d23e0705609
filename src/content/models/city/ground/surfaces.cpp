/*
 * Paints the city's repeating pictures in code and makes shared materials of them. The painters
 * work mostly in greys, because the colour comes from the vertices. kLooks pairs a painter with
 * the size of its repeat, and SurfaceMaterial and SurfaceRepeat both look it up by the value of
 * Surface, so the picture and its scale stay together. Materials are made when first asked for and
 * then kept.
 */
#include "content/models/city/ground/surfaces.h"

#include <array>

#include "content/art/painter.h"
#include "platform/math/random.h"

namespace kerb {
namespace {

constexpr int kSize = 256;

constexpr Color Grey(float value) { return {value, value, value, 1}; }

/// Rows of stones of slightly different shades, every other row shifted by half a stone.
void PaintCourses(Painter& p, int columns, int rows, float joint, float variety, float roundness) {
    const Vec2 stone{static_cast<float>(kSize) / columns, static_cast<float>(kSize) / rows};
    // Needed because the last stone of a shifted row runs over the right edge: with 4 columns it
    // spans 224 to 288 in a picture of 256. The number of rows should be even, so that the shift
    // also carries on from one repeat to the next above.
    p.Tiling();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const float x = (column + 0.5f * (row % 2)) * stone.x;
            p.Box({x + joint / 2, row * stone.y + joint / 2, stone.x - joint, stone.y - joint},
                  Grey(0.97f - variety * CellNoise(column, row)), roundness);
        }
    }
}

void PaintAsphalt(Painter& p) { p.Fill(Grey(0.88f)).Mottle(0.07f, 3, 4).Grain(0.07f); }

void PaintSlabs(Painter& p) {
    // This darker fill is what shows as the joints between the stones.
    p.Fill(Grey(0.72f));
    PaintCourses(p, 4, 6, 1.8f, 0.09f, 1);
    p.Mottle(0.03f, 4).Grain(0.025f);
}

void PaintSetts(Painter& p) {
    p.Fill(Grey(0.64f));
    PaintCourses(p, 6, 12, 2.2f, 0.2f, 4);
    p.Mottle(0.05f, 4).Grain(0.03f);
}

void PaintGrass(Painter& p) { p.Fill(Grey(0.88f)).Mottle(0.12f, 3, 2).Mottle(0.1f, 40, 2, 7).Grain(0.07f); }

void PaintTiles(Painter& p) {
    p.Fill(Grey(0.7f));
    PaintCourses(p, 12, 8, 1.6f, 0.16f, 3);
    // A shadow along one edge of each course, as if the next one overlapped it. The step of 32 is
    // 256 over the 8 rows above, and must change with them.
    for (float y = 0; y < kSize; y += 32) {
        p.Box({0, y, kSize, 12}, LinearGradient({0, y}, kBlack.WithAlpha(0.35f), {0, y + 12}, kClear));
    }
}

void PaintRibs(Painter& p) {
    p.Fill(Grey(0.92f));
    // A groove and a bright edge every 32 pixels: 8 ribs to a picture, each 0.625 units wide at a
    // repeat of 5.
    for (float x = 0; x < kSize; x += 32)
        p.Box({x, 0, 8, kSize}, Grey(0.7f)).Box({x + 8, 0, 4, kSize}, kWhite);
    p.Mottle(0.05f, 3);
}

void PaintLeaves(Painter& p) {
    // A fixed seed, so the picture comes out the same each time.
    Dice dice(5);
    p.Fill(Grey(0.72f)).Tiling();
    for (int leaf = 0; leaf < 700; ++leaf) {
        const Vec2 at{dice.Range(0, kSize), dice.Range(0, kSize)};
        const Vec2 radii{dice.Range(6, 11), dice.Range(4, 8)};
        const float light = dice.Range(0.76f, 1);
        // The shadow goes down just before its leaf, so it darkens the leaves already painted and
        // not its own.
        p.Ellipse(at + Vec2{0, 3}, radii, kBlack.WithAlpha(0.16f));
        p.Ellipse(at, radii, Color{light, light, light * 0.9f, 1});
    }
}

void PaintLeafSpray(Painter& p) {
    Dice dice(6);
    // There is no fill beforehand: the gaps between the leaves are what the cutout removes.
    for (int leaf = 0; leaf < 64; ++leaf) {
        const float angle = leaf * 2.4f;
        // Turning 2.4 radians a leaf spreads them evenly without visible rows. The distance
        // shrinks from 50.4 to 6.3, so the inner leaves lie over the outer ones.
        const Vec2 at =
            Vec2{64, 64} + Vec2{std::sin(angle), std::cos(angle)} * (6.3f * std::sqrt(64.0f - leaf));
        // Two separate throws for the two components, so a leaf's length varies as well as its
        // direction.
        const Vec2 along =
            Vec2{std::sin(angle + dice.Range(-1, 1)), std::cos(angle + dice.Range(-1, 1))} * 10.0f;
        const Vec2 across = Vec2{along.y, -along.x} * 0.55f;
        const float light = dice.Range(0.74f, 1);
        p.Polygon({at - along, at - along * 0.4f + across, at + along * 0.3f + across, at + along * 1.1f,
                   at + along * 0.3f - across, at - along * 0.4f - across},
                  Color{light, light, light * 0.9f, 1});
    }
}

void PaintRailing(Painter& p) {
    p.Box({0, 4, 128, 9}, kWhite).Box({0, 108, 128, 7}, kWhite).Box({0, 0, 9, 128}, kWhite);
    // Five bars from 27 to 111. The broad post at the left edge belongs to the repeat, so the next
    // picture supplies the one on the right.
    for (float x = 27; x < 128; x += 21) p.Box({x, 8, 5, 104}, kWhite);
}

struct SurfaceLook {
    void (*paint)(Painter&);
    // Sets the real size of what is painted: 4 slabs across 7.5 units are 1.875 wide each.
    Vec2 repeat;
};

/// In the order of Surface.
constexpr std::array<SurfaceLook, 7> kLooks{{
    {PaintAsphalt, {18, 18}},
    {PaintSlabs, {7.5f, 7.5f}},
    {PaintSetts, {6.5f, 6.5f}},
    {PaintGrass, {24, 24}},
    {PaintTiles, {7, 6}},
    {PaintRibs, {5, 5}},
    {PaintLeaves, {6, 6}},
}};

}  // namespace

const MaterialPtr& SurfaceMaterial(Surface surface) {
    // Filled on demand and kept for the whole run, so the returned reference stays valid.
    static std::array<MaterialPtr, kLooks.size()> materials;
    const auto index = static_cast<size_t>(surface);
    if (!materials[index]) {
        materials[index] = MakeMaterial({.texture = PaintTexture(kSize, kSize, kLooks[index].paint)});
    }
    return materials[index];
}

Vec2 SurfaceRepeat(Surface surface) { return kLooks[static_cast<size_t>(surface)].repeat; }

const MaterialPtr& RoadPaintMaterial() {
    static const MaterialPtr material = MakeMaterial({.decal = 1});
    return material;
}

const MaterialPtr& LampGlassMaterial() {
    static const MaterialPtr material = MakeMaterial({.nightEmission = Rgb(0xE0B468)});
    return material;
}

const MaterialPtr& LeafSprayMaterial() {
    static const MaterialPtr material = MakeMaterial(
        {.texture = PaintTexture(128, 128, PaintLeafSpray), .blend = Blend::Cutout, .isTwoSided = true});
    return material;
}

const MaterialPtr& RailingMaterial() {
    static const MaterialPtr material = MakeMaterial(
        {.texture = PaintTexture(128, 128, PaintRailing), .blend = Blend::Cutout, .isTwoSided = true});
    return material;
}

}  // namespace kerb
