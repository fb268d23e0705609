/*
 * Finds routes on a mesh that is baked in the background. NavMesh gathers triangles and moves them
 * into a Router, whose constructor starts the bake on another thread; the first query collects the
 * result and blocks until it is there. A query snaps both ends to polygons, finds the corridor of
 * polygons between them and pulls it taut into corners. The Router keeps its corridor from one
 * query to the next, so queries must not run at the same time.
 */
#include "platform/navigation/nav_mesh.h"

#include <DetourNavMeshQuery.h>

#include <array>
#include <future>

#include "platform/device/log.h"
#include "platform/navigation/nav_bake.h"

namespace kerb {
namespace {

/// With fewer search nodes Detour gives up on the way across the city, and still calls that a success.
constexpr int kSearchNodes = 4096;
// A route through more polygons is cut off at this length, so it stops short of the goal and
// counts as Partial.
constexpr int kLongestCorridor = 1024;
constexpr int kMostCorners = 256;

}  // namespace

/// Answers path queries on one baked mesh.
class NavMesh::Router {
public:
    // A future from std::async waits in its destructor, so dropping a Router in the middle of a
    // bake blocks until the bake is done.
    explicit Router(NavBakeInput input)
        : baking(std::async(std::launch::async, BakeNavMesh, std::move(input))) {}

    NavPath FindPath(Vec3 from, Vec3 to, float reach) {
        // get() leaves the future invalid, so the result is collected, and an empty mesh reported,
        // only once.
        if (baking.valid()) FinishBake();
        if (!mesh) return {};
        const Place start = Snap(from, reach);
        const Place end = Snap(to, reach);
        if (!start.polygon || !end.polygon) return {};

        FindCorridor(start, end);
        if (corridor.empty()) return {};
        // When the goal cannot be reached, Detour ends the corridor at the polygon nearest to it
        // that it found.
        const bool isComplete = corridor.back() == end.polygon;
        return {isComplete ? NavPath::Status::Complete : NavPath::Status::Partial, PullTaut(start, end)};
    }

private:
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point;
    };

    void FinishBake() {
        mesh = baking.get();
        if (mesh) {
            query.init(mesh.get(), kSearchNodes);
        } else {
            ReportProblem("The navigation mesh is empty: no route can be found");
        }
    }

    /// Looks close by first, where the answer nearly always is and there is little to search.
    Place Snap(Vec3 point, float reach) const {
        Place place;
        // Extents are half sizes: the first box reaches 1 unit sideways and 3 up and down. The
        // wider one is tried only if that found no polygon.
        for (const Vec3 extent : {Vec3(1, 3, 1), Vec3(reach)}) {
            if (!place.polygon)
                query.findNearestPoly(&point.x, &extent.x, &filter, &place.polygon, &place.point.x);
        }
        return place;
    }

    /// A car stays on one polygon for many steps, and for so long the last corridor holds.
    void FindCorridor(const Place& start, const Place& end) {
        // Only the two polygons are compared. The points may move within them, since PullTaut()
        // works out the corners afresh from the exact points. An empty corridor is never reused,
        // so a failed search is tried again.
        if (!corridor.empty() && corridor.front() == start.polygon && goal == end.polygon) return;
        goal = end.polygon;
        int count = 0;
        corridor.resize(kLongestCorridor);
        query.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &filter, corridor.data(),
                       &count, kLongestCorridor);
        // Shrinks to what was found; a search that fails leaves the count at 0 and the corridor
        // empty.
        corridor.resize(count);
    }

    std::vector<Vec3> PullTaut(const Place& start, const Place& end) const {
        float corners[kMostCorners][3];
        int count = 0;
        query.findStraightPath(&start.point.x, &end.point.x, corridor.data(),
                               static_cast<int>(corridor.size()), corners[0], nullptr, nullptr, &count,
                               kMostCorners);
        std::vector<Vec3> path;
        path.reserve(count);
        for (int i = 0; i < count; ++i) path.emplace_back(corners[i][0], corners[i][1], corners[i][2]);
        return path;
    }

    std::future<std::shared_ptr<dtNavMesh>> baking;
    std::shared_ptr<dtNavMesh> mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    std::vector<dtPolyRef> corridor;
    // The polygon that was asked for; on a partial route it differs from the corridor's last one.
    dtPolyRef goal = 0;
};

float NavPath::Length() const {
    float length = 0;
    // Starts at the second corner, so a path of none or one has length 0.
    for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

void NavMesh::AddTriangles(std::span<const Vec3> vertices, std::span<const uint32_t> indices) {
    // Writes the corners out one by one, three to a triangle. Only those added before the bake
    // begins take part in it.
    for (uint32_t index : indices) triangles.push_back(vertices[index]);
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to) {
    if (!current || !IsFinite(from) || !IsFinite(to)) return {};
    current->BeginBake();
    return (*current->router)->FindPath(from, to, current->snapRadius);
}

void NavMesh::OnEnable() { current = this; }

void NavMesh::OnStart() { BeginBake(); }

// Called on start and by queries, whichever comes first. The triangles are moved out, so without
// the check a second call would replace the mesh with one baked from nothing.
void NavMesh::BeginBake() {
    if (*router) return;
    *router = std::make_shared<Router>(
        NavBakeInput{std::move(triangles), cellSize, clearance, stepHeight, maxSlope});
}

}  // namespace kerb
