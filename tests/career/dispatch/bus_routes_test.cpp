/*
 * Checks how a bus route is cut out of a longer line of stops: how many stops it has, where it
 * begins, and which stops suit the way the bus is heading. NewLine lays the stops along z with the
 * bus at the origin, so a stop's z is also its distance from the bus. The spacing decides whether
 * there are stops far enough away to begin at.
 */
#include "career/dispatch/bus_routes.h"

#include <set>

#include "support/play.h"

namespace kerb {
namespace {

using Side = Ridu2017BusRoutePointDirection;

/// A bus at the origin, and twelve stops in a row to the north of it.
Ref<Ridu2017BusRouteManager> NewLine(float spacing) {
    Ref<Ridu2017BusRouteManager> routes = NewObject("Routes")->Add<Ridu2017BusRouteManager>();
    routes->car = NewObject("Bus");
    routes->activeRoute = routes->object->Add<Ridu2017BusRoute>();
    for (int stop = 0; stop < 12; ++stop) {
        const Vec3 place{1, 0, spacing * static_cast<float>(stop)};
        // The two lists are matched by index, so each stop needs its side pushed along with it.
        routes->activeRoute->stopPoints.push_back(NewObject("Stop", place)->Add<Ridu2017BusRoutePoint>());
        routes->activeRoute->stopPointsDirection.push_back(Side::Right);
    }
    return routes;
}

TEST(BusRoutes, AreFourToSevenStopsInARowThatBeginFarEnoughAway) {
    const auto routes = NewLine(50);
    std::set<size_t> lengths;
    for (int route = 0; route < 100; ++route) {
        // The bus faces the row at 10 degrees and turns its back on it at 180, and the limits
        // below must hold both ways.
        routes->car->SetEuler({0, route % 2 == 0 ? 10 : 180, 0});
        routes->FindNewRoute();
        const float first = routes->stopPoints.front()->object->Position().z;
        const float last = routes->stopPoints.back()->object->Position().z;
        EXPECT_GE(first, 150);
        EXPECT_LE(last, 500);
        // The stops must be neighbours: a route of five spans 50 * 4 = 200, and a skipped stop
        // would make it longer.
        EXPECT_EQ(last - first, 50 * (routes->stopPoints.size() - 1));
        lengths.insert(routes->stopPoints.size());
    }
    EXPECT_EQ(lengths, (std::set<size_t>{4, 5, 6, 7}));
}

// With stops 10 apart the farthest is only 110 away. Five stops from index 6 end at index 10, the
// last but one of the twelve, just as no route above goes past 500.
TEST(BusRoutes, BeginAtTheFarthestStopWhenAllAreNear) { EXPECT_EQ(NewLine(10)->FindStartPoint(5), 6); }

TEST(BusRoutes, PreferAStopThatTheBusIsHeadingForOnItsOwnSide) {
    const auto routes = NewLine(50);
    // In the first case the bus looks straight at the stop, 45 degrees from north. The second,
    // third and last change only the side, the bus's yaw or the stop's yaw, and each change alone
    // is enough to rule the stop out.
    const struct {
        Vec3 stop;
        float stopYaw;
        Side side;
        float busYaw;
        bool suits;
    } cases[] = {{{9, 0, 9}, 0, Side::Right, 45, true},   {{9, 0, 9}, 0, Side::Left, 45, false},
                 {{9, 0, 9}, 0, Side::Right, 100, false}, {{9, 0, -9}, 89.6f, Side::Right, 100, true},
                 {{-9, 0, 9}, 90, Side::Left, 300, true}, {{9, 0, 9}, 45, Side::Right, 45, false}};
    for (const auto& [stop, stopYaw, side, busYaw, suits] : cases) {
        routes->car->SetEuler({0, busYaw, 0});
        EXPECT_EQ(routes->CheckPointDirection(NewObject("Stop", stop, {0, stopYaw, 0}), side), suits)
            << ToText(stop) << " at " << stopYaw << ", the bus at " << busYaw;
    }
}

}  // namespace
}  // namespace kerb
