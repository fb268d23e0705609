/*
 * Tests the geometry of lanes: where detectors stand along a road, which points a curve gets, and
 * how a road is fitted between its neighbours. The roads come from TestStreets::Straight, which
 * already lays straight lanes, so each test starts from a finished piece and then changes it.
 */
#include "world/test_streets.h"

namespace kerb {
namespace {

TEST(Lanes, DetectorsAreSpacedAlongTheRoad) {
    // In each pair, x is the detector's place along the road and y the distance it should hold.
    // With four lanes the two are equal; with two lanes they add up to the length, as 10 and 90 do
    // on a road of 100.
    const struct {
        float length;
        bool isFourLine;
        std::vector<Vec2> placesAndDistances;
    } cases[]{
        {49.9f, true, {}},
        {60, true, {{10, 10}}},
        {130, true, {{5, 5}, {45, 45}, {85, 85}}},
        {100, false, {{10, 90}, {50, 50}}},
    };
    TestStreets streets;
    for (const auto& [length, isFourLine, expected] : cases) {
        const auto road = streets.Straight(length, isFourLine);
        road->CreateDetectors();
        const auto detectors = road->object->GetAllInChildren<Ridu2017TrafficDetector>();
        ASSERT_EQ(detectors.size(), expected.size()) << length;
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_TRUE(IsNear(detectors[i]->object->Position(), {isFourLine ? -15 : 0, 0, expected[i].x}));
            EXPECT_NEAR(detectors[i]->distance, expected[i].y, 1e-3f);
        }
    }
}

TEST(Lanes, AFinerCurveHasMorePointsAndReplacesTheOldLanes) {
    TestStreets streets;
    const auto road = streets.Straight(10);
    // The helper is the centre of the bend. The lane starts at x = -3.75, so its radius is 20 +
    // 3.75 = 23.75, and with a resolution of 1 its points lie at 0, 1 and pi/2 radians.
    road->helper = road->object->AddChild("Helper", {20, 0, 0});
    road->resolution = 1;
    road->CreateCourve();

    const Ref<Object> forward = LaneOf(*road->object, 2);
    // Straight had laid this lane before, so exactly three points also show that no old ones are
    // left.
    ASSERT_EQ(forward->Children().size(), 3U);
    EXPECT_TRUE(IsNear(forward->Children()[0]->Position(), {-3.75f, 0, 0}));
    EXPECT_TRUE(IsNear(forward->Children()[1]->Position(),
                       {20 - 23.75f * std::cos(1.0f), 0, 23.75f * std::sin(1.0f)}));
    EXPECT_TRUE(IsNear(forward->Children()[2]->Position(), {20, 0, 23.75f}));
}

TEST(Lanes, ChecksFindAGapAndAligningClosesIt) {
    TestStreets streets;
    const auto before = streets.Straight(50, true, {0, 0, -50});
    // This road ends at 0 and the last one starts at 50, while the middle one runs from 1 to 49.
    // That leaves a gap of 1 at each end, and closing both makes its length 50.
    const auto road = streets.Straight(48, true, {0, 0, 1});
    before->toConnect = road->object;
    road->toConnect = streets.Straight(50, true, {0, 0, 50})->object;
    before->ConectLines();
    road->ConectLines();

    road->CheckConnectPosition();
    EXPECT_TRUE(road->isAutoFalse);
    road->ConectStart();
    road->CheckConnect();
    EXPECT_TRUE(road->isAutoFalse);
    EXPECT_FALSE(road->isChecked);

    road->ConectTargetCourve();
    road->CheckConnect();
    EXPECT_TRUE(road->isChecked);
    EXPECT_NEAR(road->length, 50, 1e-3f);
}

}  // namespace
}  // namespace kerb
