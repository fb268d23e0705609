// The scenery is scattered by dice around plans that others rely on; these walk the plans and feel for it.
#include "content/scenes/city/street_plan.h"
#include "content/scenes/levels/level_world.h"
#include "content/scenes/town/town_plan.h"
#include "content/scenes/town/town_scenery.h"
#include "platform/physics/physics.h"
#include "platform/scene/scenes.h"
#include "shared/layers.h"
#include "support/play.h"

namespace kerb {
namespace {

// Runs a scenery builder to its end and hands back what it made. The result is read straight from
// the optional, so BuildWhole must have called the lambda before it returns. The step that follows
// comes before any ray is cast by the caller.
CityScenery Built(CityScenery (*add)()) {
    std::optional<CityScenery> built;
    Scenes::BuildWhole([&] { built = add(); });
    PlaySteps(1);
    return *built;
}

/// There is ground at the height of `place`, and nothing stands on it or hangs low over it.
testing::AssertionResult IsFreeGround(Vec3 place) {
    // Splits the column over a place in two: one ray looks down from 5 above it, the other from
    // 200 down to that same height. Together they cover the whole column.
    constexpr float kHeadroom = 5;
    const auto hit = Physics::Raycast(place + kUp * kHeadroom, -kUp);
    if (!hit) return testing::AssertionFailure() << "a hole at " << ToText(place);
    const Object& object = *hit->collider->object;
    // Anything nearer than the ground, such as a prop, is the first hit and fails by its layer;
    // ground of the wrong height fails by the 0.02 tolerance.
    if (object.Layer() != kLayerGround || std::abs(hit->point.y - place.y) > 0.02f) {
        return testing::AssertionFailure()
               << object.name << " at " << ToText(hit->point) << ", not " << place.y;
    }
    // A ray misses what it starts in, which is any building or post.
    const auto above = Physics::Raycast(place + kUp * 200.0f, -kUp, 200 - kHeadroom);
    if (above) return testing::AssertionFailure() << above->collider->object->name << " on " << ToText(place);
    return testing::AssertionSuccess();
}

/// Follows the middle and both flanks of a car.
testing::AssertionResult IsFreeWay(Vec3 from, Vec3 to) {
    // The two ends must differ horizontally, because the cross product with up vanishes for a
    // vertical or empty way.
    const Vec3 right = Normalized(Cross(kUp, to - from));
    for (const float side : {-1.6f, 0.0f, 1.6f}) {
        // Raised by 1 so that the lines run over the ground and the kerbs instead of striking
        // them. The flanks at 1.6 either side make the tested way 3.2 wide.
        const Vec3 offset = right * side + kUp;
        if (const auto hit = Physics::Linecast(from + offset, to + offset)) {
            return testing::AssertionFailure() << hit->collider->object->name << " at " << ToText(hit->point);
        }
    }
    return testing::AssertionSuccess();
}

/// Whatever flies over the roofs in any direction is stopped within `reach`.
void ExpectClosedEdge(float reach) {
    // One ray per degree from the middle of the world. At a reach of 1000 neighbouring rays end
    // about 17 apart, so the edge must be closed by walls wider than that.
    for (float yaw = 0; yaw < 360; yaw += 1) {
        const Vec3 from{0, 60, 0};
        EXPECT_TRUE(Physics::Raycast(from, Euler(0, yaw, 0) * kForward, reach)) << yaw;
    }
}

// Probes each street crosswise, lane by lane, and lengthwise every 1.3 units. The expected height
// comes from the plan and not from the built road, so a road that drifts from its plan fails.
TEST(CityScenery, EveryLaneAndPavementIsFreeGroundAtThePlansHeight) {
    Built(AddOpenCityScenery);
    for (const PlanStreet& street : OpenCityPlan().streets) {
        const Vec3 right = DirectionOf(Turned(street.heading, 1));
        for (float along = 0.1f; along < street.Length(); along += 1.3f) {
            Vec3 middle = street.from + DirectionOf(street.heading) * along;
            // The height depends on z alone, so the middle's value also serves the probes beside
            // it only where the street is level crosswise.
            middle.y = StreetPlan::HeightAt(middle.z);
            // The first probe stands 3.75 in from the left edge and the others follow one lane
            // width apart. A street 20 wide, for example, starts at -6.25.
            for (float x = 3.75f - street.width / 2; x < street.width / 2; x += StreetPlan::kLaneWidth) {
                // ASSERT ends the test at the first bad probe; one missing stretch of road would
                // otherwise report at every step along it.
                ASSERT_TRUE(IsFreeGround(middle + right * x));
            }
            for (const float side : {-1.0f, 1.0f}) {
                // Pavements are probed 2.5 outside the carriageway and one kerb higher than the
                // road.
                ASSERT_TRUE(
                    IsFreeGround(middle + right * (side * (street.width / 2 + 2.5f)) + kUp * kKerbHeight));
            }
        }
    }
}

TEST(CityScenery, HasNoHoleToFallThroughButTheSea) {
    const CityScenery city = Built(AddOpenCityScenery);
    // A grid of probes 3.1 apart, about 336 of them from west to east, beginning just inland of
    // the shore line.
    for (float x = -520.3f; x < 520; x += 3.1f) {
        for (float z = StreetPlan::kShoreZ + 0.2f; z < 570; z += 3.1f) {
            // Only the ground layer counts here, so roofs and trees above a spot cannot hide a
            // hole beneath them.
            const auto hit = Physics::Raycast({x, 30, z}, -kUp, kInfinity, MaskOf(kLayerGround));
            // Ground may lie higher than the plan, as pavements do, but no more than 0.02 lower.
            ASSERT_TRUE(hit && hit->point.y > StreetPlan::HeightAt(z) - 0.02f) << x << ", " << z;
        }
    }
    const Vec3 offTheQuay{-156, kKerbHeight, StreetPlan::kShoreZ - 10};
    // Runs from 12 inland of the shore to 10 beyond it, so nothing may bar a car from going over
    // the quay.
    EXPECT_TRUE(IsFreeWay(offTheQuay + kForward * 22.0f, offTheQuay));
    const auto bed = Physics::Raycast(offTheQuay, -kUp);
    ASSERT_TRUE(bed);
    // The ray has no layer mask, so it must pass through the water's surface and find a bed more
    // than 3 below it.
    EXPECT_LT(bed->point.y, city.sea->Position().y - 3);
    ExpectClosedEdge(1000);
}

TEST(CityScenery, ACarCanDriveOntoEveryForecourtAndRoundBothLoops) {
    const CityScenery city = Built(AddOpenCityScenery);
    // The way in starts 10 ahead of the site in the site's own axes, so it turns with the site,
    // and ends at the spot where the car is served.
    const auto expectWayIn = [](const Object& site, const Object& spot) {
        EXPECT_TRUE(IsFreeWay(site.ToWorld(kForward * 10.0f), spot.Position())) << site.name;
    };
    for (const FuelStationSet& set : city.fuelStations) expectWayIn(*set.root, *set.spot);
    for (const ServiceGarageSet& set : city.serviceGarages) expectWayIn(*set.root, *set.spot);
    for (const DealerSet& set : city.dealers) expectWayIn(*set.root, *set.spot);

    const StreetPlan& plan = OpenCityPlan();
    EXPECT_TRUE(IsFreeWay(plan.startPosition, plan.startPosition + kForward * 100.0f));
    EXPECT_TRUE(IsFreeWay(plan.parkGate, plan.parkLoop.waypoints.front()));
    for (const std::vector<Vec3>& loop : {plan.ParkLoopPoints(6), plan.freightLoop.waypoints}) {
        // The remainder joins the last point to the first, which tests the closing leg of the loop
        // as well.
        for (size_t i = 0; i < loop.size(); ++i) EXPECT_TRUE(IsFreeWay(loop[i], loop[(i + 1) % loop.size()]));
    }
}

TEST(TownScenery, LanesAreFreeAndEveryoneWaitsOnThePavement) {
    Built(AddTownScenery);
    // Index of the last node in a row, so each line below is driven from one edge of the grid to
    // the other.
    constexpr int kLast = TownPlan::kNodesAcross - 1;
    for (int line = 0; line <= kLast; ++line) {
        for (const float lane : {-TownPlan::kLaneOffset, TownPlan::kLaneOffset}) {
            EXPECT_TRUE(IsFreeWay(TownPlan::Node(line, 0) + kRight * lane,
                                  TownPlan::Node(line, kLast) + kRight * lane));
            EXPECT_TRUE(IsFreeWay(TownPlan::Node(0, line) + kForward * lane,
                                  TownPlan::Node(kLast, line) + kForward * lane));
        }
    }
    // Outer nodes are left out; only crossings with neighbours on all four sides are probed for
    // free ground and for clients waiting on both sides.
    for (int column = 1; column < kLast; ++column) {
        for (int row = 1; row < kLast; ++row) {
            const Vec3 node = TownPlan::Node(column, row);
            EXPECT_TRUE(IsFreeGround(node));
            for (const float side : {-1.0f, 1.0f})
                EXPECT_TRUE(IsFreeGround(node + TownPlan::kClientOffset * side + kUp * kKerbHeight));
        }
    }
    for (const TownBusStop& stop : TownPlan::BusStops()) EXPECT_TRUE(IsFreeGround(stop.WaitingPlace()));
    EXPECT_TRUE(IsFreeWay(TownPlan::StartPosition(), TownPlan::StartPosition() + kForward * 100.0f));
    ExpectClosedEdge(700);
}

TEST(LevelScenery, AllGroundIsFloorWithoutAHoleAndTheEdgeIsClosed) {
    Scenes::BuildWhole(AddLevelWorld);
    PlaySteps(1);
    // Steps of 2.3 give 296 probes along each axis, nearly 88,000 rays in all.
    for (float x = -340.3f; x < 340; x += 2.3f) {
        for (float z = -340.3f; z < 340; z += 2.3f) {
            const auto hit = Physics::Raycast({x, 30, z}, -kUp, kInfinity, MaskOf(kLayerGround));
            // The name is compared because the mask lets through whatever lies on the ground
            // layer; a second ground object over the floor fails just as a hole does.
            ASSERT_TRUE(hit && hit->collider->object->name == "Floor") << x << ", " << z;
        }
    }
    ExpectClosedEdge(600);
}

// In a level any touch is a failure.
TEST(LevelScenery, LanesWalksAndYardsAreFree) {
    Scenes::BuildWhole(AddLevelWorld);
    PlaySteps(1);
    for (const PlanStreet& street : LevelStreets().streets) {
        const Vec3 right = DirectionOf(Turned(street.heading, 1));
        for (const float side : {-1.0f, 1.0f}) {
            // Two offsets on two sides, each followed by three lines in IsFreeWay, make 12 lines
            // for every street, whether or not it has four lanes.
            for (const float offset : {LevelWorld::kLaneOffset, LevelWorld::kKerbLaneOffset})
                EXPECT_TRUE(
                    IsFreeWay(street.from + right * (side * offset), street.to + right * (side * offset)));
            // Only four-lane streets have their walks tested, and by a single line each, since a
            // walk need not be as wide as a car.
            if (!street.HasFourLanes()) continue;
            const Vec3 walk = right * (side * LevelWorld::kWalkOffset) + kUp;
            EXPECT_FALSE(Physics::Linecast(street.from + walk, street.to + walk))
                << ToText(street.from + walk);
        }
    }
    using World = LevelWorld;
    for (const LevelSite site : {World::kDepot, World::kHospital, World::kBuildingSite, World::kCottages,
                                 World::kFarm, World::kCamp, World::kDump, World::kQuarry, World::kDock}) {
        // Sweeps the yard in steps of 1, keeping 2 from its left edge and at least 1 from its
        // right. A yard 40 wide would be swept from -18 to 18.
        for (float east = 2 - LevelSite::kYardWidth / 2; east < LevelSite::kYardWidth / 2 - 1; east += 1)
            EXPECT_TRUE(IsFreeWay(site.At(east, -16), site.At(east, LevelSite::kYardDepth)));
    }
}

}  // namespace
}  // namespace kerb
