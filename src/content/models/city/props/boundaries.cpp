/*
 * Lays fences, hedges and walls along a line, and makes flower beds. A stretch is cut into pieces,
 * each with its own object, mesh and collider, set on the ground at its start and sloped to meet
 * the ground at its end. A table indexed by the kind of boundary gives height, thickness, covering
 * and viewing distance.
 */
#include "content/models/city/nature/greenery.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {
namespace {

struct BoundaryLook {
    float height;
    float thickness;  ///< 0 for bars
    Covering covering;
    float sight;
};

/// In the order of Boundary.
constexpr std::array<BoundaryLook, 6> kBoundaries{{
    {1.9f, 1.5f, {Surface::Leaves, Rgb(0x64A848)}, sight::kFineDetail},
    {1.7f, 0, {.color = kWhite}, sight::kFineDetail},
    {2.2f, 0, {.color = Rgb(0x2A3840)}, sight::kFineDetail},
    {1.2f, 1.2f, {Surface::Slabs, Rgb(0xE4DCCC)}, sight::kBuildings},
    {1.7f, 1, kStoneWallCovering, sight::kBuildings},
    {5, 1.4f, kStoneWallCovering, kInfinity},
}};

/// Longer stretches are cut up, so that they follow the ground and are culled piece by piece.
constexpr float kLongestPiece = 36;
// Solid boundaries reach this far below the ground, so no gap opens where it dips between two
// ends.
constexpr float kSunk = 0.6f;

/// From the origin to `end`, which lies along +z and may be higher or lower.
Shape ModelPiece(const BoundaryLook& look, Vec3 end) {
    MeshBuilder mesh;
    const Vec3 top = kUp * look.height;
    if (look.thickness == 0) {
        // The width of the cell is the number of repeats of the railing, one for about every 2.4,
        // rounded to whole ones so that the pattern isn't cut off midway. A piece 36 long gets 15.
        mesh.Use(RailingMaterial())
            .Cell({0, 0.01f, std::round(end.z / 2.4f) + 0.07f, 0.98f})
            .Paint(look.covering.color);
        return mesh.Quad(kZero, top, end + top, end).Finish();
    }
    const float half = look.thickness / 2;
    const Outline section{{-half, -kSunk}, {-half, look.height}, {half, look.height}, {half, -kSunk}};
    // Both ends use the same upright section, so a sloping piece is sheared and not tilted, and
    // its ends fit flush against its neighbours.
    Cover(mesh, look.covering).Crease(0).Loft({AcrossZ(section, kZero), AcrossZ(section, end)});
    return mesh.Finish();
}

}  // namespace

void AddBoundary(Scenery& scenery, Boundary kind, Vec2 from, Vec2 to) {
    const BoundaryLook& look = kBoundaries[static_cast<size_t>(kind)];
    // A stretch of 80 becomes three pieces of 26.7. When both ends are the same place there are no
    // pieces at all.
    const int pieces = static_cast<int>(std::ceil(Distance(from, to) / kLongestPiece));
    for (int i = 0; i < pieces; ++i) {
        const Vec3 start = scenery.OnLand(Lerp(from, to, static_cast<float>(i) / pieces));
        const Vec3 run = scenery.OnLand(Lerp(from, to, static_cast<float>(i + 1) / pieces)) - start;
        // The yaw of the object takes up the direction, which leaves only the rise and the level
        // length to model.
        const Vec3 end{0, run.y, Length(Flat(run))};
        const Ref<Object> piece = scenery.buildings->AddChild("Fence", start, {0, YawOf(run), 0});
        ShowWithin(look.sight, ModelPiece(look, end), piece);
        // Bars have no thickness, so their collider is given at least 0.25 to each side.
        const float half = std::max(look.thickness / 2, 0.25f);
        // The collider can't slope, so it spans from the lower end's foot to the higher end's top.
        // A fall of 2 with a height of 1.7 gives -2 to 1.7.
        AddSolidBox(piece, {-half, std::min(end.y, 0.0f), 0},
                    {half, std::max(end.y, 0.0f) + look.height, end.z});
    }
}

void AddBoundary(Scenery& scenery, Boundary kind, const Outline& line) {
    // The line isn't closed: n points make n - 1 stretches, and fewer than two make none.
    for (size_t i = 1; i < line.size(); ++i) AddBoundary(scenery, kind, line[i - 1], line[i]);
}

void AddFlowerBed(Scenery& scenery, Vec2 place, float radius) {
    constexpr std::array kBlooms{Rgb(0xFF5C64), Rgb(0xFFD040), Rgb(0xC488F0), Rgb(0xFF9CC4)};
    MeshBuilder bed;
    Cover(bed, {Surface::Leaves, Rgb(0x58A044)}).Lathe({{radius, 0}, {radius * 0.85f, 0.6f}}, 9);
    bed.Paint(scenery.dice.Pick(kBlooms))
        .Tile({3, 3})
        .Lathe({{radius * 0.85f, 0.6f}, {0, 0.6f + radius * 0.12f}}, 9);
    ShowWithin(sight::kFineDetail, bed.Finish(),
               scenery.details->AddChild("Flower Bed", scenery.OnLand(place)));
}

}  // namespace kerb
