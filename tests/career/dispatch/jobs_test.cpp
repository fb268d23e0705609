// The dispatcher's jobs where they leave the beaten path.
#include "career/dispatch/bus_gameplay.h"
#include "career/dispatch/bus_routes.h"
#include "career/dispatch/client_grid.h"
#include "career/dispatch/countdown.h"
#include "career/dispatch/route_line.h"
#include "career/dispatch/taxi_gameplay.h"
#include "career/jobs/respawn.h"
#include "career/jobs/spots.h"
#include "career/vehicle/camera_manager.h"
#include "platform/time/loop.h"
#include "platform/ui/widget.h"
#include "support/shift.h"

namespace kerb {
namespace {

using Grid = Ridu2017Taxi1TrafficClientManager;

// Nodes are added bit by bit to one grid, and the choice must change only when a node of a better
// kind appears.
TEST(ClientGrid, PrefersANodeWellAheadThenOneFarBehindThenAny) {
    const auto grid = NewObject("Grid")->Add<Grid>();
    grid->car = NewObject("Car");
    grid->detectorsCoreObject = grid->object;
    const auto addNode = [&](Vec3 position) {
        const auto node = grid->object->AddChild("Node", position)->Add<Ridu2017Taxi1TrafficDetector>();
        node->left = node->right = node->up = true;
        return node;
    };
    // At 249 ahead and 449 behind, both nodes are one unit short of the distances that win further
    // down, so the search is left with its last resort.
    const auto tooNear = addNode({0, 0, 249});
    addNode({0, 0, -449});
    // These two are far enough ahead, but one has its way up closed and the other is off the game
    // area, and either is enough to rule a node out.
    addNode({0, 0, 300})->up = false;
    addNode({0, 0, 400})->onGameArea = false;
    EXPECT_EQ(grid->FindBestDetector(), tooNear->object);
    const auto behind = addNode({0, 0, -450});
    EXPECT_EQ(grid->FindBestDetector(), behind->object);
    // This node is almost square to the car, yet 0.1 forward makes it count as ahead. Its 250 is
    // the distance in a straight line, not the distance along the heading.
    const auto beside = addNode({250, 0, 0.1f});
    EXPECT_EQ(grid->FindBestDetector(), beside->object);
}

TEST(ClientGrid, TellsTheHeadingOfACarFromWhereItEntersANode) {
    using enum Grid::Direction;
    // A car that enters from one side is heading for the opposite one, so +x gives Left and +z
    // gives Back. Each corner belongs to just one heading: (10, 10) is still Left, while (10, -10)
    // is already Forward.
    for (const auto& [from, heading] : {std::pair{Vec3{10, 0, 0}, Left},
                                        {Vec3{10, 0, 10}, Left},
                                        {Vec3{10, 0, -9.9f}, Left},
                                        {Vec3{0, 0, 10}, Back},
                                        {Vec3{-10, 0, 10}, Back},
                                        {Vec3{-10, 0, 0}, Right},
                                        {Vec3{-10, 0, -10}, Right},
                                        {Vec3{0, 0, -10}, Forward},
                                        {Vec3{10, 0, -10}, Forward}}) {
        // The node stands away from the origin and the car 3 above it, so the answer has to come
        // from the offset on the ground alone.
        EXPECT_EQ(Ridu2017Taxi1TrafficDetector::GetSide(from + Vec3{100, 3, 200}, {100, 0, 200}), heading)
            << ToText(from);
    }
}

TEST(ClientGrid, AClientWaitsOnTheSideThatFacesTheCar) {
    const auto node = NewObject("Node", {40, 0, 60})->Add<Ridu2017Taxi1TrafficDetector>();
    node->carBody = NewObject("Car");
    for (const auto& [car, onTheRight] : {std::pair{Vec3{20, 0, 0}, false},
                                          {Vec3{-20, 0, -5}, true},
                                          {Vec3{0, 0, 30}, true},
                                          {Vec3{1.6107f, 0, -30}, true}}) {
        node->carBody->SetPosition(node->object->Position() + car);
        const Ref<Object> client = NewObject("Client");
        // The direction is the same in each case, which leaves the car's position to decide the
        // side.
        node->SetClient(client, Grid::Direction::Right);
        EXPECT_EQ(client->LocalPosition().x > 0, onTheRight) << ToText(car);
        // Place and yaw have to agree: 90 degrees goes with a positive local x, and 270 with the
        // other side.
        EXPECT_NEAR(client->Euler().y, onTheRight ? 90 : 270, 0.01f) << ToText(car);
    }
}

// The job is accepted but finds nowhere to put a client, and the dispatcher must end up ready to
// offer another.
TEST(DispatchJobs, ATownWithoutNodesRefusesTheJobAndRespawnsAtTheStart) {
    Player player({.edition = "taxi-1"});
    StartShift(player);
    const Vec3 start = PlayerVehicle()->Position();
    // The search for nodes starts from this object, and the new one has none below it.
    FindFirst<Grid>()->detectorsCoreObject = NewObject("Nothing");
    // Without respawn points, the place where the shift began is the only one left to return to.
    Ridu2017CarRespawn::INSTANCE->respawnPointsV1.clear();

    player.TapWhenReady("Answer");
    // Driving off first makes the respawn below really move the car, instead of finding it still
    // at the start.
    player.Hold("Up", 2);
    EXPECT_FALSE(ReadState().target);
    player.Tap("Respawn");
    EXPECT_TRUE(IsNear(PlayerVehicle()->Position(), start, 1));
    EXPECT_TRUE(player.RunUntil([&] { return player.CanTap("Answer"); }, 30));
}

TEST(DispatchJobs, TheSignWarnsOnlyWhileTheRouteLiesBehind) {
    Player player({.edition = "taxi-1"});
    StartShift(player);
    player.TapWhenReady("Answer");
    player.Run(10);
    const auto line = FindFirst<Ridu2017TaxiV1RoadLine>();
    const Vec3 place = PlayerVehicle()->Position();
    const Vec3 bend = line->arrow->targetPosition;
    // The bend must be some way off, or the yaw towards it would mean little.
    ASSERT_GT(Distance(place, bend), 10);
    // The turn is counted from the direction of the bend, so 0 looks at it and 180 away from it.
    // Warning and silence alternate, so a sign stuck in either state fails.
    for (const auto& [turn, warns] :
         {std::pair{180.0f, true}, {90.0f, false}, {150.0f, true}, {0.0f, false}}) {
        player.Place(place, YawOf(bend - place) + turn);
        player.Run(0.2f);
        EXPECT_EQ(line->arrow->sign->IsEnabled(), warns) << turn;
    }

    // No street leads this far out, so the arrow has to fall back on the target itself.
    line->SetTargetPosition(1e5f, 0, 1e5f);
    player.Run(0.2f);
    EXPECT_TRUE(IsNear(line->arrow->targetPosition, line->target->Position())) << "there is no route";
}

TEST(DispatchJobs, ABusRouteThatRunsOutOfTimeIsForgottenAndAnotherFollows) {
    Player player({.edition = "bus-1", .seed = 3});
    StartShift(player);
    player.Tap("Camera");
    // An ASSERT in here leaves only the lambda, so the calls are wrapped in
    // ASSERT_NO_FATAL_FAILURE to end the test as well.
    const auto serveAStop = [&] {
        ASSERT_TRUE(player.RunUntil([&] { return player.Reads("GO!"); }, 25));
        const Vec3 stop = ReadState().target.value();
        ASSERT_TRUE(player.Drive({stop.x, stop.z}));
        player.TapWhenReady("Open doors");
        player.TapWhenReady("Close doors");
    };
    player.TapWhenReady("Answer", 30);
    ASSERT_NO_FATAL_FAILURE(serveAStop());
    // After one stop the bus just stands there until the time for the next runs out.
    ASSERT_TRUE(player.RunUntil([&] { return player.Reads("OUT OF TIME"); }, 300));
    // The cockpit view was chosen before the job, and the route's end must not leave the player
    // with another.
    EXPECT_TRUE(Ridu2017CameraMenager::CameraInside());
    EXPECT_FALSE(Ridu2017BusV1Gameplay::INSTANCE->IsBusOnRoute());

    player.TapWhenReady("Answer", 30);
    ASSERT_NO_FATAL_FAILURE(serveAStop());
    // One stop was served on each route. A count of 1 shows that the second began afresh, since
    // carrying on from the first would give 2.
    EXPECT_EQ(Ridu2017BusRouteManager::INSTANCE->GetStopCount(), 1);
}

TEST(DispatchJobs, EachCountdownOpensOnItsOwnAllowance) {
    Player player({.edition = "bus-1"});
    StartShift(player);
    // The clock's object is inactive until a job begins, and a plain search might pass it over.
    const auto clock = FindFirst<Ridu2017Taxi1Clock>(Inactive::Include);
    // Read in the frame the clock appears: the first job's would show 00:00, the next stop's the last one's.
    const auto opensOnItsAllowance = [&] {
        if (!player.RunUntil([&] { return clock->object->IsActive(); }, 30)) return false;
        // The cast drops the fraction, as the clock does, so 150.9 seconds would be expected as
        // 02:30.
        const auto seconds = static_cast<int>(clock->GetTime());
        return clock->timerLabel->text == fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    };
    player.TapWhenReady("Answer", 30);
    EXPECT_TRUE(opensOnItsAllowance()) << clock->timerLabel->text;
    const Vec3 stop = ReadState().target.value();
    ASSERT_TRUE(player.Drive({stop.x, stop.z}));
    player.TapWhenReady("Open doors");
    player.TapWhenReady("Close doors");
    // The old countdown must be gone first, or the check below would be met at once by the clock
    // that is still showing.
    ASSERT_TRUE(player.RunUntil([&] { return !clock->object->IsActive(); }, 5));
    EXPECT_TRUE(opensOnItsAllowance()) << clock->timerLabel->text;
}

// The time runs out between two frames, when the car has all but finished parking.
TEST(DispatchJobs, ATimeOutAtTheLastMomentOfParkingLeavesTheCarFree) {
    Player player({.edition = "taxi-1"});
    StartShift(player);
    player.TapWhenReady("Answer");
    player.Run(6);
    const auto spot = FindFirst<Ridu2017PassengerCarDetectior>();
    player.Place(spot->object->Position(), spot->object->Euler().y);
    // The count is stopped at 9, just before the spot takes the car over. The next frame would go
    // on with the parking if the time-out did not call it off.
    ASSERT_TRUE(player.RunUntil([&] { return spot->carStopCount == 9; }, 5));
    FindFirst<Ridu2017TaxiV1Gameplay>()->TimeOut();
    Loop::Frame(0.05);
    EXPECT_TRUE(PlayerHasControl());
}

}  // namespace
}  // namespace kerb
