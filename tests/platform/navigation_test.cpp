/*
 * Checks path finding over a ground mesh built by hand from flat rectangles, telling apart a goal
 * that is reached, one that is only approached and one that gives no path at all.
 */
#include "platform/navigation/nav_mesh.h"

#include <array>

#include "support/play.h"

namespace kerb {
namespace {

/// A flat rectangle at ground level, from one corner to the other.
void AddGround(NavMesh& mesh, Vec2 from, Vec2 to) {
    // Two triangles share the diagonal from corner 0 to corner 2, wound so that their normals
    // point up.
    constexpr std::array<uint32_t, 6> kIndices{0, 1, 2, 0, 2, 3};
    mesh.AddTriangles(std::array{Vec3{from.x, 0, from.y}, Vec3{from.x, 0, to.y}, Vec3{to.x, 0, to.y},
                                 Vec3{to.x, 0, from.y}},
                      kIndices);
}

/// Nine streets each way, 125 apart, and a yard that none of them reaches.
void BuildStreetGrid() {
    NavMesh& mesh = *NewObject("City")->Add<NavMesh>();
    for (float at = 0; at <= 1000; at += 125) {
        AddGround(mesh, {at - 7.5f, -7.5f}, {at + 7.5f, 1007.5f});
        AddGround(mesh, {-7.5f, at - 7.5f}, {1007.5f, at + 7.5f});
    }
    // The yard ends at 82 and the next street begins at 125 - 7.5 = 117.5, so the two never touch.
    AddGround(mesh, {42, 42}, {82, 82});
}

TEST(NavMesh, FollowsTheStreetsAndTellsHowFarItGot) {
    using enum NavPath::Status;
    EXPECT_EQ(NavMesh::FindPath(kZero, kForward).status, Invalid);
    BuildStreetGrid();

    const NavPath across = NavMesh::FindPath(kZero, {1000, 0, 1000});
    ASSERT_EQ(across.status, Complete);
    EXPECT_NEAR(across.Length(), 1900, 100) << "2000 along the middle, less the corners it cuts";

    // The start lies 3.5 beyond the street's edge at 7.5 and 0.3 above the ground, and still has
    // to find the mesh.
    const NavPath fromPavement = NavMesh::FindPath({11, 0.3f, 60}, {0, 0, 400});
    ASSERT_EQ(fromPavement.status, Complete);
    EXPECT_NEAR(fromPavement.Length(), 340, 2);

    EXPECT_EQ(NavMesh::FindPath({500, 0, 500}, {62, 0, 62}).status, Partial);
    const NavPath lost = NavMesh::FindPath(kZero, {-200, 0, 0});
    EXPECT_EQ(lost.status, Invalid);
    EXPECT_TRUE(lost.corners.empty());
}

}  // namespace
}  // namespace kerb
