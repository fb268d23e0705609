/*
 * Sorts a mesh's triangles into compact clusters, each with its own bounds. The constructor lists
 * every section's triangles by their first index, Split() partitions its run of that list in place
 * until it is narrow enough, and AddCluster() measures what is left. Clusters refer to runs of the
 * shared list, so its order must not change across their borders.
 */
#include "platform/render/gl/mesh_clusters.h"

#include <span>

namespace kerb::gl {
namespace {

// A cluster is halved while it has too many triangles, or while they are spread too wide.
constexpr uint32_t kMostTriangles = 192;
constexpr uint32_t kFewTriangles = 16;
constexpr float kWidest = 28;
constexpr float kWidestOfFew = 64;
constexpr float kNarrowest = 8;
constexpr float kSmallestWall = 12;  ///< square units

}  // namespace

MeshClusters::MeshClusters(MeshPtr source) : mesh(std::move(source)), indexCount(mesh->indices.size()) {
    triangles.reserve(mesh->TriangleCount());
    for (int section = 0; section < mesh->SectionCount(); ++section) {
        const MeshSection run = mesh->Section(section);
        const auto first = static_cast<uint32_t>(triangles.size());
        for (uint32_t i = 0; i < run.indexCount / 3; ++i) triangles.push_back(run.firstIndex + i * 3);
        // Without a whole triangle there would be no element at first to point a span at.
        if (run.indexCount >= 3) Split(section, first, run.indexCount / 3);
    }
}

void MeshClusters::Split(int section, uint32_t first, uint32_t count) {
    const auto middleOf = [this](uint32_t triangle) {
        const auto [a, b, c] = CornersOf(triangle);
        return (a + b + c) / 3.0f;
    };
    const std::span run(&triangles[first], count);
    Bounds middles;
    for (const uint32_t triangle : run) middles.Include(middleOf(triangle));

    const Vec3 spread = middles.Size();
    const int axis = spread.x >= std::max(spread.y, spread.z) ? 0 : spread.z >= spread.y ? 2 : 1;
    // Fuller runs must be narrower: 200 triangles are split if wider than 8, 100 if wider than 28,
    // 10 only beyond 64.
    const float widest = count > kMostTriangles ? kNarrowest : count > kFewTriangles ? kWidest : kWidestOfFew;
    // Both halves get a triangle when the spread is above 0, so the recursion ends. Written as a
    // negation so that a NaN ends it too.
    if (!(spread[axis] > widest)) return AddCluster(section, first, count);

    // Stable, because neighbouring triangles share vertices that GL then transforms only once.
    const auto isLower = [&](uint32_t triangle) { return middleOf(triangle)[axis] < middles.Center()[axis]; };
    const auto upper = static_cast<uint32_t>(std::ranges::stable_partition(run, isLower).size());
    Split(section, first, count - upper);
    Split(section, first + count - upper, upper);
}

void MeshClusters::AddCluster(int section, uint32_t first, uint32_t count) {
    Cluster cluster{.section = section, .first = first, .count = count};
    const auto areaOf = [this](uint32_t triangle) {
        const auto [a, b, c] = CornersOf(triangle);
        return Cross(b - a, c - a) / 2.0f;
    };
    // Within about 26° of straight up. A triangle without area is neither floor nor wall.
    const auto isFloor = [](Vec3 area) { return area.y > Length(area) * 0.9f; };
    const std::span run(&triangles[first], count);
    for (const uint32_t triangle : run) {
        for (const Vec3 corner : CornersOf(triangle)) cluster.bounds.Include(corner);
        const Vec3 area = areaOf(triangle);
        // Ends above 0 when floors cover more area than all the rest.
        cluster.floorLead += isFloor(area) ? Length(area) : -Length(area);
    }
    const auto isWall = [&](uint32_t triangle) {
        const Vec3 area = areaOf(triangle);
        return Length(area) >= kSmallestWall && !isFloor(area);
    };
    // The partition returns the part that is not wall, so the walls are the cluster's first
    // wallCount triangles.
    cluster.wallCount = count - static_cast<uint32_t>(std::ranges::stable_partition(run, isWall).size());
    clusters.push_back(cluster);
}

}  // namespace kerb::gl
