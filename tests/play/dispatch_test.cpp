// The town's two editions, played by touches and keys.
#include <fstream>
#include <set>

#include "career/dispatch/key.h"
#include "career/vehicle/car_manager.h"
#include "content/scenes/town/town_plan.h"
#include "platform/device/device.h"
#include "platform/physics/physics.h"
#include "platform/store/store.h"
#include "screens/dispatch/route_score.h"
#include "shared/layers.h"
#include "support/dispatch.h"
#include "support/loopback_server.h"
#include "support/shift.h"
#include "world/crossings/cars_creator.h"
#include "world/crossings/cross_point.h"
#include "world/crossings/crossing_car.h"
#include "world/traffic/path_traffic.h"

namespace kerb {
namespace {

// A fixed seed makes the rides repeatable. The restart tests call this twice and rely on getting
// the same data folder both times, or the second launch would find nothing saved.
Options Edition(const char* name) { return {.edition = name, .dataDir = ScratchFolder(), .seed = 3}; }

TEST(DispatchTaxi, FiveJobsEarnACarThatIsStillThereAfterARestart) {
    InAnEarlierLaunch([] {
        Player player(Edition("taxi-1"));
        StartShift(player);
        for (int job = 1; job <= 5; ++job) {
            // The car must stay the same until all five parts are in, so it is checked before each
            // job.
            ASSERT_EQ(Store::GetText(kPlayerCarKey), "NYC_Taxi");
            // A fatal failure inside a helper leaves only that helper. The wrapper makes the
            // caller stop too, instead of playing on from a broken state.
            ASSERT_NO_FATAL_FAILURE(DoATaxiJob(player));
            ASSERT_TRUE(WaitToRead(player, fmt::format("part {} of 5", job), 4));
        }
        ASSERT_TRUE(WaitToRead(player, "New car unlocked", 4));
        // A sixth job after the reward shows that play goes on, and leaves one part of the next
        // set for the restart to find.
        ASSERT_NO_FATAL_FAILURE(DoATaxiJob(player));
    });

    Player player(Edition("taxi-1"));
    GoToGarage(player);
    EXPECT_TRUE(player.Reads("3/6"));
    EXPECT_EQ(FindFirst<Ridu2017Key>()->GetKeyPartId(), 1);
    EXPECT_TRUE(player.CanTap("Start engine"));
    player.Tap("Next");
    player.Run(1);
    // The next car in the garage is still locked, so the engine cannot be started there.
    EXPECT_FALSE(player.CanTap("Start engine"));
}

TEST(DispatchTaxi, QuittingDuringTheRewardKeepsTheCar) {
    InAnEarlierLaunch([] {
        Player player(Edition("taxi-1"));
        StartShift(player);
        // One part short of a car, so that a single job sets off the reward.
        FindFirst<Ridu2017Key>()->SetKeyPartId(4);
        // The launch ends right after the job, without waiting for the reward to be shown. The new
        // car and the emptied part count must have been saved by then.
        DoATaxiJob(player);
    });

    Player player(Edition("taxi-1"));
    GoToGarage(player);
    EXPECT_EQ(FindFirst<Ridu2017Key>()->GetKeyPartId(), 0);
    EXPECT_EQ(FindFirst<Ridu2017Key>()->GetUnlockedCarCount(), 2);
}

TEST(DispatchTaxi, ThePhoneRingsAgainAfterAHangUpAndAfterEitherTimeOut) {
    Player player(Edition("taxi-1"));
    StartShift(player);
    player.TapWhenReady("Hang up");
    player.Run(0.1f);
    EXPECT_FALSE(player.CanTap("Answer"));

    // Answers the next ring and then does nothing, so the time to reach the client runs out. The
    // second wait below has the client aboard and lets the ride itself run out.
    player.TapWhenReady("Answer");
    ASSERT_TRUE(WaitToRead(player, "OUT OF TIME", 200));

    ASSERT_NO_FATAL_FAILURE(TakeAClient(player));
    ASSERT_TRUE(WaitToRead(player, "OUT OF TIME", 200));
    // Neither failed job may earn a part.
    EXPECT_EQ(FindFirst<Ridu2017Key>()->GetKeyPartId(), 0);

    // A whole job at the end proves that no state from the hang-up or the two time-outs blocks the
    // next one.
    ASSERT_NO_FATAL_FAILURE(DoATaxiJob(player));
}

// The pause veils the calls, the countdown and the door buttons as well, and play takes up where it stopped.
TEST(DispatchBus, APauseHidesTheRingingPhoneAndTheRouteGoesOnAfterIt) {
    Player player(Edition("bus-1"));
    StartShift(player);
    // The phone must be ringing before the pause, or its absence behind the pause would prove
    // nothing.
    ASSERT_TRUE(player.RunUntil([&] { return player.CanTap("Answer"); }, 60));
    player.Tap("Pause");
    player.Run(0.5f);
    EXPECT_FALSE(player.Reads("ANSWER"));
    player.TapWhenReady("Resume");
    player.Run(0.5f);
    EXPECT_TRUE(player.CanTap("Answer"));

    player.Tap("Answer");
    ASSERT_TRUE(WaitToRead(player, "GO!", 25));
    // The second pause comes from the key instead of the button, and falls while the route's
    // countdown is on the screen.
    player.SetKey("Escape", true);
    player.Run(0.1f);
    player.SetKey("Escape", false);
    player.Run(2);
    EXPECT_FALSE(player.Reads("GO!"));
    // A colon stands for any clock text, whatever time it shows.
    EXPECT_FALSE(player.Reads(":")) << "the countdown shows through the pause";
    player.TapWhenReady("Resume");
    // Serving a stop needs the door buttons and the running route, so it shows that both came back
    // after the pause.
    ASSERT_NO_FATAL_FAILURE(ServeAStop(player));
}

TEST(DispatchBus, ARouteEarnsTheNextBusAndASecondRouteFollows) {
    Player player(Edition("bus-1"));
    StartShift(player);
    ASSERT_NO_FATAL_FAILURE(DriveARoute(player));
    EXPECT_TRUE(player.Reads("1000/1000"));
    player.Tap("Next");

    player.TapWhenReady("Start engine");
    // Read after the engine has started, when the bus that was earned is the one in use.
    EXPECT_EQ(Store::GetText(kPlayerCarKey), "Heritage_Bus");
    ASSERT_NO_FATAL_FAILURE(DriveARoute(player));
    // The score of the second route is left open; what matters is that the goal has moved on from
    // 1000 to 5000.
    EXPECT_TRUE(player.Reads("/5000"));
}

TEST(DispatchBus, TheServersBannerHangsOverAStopAndOpensTheStore) {
    LoopbackServer server;
    // The answer is one line of fields parted by asterisks. The second field returns in the store
    // address checked at the end, and the last one is where the picture is fetched, which the same
    // server answers.
    server.Answer("/sa/banner",
                  "Banner_Settings*com.maker.ferry*Ferry*Spring*7*wide*" + server.Address("/b.png"));
    server.Answer("/b.png", PngFile(64, 10));
    Options options = Edition("bus-1");
    options.configFile = ScratchFolder() / "config.json";
    // Doubled braces come out of the formatter as single ones. The stream is a temporary, so the
    // file is closed and complete at the end of this statement, before the player starts and reads
    // it.
    std::ofstream(options.configFile) << fmt::format(R"({{"promotion_url": "{}"}})", server.Address());

    Player player(options);
    StartShift(player);
    // The banner and its picture must have arrived before the ride, or there might be nothing to
    // tap at the stop.
    PlayUntilRequestsEnd();
    player.TapWhenReady("Answer");
    ASSERT_NO_FATAL_FAILURE(ServeAStop(player));
    player.Tap("Banner");
    EXPECT_EQ(Device::LastOpenedAddress(), "market://details?id=com.maker.ferry");
}

// Distance on the ground to the nearest centre line of the street grid, whichever way that street
// runs. Adding half a pitch before the modulo and taking it off after gives a signed offset from
// the nearest line. With a pitch of 100, a place 95 past a node gives 145 mod 100 - 50 = -5, so 5
// away. The modulo rounds down, so places before the first node work too.
float FromACentreLine(Vec3 place) {
    const Vec3 pastANode = glm::mod(place - TownPlan::Node(0, 0) + TownPlan::kPitch / 2, TownPlan::kPitch) -
                           TownPlan::kPitch / 2;
    return std::min(std::abs(pastANode.x), std::abs(pastANode.z));
}

TEST(TownTraffic, ComesTowardsThePlayerKeepsToTheStreetsAndBreaksWhenHit) {
    Player player(Edition("taxi-1"));
    StartShift(player);
    const Ref<CarsCreator> creator = FindFirst<CarsCreator>();
    player.Hold("Up", 3);
    ASSERT_TRUE(creator->carOnCity);
    const Ref<Vadu2018TrafficCar> car = creator->carOnCity->Get<Vadu2018TrafficCar>();
    // The player heads at 0 degrees, so a car at 180 comes the opposite way.
    EXPECT_NEAR(car->object->Euler().y, 180, 1);

    player.Place(TownPlan::StartPosition(), 0);
    std::set<int> headings;
    for (int step = 0; step < 10000; ++step) {
        const Vec3 before = car->object->Position();
        PlaySteps(1);
        const Vec3 now = car->object->Position();
        // A step that moved the car further would be a jump, not driving.
        ASSERT_LT(Distance(before, now), 1);
        ASSERT_LT(FromACentreLine(now), 11.5f) << ToText(now);
        // Names the four directions 0 to 3. The remainder joins both ends of the circle: 359
        // degrees rounds to 4 quarters, which becomes 0, and 180 becomes 2.
        headings.insert(static_cast<int>(std::round(car->object->Euler().y / 90)) % 4);
    }
    EXPECT_EQ(headings.size(), 4U);
    ASSERT_GT(car->realSpeed, 10);

    // Puts the player right onto the car, which makes the collision certain wherever the car has
    // got to.
    player.Place(car->object->Position(), car->object->Euler().y);
    player.Run(1);
    EXPECT_TRUE(car->isBroken);
    player.Tap("Respawn");
    player.Run(1);
    // The reference turns false when its object is destroyed, so this says that the respawn
    // cleared the wreck away.
    EXPECT_FALSE(car);
    EXPECT_NEAR(PlayerVehicle()->Euler().y, 90, 1);
    EXPECT_TRUE(TownStreets().IsOnAsphalt(PlayerVehicle()->Position()));
    // The car may have held a crossing when it was removed. A block left behind would stop later
    // cars there for good.
    for (const auto& point : creator->object->GetAllInChildren<Vadu2018TrafficCrossPoint>())
        EXPECT_FALSE(point->isBlock);
}

TEST(TownTraffic, CarsCircleTheBlocksOnTheRoadAndStrollersOnFreePavement) {
    Player player(Edition("taxi-1"));
    StartShift(player);
    // Starts above any expected count, so that the first sample replaces it.
    size_t fewestCars = 100;
    player.Cruise(60, [&, frame = 0]() mutable {
        if (++frame % 20 != 0) return;
        const auto cars = FindAll<StreetCar>();
        fewestCars = std::min(fewestCars, cars.size());
        // Moving cars keep to a lane about 9 from the centre line, with 2.5 to spare on either
        // side.
        for (const auto& car : cars) ASSERT_NEAR(FromACentreLine(car->object->Position()), 9, 2.5f);
        for (const auto& stroller : FindAll<StreetNPC>()) {
            // The ray starts at 1.5 above the feet, so that it meets walls, props and trunks ahead
            // and not the ground. The height has no effect on the distance from the centre line.
            const Vec3 chest = stroller->object->Position() + kUp * 1.5f;
            ASSERT_GT(FromACentreLine(chest), TownPlan::kStreetWidth / 2) << ToText(chest);
            ASSERT_FALSE(Physics::Raycast(chest, stroller->object->Forward(), 1,
                                          MaskOf(kLayerBuilding, kLayerProp, kLayerTree)))
                << ToText(chest);
        }
    });
    EXPECT_GE(fewestCars, 3U);
}

TEST(TownTraffic, ThePathTestFollowsTheGraphAndHoldsAtTheTarget) {
    Player player(Edition("taxi-1"));
    player.Run(1);
    Vadu2018PathFind& path = *FindFirst<Vadu2018PathFind>();
    const float northmost = path.targetPoint->object->Position().z;
    for (int press = 0; press < 30; ++press) path.FindNext();
    // The first press adds the start and one more point, each later press one point: 1 + 30 = 31.
    ASSERT_EQ(path.pathPoints.size(), 31U);
    EXPECT_EQ(path.pathPoints.front(), path.startPoint);
    for (size_t i = 1; i < path.pathPoints.size(); ++i) {
        // Each point must be listed as a successor of the one before it, so the path cannot leap
        // across the graph.
        EXPECT_TRUE(std::ranges::count(path.pathPoints[i - 1]->nextPoints, path.pathPoints[i])) << i;
        EXPECT_LE(path.pathPoints[i]->object->Position().z, northmost);
    }

    // A fork whose only way south of the target is the second, then a dead end.
    const auto point = [](float z) {
        return NewObject("Point", {0, 0, z})->Add<Vadu2018TrafficCrossPoint>();
    };
    const auto from = point(0), north = point(20), south = point(-10);
    from->nextPoints = {north, south};
    path.startPoint = from;
    path.targetPoint = point(10);
    // An empty path makes the next press begin again at the start point, here the new fork. The
    // target lies at 10, so the point at 20 is beyond it and the one at -10 is taken.
    path.pathPoints.clear();
    path.FindNext();
    path.FindNext();
    // The second press finds no successor and leaves the path as it was.
    EXPECT_EQ(path.pathPoints, (std::vector<Ref<Vadu2018TrafficCrossPoint>>{from, south}));
}

TEST(RouteScore, RoundsToFiftiesAndSurvivesAnEmptyRoute) {
    using Scores = std::array<RouteScore, 5>;
    // Each pair is points won and points possible. Four stops make 400, 400, 800 and 2000
    // possible, which is 100, 100, 200 and 500 a stop; ten passengers give 1000 in the fourth
    // pair.
    EXPECT_EQ(
        ScoreRoute({.stops = 4, .passengers = 10, .crashes = 1, .secondsLeft = 60, .secondsGiven = 120}),
        (Scores{{{400, 400}, {300, 400}, {650, 800}, {1000, 1000}, {2000, 2000}}}));
    // Negative seconds mean a late finish. Neither that nor fifteen crashes may push a score below
    // zero, and without passengers the fourth pair is 0 of 0.
    EXPECT_EQ(ScoreRoute({.stops = 5, .crashes = 15, .secondsLeft = -50, .secondsGiven = 100}),
              (Scores{{{500, 500}, {100, 500}, {250, 1000}, {0, 0}, {1250, 2500}}}));
    // No stops and no time given: shares of zero must come out as zero, not as a failed division.
    EXPECT_EQ(ScoreRoute({}), Scores{});
}

}  // namespace
}  // namespace kerb
