/*
 * Checks where a client joins the path around a car, and how long the way to the door is from
 * there.
 */
#include "career/jobs/client_pathfinding.h"

#include <gtest/gtest.h>

namespace kerb {
namespace {

TEST(ClientPathfinding, JoinsAtTheNearestPointUnlessTheDoorIsInPlainSight) {
    const Ref<Object> car = NewObject("Car");
    const auto path = car->Add<Ridu2017ClientPathfinding>();
    for (const Vec3 corner : {Vec3{2, 0, -4}, Vec3{-2, 5, -4}, Vec3{-2, 0, 4}, Vec3{2, 0, 4}}) {
        path->points.push_back(car->AddChild("Point", corner));
    }
    const Vec3 door{2, 0, -1};

    EXPECT_EQ(path->GetNearestPointId({-3, 0, -3}, door), 1);  // Height does not count.
    EXPECT_EQ(path->GetNearestPointId({-3, 0, 3}, door), 2);
    // Here -1 means that no point is needed and the client can walk straight to the door.
    EXPECT_EQ(path->GetNearestPointId({4, 0, -1}, door), -1);
    EXPECT_EQ(path->GetNearestPointId({3, 0, -5}, door), -1);
    EXPECT_EQ(path->GetNearestPointId({3, 0, 5}, door), -1);
    // From point 1 the way leads over points 2 and 3 to the door, and point 1's height of 5 is
    // left out.
    EXPECT_FLOAT_EQ(path->GetPointsDistance(path->points, 1, door), 8 + 4 + 5);
}

}  // namespace
}  // namespace kerb
