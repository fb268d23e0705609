/*
 * Builds the backdrop beyond the land as far likenesses without solid boxes. AddHills works out
 * all its contour rings first, since the normal at a corner needs the neighbours along its ring
 * and on the rings either side, and then fills the strips between them with triangles and plants
 * the inner strips. With a coast, Dryness pulls part of the rings down to kSunkenLevel, and
 * triangles wholly at that level are left out.
 */
#include "content/models/city/nature/horizon.h"

#include "content/art/painter.h"
#include "content/models/city/buildings/building_parts.h"
#include "content/models/city/nature/greenery.h"

namespace kerb {
namespace {

/// A line of the hills that keeps one distance from the land.
struct Contour {
    float distance;
    float height;  ///< on average
    uint32_t color;
};

// Distances have to grow from entry to entry. The first lies 4 inside the land's edge so that the
// hills start beneath it and leave no gap.
constexpr std::array<Contour, 10> kContours{{
    {-4, 0, 0x7FB552},
    {40, 9, 0x7FB552},
    {90, 28, 0x70AC4C},
    {150, 52, 0x60A048},
    {220, 74, 0x509448},
    {300, 70, 0x3C7C44},
    {390, 100, 0x3C7C4C},
    {500, 165, 0x38704C},
    {640, 235, 0x4C7468},
    {820, 120, 0x4C7468},
}};
/// The contours up to which trees stand.
constexpr size_t kTreeLine = 5;

constexpr int kPointsPerSide = 20;
constexpr int kPointsPerCorner = 5;
constexpr float kSunkenLevel = -8;
constexpr Color kSand = Rgb(0xD8C898);

// Whatever the distance, a ring has 4 * (20 + 5) = 100 points, so point i of one ring faces point
// i of the next.
Outline ContourAround(Rect land, float distance) {
    const Outline corners = CornersOf(land);
    Outline line;
    for (int side = 0; side < 4; ++side) {
        const auto out = [&](float turn) {
            return PlaceOf(Euler(0, 270 + 90 * (side + turn), 0) * kForward) * distance;
        };
        const Vec2 end = corners[(side + 1) % 4];
        for (int i = 0; i < kPointsPerSide; ++i) {
            line.push_back(Lerp(corners[side], end, static_cast<float>(i) / kPointsPerSide) + out(0));
        }
        for (int i = 0; i < kPointsPerCorner; ++i)
            line.push_back(end + out(static_cast<float>(i) / kPointsPerCorner));
    }
    return line;
}

/// 1 on land and 0 in the bay, whose mouth widens towards the open sea.
float Dryness(Rect land, Vec2 place) {
    // The shoreline stays level for 60 past the land's sides, then falls back at a slope of 1.1
    // while the blend widens: 160 to the side it runs from land.y - 130 to land.y + 106.
    const float sideways = std::max(std::abs(place.x - land.Center().x) - land.width / 2, 0.0f);
    const float shore = land.y - 1.1f * std::max(sideways - 60, 0.0f);
    return SmoothStep(shore - 20, shore + 40 + sideways * 1.1f, place.y);
}

Vec3 HillPoint(const Scenery& scenery, const Contour& contour, Vec2 place, float dryness) {
    const float swell = 0.25f + 1.5f * TileNoise(place / 3000.0f + 1.0f, 9, 2, 5);
    // A contour height of 0 cancels the swell, so the first ring runs exactly 1 below the land.
    const float height = scenery.OnLand(place).y - 1 + contour.height * swell;
    return {place.x, Lerp(kSunkenLevel, height, dryness), place.y};
}

/// Woods on a triangle of the hillside; they gather where the noise is high and leave meadows between.
void PlantHillside(Scenery& scenery, Vec3 a, Vec3 b, Vec3 c) {
    Dice& dice = scenery.dice;
    const float density = SmoothStep(0.42f, 0.62f, TileNoise(PlaceOf(a) / 3000.0f + 1.0f, 16, 1, 9));
    // Where density is 0, about one triangle in six gets a single tree; where it is 1, each gets 3
    // or sometimes 4.
    for (int i = static_cast<int>(3 * density + dice.Value() * 1.2f); i > 0; --i) {
        // The root spreads the trees evenly over the triangle; a plain draw would crowd them near
        // `a`.
        const float towardsEdge = std::sqrt(dice.Value());
        const Vec3 foot = Lerp(a, Lerp(b, c, dice.Value()), towardsEdge);
        if (foot.y > 0) AddFarTree(scenery, dice.Pick(kWoodTrees), foot - kUp * 2.0f);
    }
}

}  // namespace

void AddHills(Scenery& scenery, Rect land, Coast coast) {
    std::vector<Polyline> rings;
    for (const Contour& contour : kContours) {
        Polyline& ring = rings.emplace_back();
        for (const Vec2 place : ContourAround(land, contour.distance)) {
            ring.push_back(
                HillPoint(scenery, contour, place, coast == Coast::None ? 1 : Dryness(land, place)));
        }
    }
    const size_t count = rings.front().size();
    const auto corner = [&](size_t ring, size_t i) {
        const Vec3 point = rings[ring][i % count];
        // Adding count - 1 instead of subtracting 1 keeps the unsigned index from wrapping at i =
        // 0.
        const Vec3 along = rings[ring][(i + 1) % count] - rings[ring][(i + count - 1) % count];
        const Vec3 outward = rings[std::min(ring + 1, rings.size() - 1)][i % count] -
                             rings[ring > 0 ? ring - 1 : 0][i % count];
        const Vec3 normal = Normalized(Cross(outward, along));
        return MeshBuilder::Corner{point,
                                   normal.y > 0 ? normal : kUp,
                                   {},
                                   point.y < 0 && ring > 0 ? kSand : Rgb(kContours[ring].color)};
    };
    MeshBuilder hills;
    Cover(hills, {Surface::Grass, kWhite}).Project([](Vec3 point) { return PlaceOf(point) / 260.0f; });
    const auto face = [&](size_t ring, const MeshBuilder::Corner& a, const MeshBuilder::Corner& b,
                          const MeshBuilder::Corner& c) {
        if (std::max({a.position.y, b.position.y, c.position.y}) <= kSunkenLevel) return;
        hills.Triangle(a, b, c);
        // A strip goes by its outer ring, so trees stand on strips 1 to 4, out to the contour at
        // 220.
        if (ring < kTreeLine) PlantHillside(scenery, a.position, b.position, c.position);
    };
    for (size_t ring = 1; ring < rings.size(); ++ring) {
        for (size_t i = 0; i < count; ++i) {
            face(ring, corner(ring, i), corner(ring, i + 1), corner(ring - 1, i + 1));
            face(ring, corner(ring, i), corner(ring - 1, i + 1), corner(ring - 1, i));
        }
    }
    scenery.AddFarLikeness(hills.Finish(), 0);
}

void AddFarTowers(Scenery& scenery, Rect area, int count) {
    constexpr std::array kColors{Rgb(0xF4E0BC), Rgb(0x9CC0E4), Rgb(0xF4F2EC), Rgb(0xE4B49C), Rgb(0xB4C8D4)};
    Dice& dice = scenery.dice;
    MeshBuilder towers;
    for (int i = 0; i < count; ++i) {
        // One slice of the width per tower keeps them spread out: with 4 over a width of 400, the
        // third starts between 200 and 300.
        const float x = area.x + area.width * (i + dice.Value()) / count;
        const float z = area.y + area.height * dice.Value();
        const float side = dice.Range(24, 38);
        const float top = dice.Range(60, 150);
        const Outline plan = CornersOf({x, z, side, side});
        AddSkinnedWalls(towers.Paint(dice.Pick(kColors)), TowerSkin::Piers, plan, -5, top, dice);
        FarPlain(towers, Rgb(0xD0D4D8))
            .Box({x + side / 2, top + 3, z + side / 2}, {side / 2, 6, side / 2}, kFaceWalls);
    }
    scenery.AddFarLikeness(towers.Finish(), 0);
}

}  // namespace kerb
