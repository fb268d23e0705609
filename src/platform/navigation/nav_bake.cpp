/*
 * Turns loose triangles into a Detour navigation mesh by way of Recast. The triangles are
 * rasterized into a solid heightfield, the open space above it is split into regions, the outlines
 * of these become polygons, and the polygons are packed into a mesh of a single tile. Each stage
 * reads the buffers that the one before filled, so the order is fixed, and the first failure ends
 * the bake with null. The buffers live as long as the Bake, which is one call.
 */
#include "platform/navigation/nav_bake.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <numeric>

namespace kerb {
namespace {

constexpr float kCellHeight = 0.25f;
// With cells 0.25 high this is 4 units of free height above the ground.
constexpr int kHeadroom = 16;        // cells
constexpr int kSmallestIsland = 16;  // cells
constexpr int kMergedRegion = 400;   // cells
constexpr int kLongestEdge = 32;     // cells; long slivers make the search misjudge distances
constexpr float kEdgeError = 1;      // cells

// Recast's objects have their own free functions; holding one as the deleter releases them on an
// early return too.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Recast's stages, each working on what the one before left.
class Bake {
public:
    explicit Bake(NavBakeInput bakeInput) : input(std::move(bakeInput)) {}

    std::shared_ptr<dtNavMesh> Run() {
        // The test for emptiness comes first because Rasterize() takes the front of the list.
        const bool isDone = !input.triangles.empty() && Rasterize() && FindRegions() && TracePolygons();
        return isDone ? Assemble() : nullptr;
    }

private:
    // Rounds down to whole cells: a step of 1 is 4 cells, one of 0.9 only 3, which is 0.75 units.
    int Climb() const { return static_cast<int>(input.stepHeight / kCellHeight); }

    /// Recast takes only triangles that face up for ground.
    void TurnFacesUp() {
        std::vector<Vec3>& corner = input.triangles;
        for (size_t i = 0; i + 2 < corner.size(); i += 3) {
            // A negative y means that the normal points down; swapping two corners reverses the
            // winding and so the normal.
            if (Cross(corner[i + 1] - corner[i], corner[i + 2] - corner[i]).y < 0)
                std::swap(corner[i], corner[i + 1]);
        }
    }

    bool Rasterize() {
        TurnFacesUp();
        Bounds bounds;
        for (Vec3 corner : input.triangles) bounds.Include(corner);
        // Level ground alone would give a box of no height.
        bounds.max.y += 1;
        int width = 0;
        int depth = 0;
        rcCalcGridSize(&bounds.min.x, &bounds.max.x, input.cellSize, &width, &depth);
        if (!rcCreateHeightfield(&context, *solid, width, depth, &bounds.min.x, &bounds.max.x, input.cellSize,
                                 kCellHeight)) {
            return false;
        }

        // Reads the list as a plain run of floats, so Vec3 has to stay three packed floats.
        const float* corners = &input.triangles.front().x;
        const int cornerCount = static_cast<int>(input.triangles.size());
        std::vector<int> indices(input.triangles.size());
        // No corner is shared between triangles, so corner i simply has index i.
        std::iota(indices.begin(), indices.end(), 0);
        // The marking below changes only triangles within the slope limit; steeper ones keep the
        // null area and are no ground.
        std::vector<unsigned char> areas(input.triangles.size() / 3, RC_NULL_AREA);
        rcMarkWalkableTriangles(&context, input.maxSlope, corners, cornerCount, indices.data(),
                                cornerCount / 3, areas.data());
        if (!rcRasterizeTriangles(&context, corners, areas.data(), cornerCount / 3, *solid, Climb()))
            return false;
        rcFilterWalkableLowHeightSpans(&context, kHeadroom, *solid);
        return true;
    }

    bool FindRegions() {
        // Rounds up, so that the margin is not less than was asked for: a clearance of 3 with
        // cells of 2 takes away 2 cells.
        const int clearance = static_cast<int>(std::ceil(input.clearance / input.cellSize));
        // Erosion comes before the distance field, so regions grow only over ground that keeps its
        // clearance, and the regions are grown from that field.
        return rcBuildCompactHeightfield(&context, kHeadroom, Climb(), *solid, *open) &&
               rcErodeWalkableArea(&context, clearance, *open) && rcBuildDistanceField(&context, *open) &&
               rcBuildRegions(&context, *open, 0, kSmallestIsland, kMergedRegion);
    }

    bool TracePolygons() {
        // Recast may succeed with nothing to show for it, so the counts are tested as well as the
        // results.
        return rcBuildContours(&context, *open, kEdgeError, kLongestEdge, *contours) &&
               contours->nconts > 0 &&
               rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons) && polygons->npolys > 0;
    }

    std::shared_ptr<dtNavMesh> Assemble() {
        // Detour's default filter passes over polygons without a flag, and no route would be found
        // on them.
        std::fill_n(polygons->flags, polygons->npolys, 1);
        dtNavMeshCreateParams params{};
        params.verts = polygons->verts;
        params.vertCount = polygons->nverts;
        params.polys = polygons->polys;
        params.polyAreas = polygons->areas;
        params.polyFlags = polygons->flags;
        params.polyCount = polygons->npolys;
        params.nvp = polygons->nvp;
        // Detour takes these three in world units, where the stages above took cells.
        params.walkableHeight = kHeadroom * kCellHeight;
        params.walkableRadius = input.clearance;
        params.walkableClimb = input.stepHeight;
        rcVcopy(params.bmin, polygons->bmin);
        rcVcopy(params.bmax, polygons->bmax);
        params.cs = input.cellSize;
        params.ch = kCellHeight;
        params.buildBvTree = true;

        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
        std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
        // With this flag the mesh frees the data itself, but only once init() has succeeded; after
        // a failure it still has to be freed here.
        if (dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA))) return mesh;
        dtFree(data);
        return nullptr;
    }

    NavBakeInput input;
    rcContext context{false};
    Owned<rcHeightfield> solid{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcContourSet> contours{rcAllocContourSet(), rcFreeContourSet};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
};

}  // namespace

std::shared_ptr<dtNavMesh> BakeNavMesh(NavBakeInput input) { return Bake(std::move(input)).Run(); }

}  // namespace kerb
