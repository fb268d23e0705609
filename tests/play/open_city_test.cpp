/*
 * Plays the open city without a window and holds its lamps, traffic and ride destinations against
 * the street plan. The OpenCity fixture starts the game and waits for the traffic manager, through
 * which the tests reach the roads and the detectors; the lamp tests start editions of their own
 * instead. Traffic is tested with bare cars that run along the lanes while each step is checked.
 * Destinations are tested by moving the player, asking for a ride and measuring the way there,
 * which leaves the path in the GPS route for the next check.
 */
#include <set>

#include "career/jobs/gps.h"
#include "content/scenes/city/street_navigation.h"
#include "playtest/player.h"
#include "support/play.h"
#include "world/props.h"
#include "world/traffic/car_axis.h"
#include "world/traffic/lane.h"
#include "world/traffic/line_generator.h"
#include "world/traffic/traffic_car.h"
#include "world/traffic/traffic_detector.h"
#include "world/traffic/traffic_manager.h"

namespace kerb {
namespace {

using Manager = Ridu2017TrafficManager;

struct OpenCity : testing::Test {
    void SetUp() override {
        // The manager exists only once the city is there. If it doesn't come, the failed ASSERT
        // makes the test body be skipped, so the tests may use INSTANCE freely.
        ASSERT_TRUE(player.RunUntil([] { return static_cast<bool>(Manager::INSTANCE); }, 5));
        player.Run(0.1f);
    }

    Player player{{.dataDir = ScratchFolder()}};
    const StreetPlan& plan = OpenCityPlan();
};

/// Only axles and a body, so that hundreds can drive at once without minding each other.
Ref<Ridu2017TrafficCarL> AddBareCar(Ref<Object> lane, float speed) {
    const auto car = NewObject("Bare Car")->Add<Ridu2017TrafficCarL>();
    car->isTestCar = true;
    car->maxSpeed = speed;
    car->startPoint = FirstPointOf(*lane);
    car->carBody = car->object->AddChild("Car Body");
    car->frontAxis = car->object->AddChild("Front Axis");
    car->backAxis = car->object->AddChild("Back Axis");
    car->frontAxis->Add<Ridu2017TrafficCarAxis>();
    car->backAxis->Add<Ridu2017TrafficCarAxis>();
    return car;
}

// Goes by each spark's own switch and includes inactive lamps, so lamps in parts of the city that
// are switched off are counted too.
int LitStreetLamps() {
    int lit = 0;
    for (const Ref<Ridu2017StreetLamp>& lamp : FindAll<Ridu2017StreetLamp>(Inactive::Include))
        lit += lamp->spark->IsActiveSelf();
    return lit;
}

// Where no clock runs it is always day.
TEST(StreetLamps, AreOutWhereItIsAlwaysDay) {
    Player day({.edition = "taxi-2", .dataDir = ScratchFolder()});
    ASSERT_TRUE(day.RunUntil([] { return static_cast<bool>(Manager::INSTANCE); }, 5));
    // Without this the count of nought below would also pass in a city with no lamps.
    EXPECT_GT(FindAll<Ridu2017StreetLamp>(Inactive::Include).size(), 100u);
    EXPECT_EQ(LitStreetLamps(), 0);
}

TEST(StreetLamps, AreLitByTheSimulatorsClockAtDusk) {
    Player night({.edition = "driving-simulator", .dataDir = ScratchFolder()});
    ASSERT_TRUE(night.RunUntil([] { return static_cast<bool>(Manager::INSTANCE); }, 5));
    night.Run(8);  // past the clock's seventeenth hour
    EXPECT_EQ(LitStreetLamps(), static_cast<int>(FindAll<Ridu2017StreetLamp>(Inactive::Include).size()));
}

TEST_F(OpenCity, TrafficDrivesEveryLaneOnTheAsphaltWithoutAJump) {
    constexpr float kSpeed = 25;
    std::set<const Object*> undriven;
    std::vector<Ref<Ridu2017TrafficCarL>> cars;
    for (const auto& road : Manager::INSTANCE->object->GetAllInChildren<Ridu2017TrafficLineGenerator>()) {
        road->CheckConnectPosition();
        ASSERT_TRUE(road->isChecked) << road->object->name;
        // Lanes are numbered from 1, and the first number without a lane ends the loop.
        for (int number = 1; const Ref<Object> lane = LaneOf(*road->object, number); ++number) {
            undriven.insert(lane.Pointer());
            // Roads with helper or findGround get no car, but their lanes still count as undriven,
            // so cars from other roads have to pass through them.
            if (!road->helper && !road->findGround) cars.push_back(AddBareCar(lane, kSpeed));
        }
    }

    // Lets the cars settle on their lanes, so that this first move is not taken for a jump.
    PlaySteps(2);
    std::vector<Vec3> places;
    for (const auto& car : cars) places.push_back(car->carBody->Position());
    for (int step = 0; step < 800; ++step) {
        PlaySteps(1);
        for (size_t i = 0; i < cars.size(); ++i) {
            const Object& body = *cars[i]->carBody;
            // Exchange gives back the old place and stores the new one, so places[i] is the
            // present position in the checks below.
            const Vec3 move = body.Position() - std::exchange(places[i], body.Position());
            // The limit is 1.3 times what the speed allows: with a step of 0.02 s, say, 25 makes
            // 0.5 and the limit 0.65. The car may slip back by no more than 0.06, and must keep to
            // the asphalt and the street's height.
            const bool isSound = Length(move) < kSpeed * Time::kStep * 1.3f &&
                                 Dot(move, body.Forward()) > -0.06f && plan.IsOnAsphalt(places[i]) &&
                                 std::abs(places[i].y - StreetPlan::HeightAt(places[i].z)) < 0.1f;
            ASSERT_TRUE(isSound) << "at " << ToText(places[i]) << " after a move of " << ToText(move);
            // The front axle's point is a child of its lane, which therefore counts as driven.
            // Erasing a lane twice does no harm.
            undriven.erase(cars[i]->frontAxisC->startPoint->Parent().Pointer());
        }
    }
    EXPECT_EQ(undriven.size(), 0U);
}

TEST_F(OpenCity, EveryClientDetectorHasAFarDestinationAndAWayThere) {
    ASSERT_GT(Manager::INSTANCE->detectors.size(), 100U);
    for (const auto& detector : Manager::INSTANCE->detectors) {
        const Vec3 start = detector->object->Position();
        // The ride is chosen by its distance from the player, who has to stand at the detector
        // first.
        Manager::player->SetPosition(start);
        const Vec3 end = Manager::GetClientMeta()->object->Position();
        ASSERT_GT(Distance(start, end), 300);
        // Must come before the status check, as it is what works out the path. The way by road is
        // longer than the straight line, hence 400 against 300.
        ASSERT_GT(Ridu2017GPSRoute::CheckDistance(end), 400);
        ASSERT_EQ(Ridu2017GPSRoute::INSTANCE->path.status, NavPath::Status::Complete) << ToText(end);

        // The route runs from the destination back to the start, so its last point is the one that
        // must lie near the detector.
        const std::vector<Vec3> route = RouteAlongStreets(plan, end, 0, start);
        ASSERT_LT(Distance(route.back(), start), 12);
        for (const Vec3 point : route) ASSERT_TRUE(plan.IsOnAsphalt(point)) << ToText(point);
    }
}

TEST_F(OpenCity, WithNoDestinationFarEnoughARideGoesToTheFarthest) {
    auto& detectors = Manager::INSTANCE->detectors;
    // Sorted by the way from the player, nearest first. Keeping four leaves none far enough away,
    // and the last of them is the farthest.
    std::ranges::sort(detectors, {}, [](const auto& detector) {
        return Ridu2017GPSRoute::CheckDistance(detector->object->Position());
    });
    detectors.resize(4);
    EXPECT_EQ(Manager::GetClientMeta(), detectors.back());
}

TEST_F(OpenCity, ADestinationMovesToTheSideThatTheRouteArrivesOn) {
    const auto detector = Manager::INSTANCE->detectors.front();
    const Ref<Object> client = NewObject("Client");
    const Vec3 place = detector->object->Position();
    const Vec3 ahead = detector->object->Forward() * 50.0f;
    detector->SetClientMeta(client);

    // A route of one point has no direction to arrive from and must simply be borne.
    detector->UpdateMetaPosition(std::vector{place});
    // Arriving along the detector's forward puts the client at positive x, arriving against it at
    // negative x: both times on the right of whoever drives up.
    detector->UpdateMetaPosition(std::vector{place - ahead, place});
    EXPECT_GT(client->LocalPosition().x, 0);
    detector->UpdateMetaPosition(std::vector{place + ahead, place});
    EXPECT_LT(client->LocalPosition().x, 0);
    EXPECT_FALSE(plan.IsOnAsphalt(client->Position()));
}

}  // namespace
}  // namespace kerb
