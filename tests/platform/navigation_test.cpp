#include "platform/navigation/nav_mesh.h"
#include "platform/physics/collider.h"
#include "support/play.h"

namespace kerb {
namespace {

/// Nine streets each way, 125 apart, and a yard that none of them reaches.
void BuildStreetGrid() {
    const Ref<Object> city = NewObject("City");
    for (float at = 0; at <= 1000; at += 125) {
        city->Add<Collider>(Collider::Box{.size = {15, 1, 1015}, .center = {at, -0.5f, 500}});
        city->Add<Collider>(Collider::Box{.size = {1015, 1, 15}, .center = {500, -0.5f, at}});
    }
    city->Add<Collider>(Collider::Box{.size = {40, 1, 40}, .center = {62, -0.5f, 62}});
    city->Add<NavMesh>()->AddColliders(*city);
}

TEST(NavMesh, FollowsTheStreetsAndTellsHowFarItGot) {
    using enum NavPath::Status;
    EXPECT_EQ(NavMesh::FindPath(kZero, kForward).status, Invalid);
    BuildStreetGrid();

    const NavPath across = NavMesh::FindPath(kZero, {1000, 0, 1000});
    ASSERT_EQ(across.status, Complete);
    EXPECT_NEAR(across.Length(), 1900, 100) << "2000 along the middle, less the corners it cuts";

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
