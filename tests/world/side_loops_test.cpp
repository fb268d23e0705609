/*
 * Tests the traffic that runs on loops of its own: freight in a yard, a boat in the harbour, and
 * cars and walkers in a park. Each test lets the scene code lay a loop, plays until something
 * moves, and then shifts the player or an obstacle to see the reaction. In the park, a sphere of
 * radius 150 on the player decides what is in view, so moving the player fills or empties it.
 */
#include "content/scenes/city/side_loops.h"

#include "platform/scene/scenes.h"
#include "world/props.h"
#include "world/test_streets.h"
#include "world/traffic/element_traffic.h"
#include "world/traffic/path_traffic.h"
#include "world/traffic/traffic_car.h"

namespace kerb {
namespace {

TEST(FreightTraffic, CirclesTheYardWithoutAJumpAndStopsAtADeadEnd) {
    const Ref<Object> yard = NewObject("Yard");
    AddFreightTraffic(yard, OpenCityPlan().freightLoop);
    PlayFrames(2);
    const auto axis = yard->GetInChildren<City2021TrafficCarAxis>();
    const auto firstLine = axis->line;

    float driven = 0;
    // The axis starts on firstLine, so the line alone would end the loop at once; the minimum of
    // 100 makes it go round first.
    for (Vec3 last = axis->object->Position(); driven < 100 || axis->line != firstLine;) {
        PlayFrames();
        // The exchange hands over the old position and stores the new one, so the stride is one
        // frame's way. At 60 frames a second, 0.15 is a speed of 9, and a jump between two lines
        // would break the tolerance.
        const float stride =
            Distance(std::exchange(last, axis->object->Position()), axis->object->Position());
        ASSERT_NEAR(stride, 0.15f, 0.02f) << driven;
        driven += stride;
    }
    EXPECT_NEAR(driven, 292.5f, 2);

    // The axis is back on this line, so cutting the connections at its end turns the next point
    // into a dead end.
    firstLine->GetTargetPoint()->ClearConnections();
    Play(4);
    EXPECT_FALSE(axis->isActive);
    EXPECT_TRUE(IsNear(axis->object->Position(), firstLine->targetPoint->Position(), 0.2f));
}

TEST(FreightTraffic, WaitsForThePlayer) {
    TestStreets streets;
    AddFreightTraffic(NewObject("Yard"), OpenCityPlan().freightLoop);
    Play(6);
    const Ref<Object> lorry = FindFirst<TowedByAxis>()->object;
    // Puts the player 14 ahead in the lorry's own axes, whichever way it faces. More than 8 must
    // still lie between them after the wait.
    streets.player->SetPosition(lorry->ToWorld({0, 0, 14}));
    Play(3);
    const Vec3 waitingAt = lorry->Position();
    EXPECT_GT(lorry->ToLocal(streets.player->Position()).z, 8);

    // With the way free again, the lorry has to set off by itself.
    streets.player->SetPosition(kZero);
    Play(2);
    EXPECT_GT(Distance(lorry->Position(), waitingAt), 10);
}

TEST(HarbourTraffic, IsBroughtInWhenTheSceneStartsAndSails) {
    Scenes::BuildWhole([] { AddHarbourTraffic(NewObject("Harbour"), StreetPlan::kShoreZ); });
    PlayFrames();
    const Ridu2017Lod& harbour = *FindFirst<Ridu2017Lod>();
    EXPECT_TRUE(harbour.lod0->IsActive());
    EXPECT_TRUE(harbour.city->IsActive());

    const Ref<Object> boat = harbour.lod0->GetInChildren<Ridu2017TrafficCar>()->carBody;
    const Vec3 setOut = boat->Position();
    Play(5);
    EXPECT_GT(Distance(boat->Position(), setOut), 5);
}

struct Park : TestStreets {
    Park() {
        // The reach must be on the player before the park is built, and the short play after it
        // lets the two meet.
        AddToPlayer("CarViewCollider", kLayerPlayerReach, Collider::Sphere{.radius = 150});
        player->SetPosition(OpenCityPlan().parkGate);
        Scenes::BuildWhole([] { AddParkTraffic(NewObject("Park"), OpenCityPlan().parkLoop); });
        Play(0.1f);
    }
};

TEST(ParkTraffic, FillsItsBudgetInViewAndEmptiesItOutOfView) {
    Park park;
    EXPECT_EQ(FindAll<StreetCar>().size(), 2U);
    EXPECT_EQ(FindAll<StreetNPC>().size(), 2U);

    const auto car = FindFirst<StreetCar>();
    car->DestroyMe();
    car->DestroyMe();
    // Two cars and two walkers make 4. The car was destroyed twice but may give back its place
    // once, which leaves 3.
    EXPECT_EQ(StreetSettings::INSTANCE->count, 3);

    park.player->SetPosition({600, 0, 0});
    Play(0.1f);
    EXPECT_TRUE(FindAll<PathTraveller>().empty());
    EXPECT_EQ(StreetSettings::INSTANCE->count, 0);
}

// As a respawn puts the car down: what comes into view right under it must not start there, or each holds the
// other up for good. Every spawn point in turn, so that the budget cannot hide the fault.
TEST(ParkTraffic, NothingStartsUnderACarThatIsPutDownOnItsPath) {
    Park park;
    const auto spawns = FindAll<StreetSpawn>();
    ASSERT_GE(spawns.size(), 4U);
    for (const Ref<StreetSpawn>& spawn : spawns) {
        // Being out of reach empties the park, so each round starts with no travellers, and a car
        // found later was sent out in that round.
        park.player->SetPosition({600, 0, 0});
        Play(0.1f);
        ASSERT_TRUE(FindAll<PathTraveller>().empty());

        park.player->SetPosition(spawn->object->Position());
        Play(0.1f);
        for (const Ref<StreetCar>& car : FindAll<StreetCar>())
            EXPECT_GT(Distance(car->object->Position(), park.player->Position()), 10) << spawn->object->name;
    }
    // Without this check the loop would also pass if no car had ever started.
    EXPECT_FALSE(FindAll<StreetCar>().empty()) << "spawn points farther off should still send cars out";
}

TEST(ParkTraffic, ACarDrivesOnWhenWhatHeldItUpIsRemoved) {
    Park park;
    const auto car = FindFirst<StreetCar>();
    // A trigger ball on the traffic layer, 10 ahead of the car and 1 up, is enough to stand for
    // another vehicle.
    const Ref<Object> obstacle = NewObject("Car Ahead", car->object->ToWorld({0, 1, 10}));
    obstacle->SetLayer(kLayerTraffic);
    obstacle->Add<Collider>(Collider::Sphere{.radius = 3}, Collider::kTrigger);
    Play(1);
    // A car that is held up has a speed below 0, not 0 itself.
    ASSERT_LT(car->speed, 0);

    // The obstacle vanishes where it is instead of moving out of the way, and the car must notice
    // that too.
    Destroy(obstacle);
    Play(3);
    EXPECT_GT(car->speed, 0);
}

TEST(ParkTraffic, ACarStopsForThePlayerAndCrashesWhenHit) {
    Park park;
    const auto car = FindFirst<StreetCar>();
    const Vec3 start = car->object->Position();
    Play(1);
    EXPECT_NEAR(Distance(start, car->object->Position()), 15, 0.5f);

    // 16 ahead and facing the same way, like a car that has stopped in front.
    park.player->SetPose(car->object->ToWorld({0, 0, 16}), car->object->Rotation());
    Play(2);
    EXPECT_LT(car->speed, 0);
    EXPECT_FALSE(car->lodCollider->IsActive());

    // Now the two overlap, and three fixed steps give the physics time to report it. A crashed car
    // loses its mover and is no longer kinematic, so from then on physics moves it.
    park.player->SetPosition(car->object->Position());
    PlaySteps(3);
    EXPECT_TRUE(car->lodCollider->IsActive() && car->collisionLights->IsActive());
    EXPECT_FALSE(car->mover || car->object->Get<Rigidbody>()->IsKinematic());
}

}  // namespace
}  // namespace kerb
