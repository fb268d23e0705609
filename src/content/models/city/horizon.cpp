/*
 * Surrounds the land with hills and sets a skyline of plain towers, both as likenesses shown from
 * a distance of 0. AddHills turns kContours into rings around the land, gives their points a
 * height, and joins neighbouring rings point by point, which works because all rings have the same
 * number of points. On a coast Dryness sinks part of the rings, and the faces that lie wholly at
 * the bottom are left out to open the bay. Hills and towers both draw on the scenery's dice, so
 * the order of calls affects the result.
 */
#include "content/models/city/horizon.h"

#include "content/art/painter.h"
#include "content/models/city/building_parts.h"

namespace kerb {
namespace {

/// A line of the hills that keeps one distance from the land.
struct Contour {
    float distance;
    float height;  ///< on average
    uint32_t color;
};

// From the inside outwards, since AddHills joins each entry to the one before. The first lies 4
// inside the land's edge, and the last is lower than the ridge before it, so the hills fall away
// behind.
constexpr std::array<Contour, 8> kContours{{
    {-4, 0, 0x74A84C},
    {50, 14, 0x74A84C},
    {130, 44, 0x5C9848},
    {230, 78, 0x488848},
    {340, 66, 0x407C4C},
    {480, 150, 0x4C8460},
    {640, 235, 0x6C8C84},
    {820, 120, 0x6C8C84},
}};

constexpr int kPointsPerSide = 12;
// With 12 along a side this makes 64 points a ring. The total must stay a multiple of kSector,
// because AddHills walks whole sectors.
constexpr int kPointsPerCorner = 4;
constexpr float kSunkenLevel = -8;

Outline ContourAround(Rect land, float distance) {
    const Outline corners = CornersOf(land);
    Outline line;
    for (int side = 0; side < 4; ++side) {
        const auto out = [&](float turn) {
            // A side is pushed straight out, and a corner swings through a quarter turn. The last
            // step of the turn is left to the next side's first point, so none comes twice.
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
    const float sideways = std::max(std::abs(place.x - land.Center().x) - land.width / 2, 0.0f);
    // Beside the land the shore stays level for 60 units, then falls back by 0.9 for each further
    // unit: 160 to the side it lies 90 beyond the land's edge.
    const float shore = land.y - 0.9f * std::max(sideways - 60, 0.0f);
    return SmoothStep(shore - 20, shore + 40 + sideways * 0.5f, place.y);
}

Vec3 HillPoint(const Scenery& scenery, const Contour& contour, Vec2 place, float dryness) {
    // A noise of 0.5 gives a swell of exactly 1, the contour's own height.
    const float swell = 0.25f + 1.5f * TileNoise(place / 3000.0f + 1.0f, 9, 2, 5);
    // One below the land, so that the first ring, with a height of 0, is tucked under its edge.
    const float height = scenery.OnLand(place).y - 1 + contour.height * swell;
    return {place.x, Lerp(kSunkenLevel, height, dryness), place.y};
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
    // In sectors, so that those behind the camera cost nothing.
    constexpr size_t kSector = 8;
    const size_t count = rings.front().size();
    for (size_t first = 0; first < count; first += kSector) {
        MeshBuilder hills;
        const auto face = [&](Vec3 a, Vec3 b, Vec3 c, Color color) {
            // One corner above the bottom is enough to keep a face, so the slopes reach down to
            // the sunken level.
            if (std::max({a.y, b.y, c.y}) <= kSunkenLevel) return;
            // A shade for each triangle makes the facets show.
            FarPlain(hills, color.Shaded(scenery.dice.Range(0.93f, 1.05f))).Triangle(a, b, c);
        };
        for (size_t ring = 1; ring < rings.size(); ++ring) {
            const Polyline& inner = rings[ring - 1];
            const Polyline& outer = rings[ring];
            for (size_t i = first; i < first + kSector; ++i) {
                const size_t next = (i + 1) % count;
                // The triangle on the outer edge takes the outer colour and its partner the inner
                // one, so the colours meet in a zigzag.
                face(outer[i], outer[next], inner[next], Rgb(kContours[ring].color));
                face(outer[i], inner[next], inner[i], Rgb(kContours[ring - 1].color));
            }
        }
        scenery.AddFarLikeness(hills.Finish(), 0);
    }
}

void AddFarTowers(Scenery& scenery, Rect area, int count) {
    constexpr std::array kColors{Rgb(0xF4E0BC), Rgb(0x9CC0E4), Rgb(0xF4F2EC), Rgb(0xE4B49C), Rgb(0xB4C8D4)};
    Dice& dice = scenery.dice;
    MeshBuilder towers;
    for (int i = 0; i < count; ++i) {
        // One slot along x for each tower, with chance placing it inside: 10 towers over 1000
        // units put the fourth between 300 and 400 from the start.
        const float x = area.x + area.width * (i + dice.Value()) / count;
        const float z = area.y + area.height * dice.Value();
        const float side = dice.Range(24, 38);
        const float top = dice.Range(60, 150);
        const Outline plan = CornersOf({x, z, side, side});
        // The walls start at -5, so that no gap shows under them where the ground is a little
        // lower.
        AddSkinnedWalls(towers.Paint(dice.Pick(kColors)), TowerSkin::Piers, plan, -5, top, dice);
        FarPlain(towers, Rgb(0xD0D4D8))
            .Box({x + side / 2, top + 3, z + side / 2}, {side / 2, 6, side / 2}, kFaceWalls);
    }
    scenery.AddFarLikeness(towers.Finish(), 0);
}

}  // namespace kerb
