/*
 * Tests the street traffic: how cars are placed, follow one another, take damage, are removed,
 * wear their liveries and obey signals. Most tests lay a road with TestStreets, put cars on it
 * through Spawn, a detector or the manager, play for a while, and read speeds, positions and
 * lamps. The removal tests rely on a Ref turning false once its object is destroyed, and on the
 * manager's count going down with it.
 */
#include "platform/render/mesh_renderer.h"
#include "platform/time/loop.h"
#include "world/test_streets.h"
#include "world/traffic/car_lamps.h"
#include "world/traffic/car_liveries.h"
#include "world/traffic/traffic_light.h"

namespace kerb {
namespace {

using Manager = Ridu2017TrafficManager;

TEST(Traffic, CarsTakeTheLanesInTurnLevelWithTheirDetector) {
    TestStreets streets;
    // The lanes are 7.5 wide and listed in the order they are used, which switches sides each
    // time. On four lanes the middle is at -15, so -26.25 and -18.75 take turns with -11.25 and
    // -3.75.
    for (const auto& [isFourLine, lanes] : {std::pair{true, std::vector{-26.25f, -11.25f, -18.75f, -3.75f}},
                                            std::pair{false, std::vector{-11.25f, -3.75f}}}) {
        const auto road = streets.Straight(100, isFourLine);
        const auto detector = road->AddDetector(30, 100)->Get<Ridu2017TrafficDetector>();
        for (const float x : lanes) {
            ASSERT_TRUE(detector->CreateCar(true));
            PlayFrames();
            // The back axle is what stands level with the detector, not the middle of the car.
            EXPECT_TRUE(IsNear(streets.Cars().at(0)->backAxis->Position(), {x, 0, 30}, 0.3f));
            // Clears the spot at 30 for the next car, and makes that one at(0) again.
            Manager::DestroyAllCars();
        }
    }
}

TEST(Traffic, NoCarAppearsOnAnotherOrBeyondTheCap) {
    TestStreets streets;
    const auto road = streets.Straight(400);
    streets.Spawn(road, 50);
    // Only 5 from the first car, so it is refused and the count stays at 1.
    streets.Spawn(road, 55);
    EXPECT_EQ(Manager::GetCarCount(), 1);

    // Twenty tries, more than the 14 cars allowed.
    for (float along = 0; along < 300; along += 15) Manager::CreateCar(road->object, along, true);
    EXPECT_EQ(Manager::GetCarCount(), 14);
    // The spot at 390 is far from the others, so it is the cap that refuses this car and not a
    // lack of room.
    EXPECT_FALSE(Manager::CreateCar(road->object, 390, true));
}

TEST(Traffic, ADetectorOffersACarOrElseAWalkerAtMostEveryTenSeconds) {
    TestStreets streets;
    // Wide enough to reach the road from x = 30, yet just 5 deep, so that it touches the detector
    // at 10 or the one at 20, but not both.
    streets.AddToPlayer("PlayerCarCollider Traffic", kLayerPlayerReach, Collider::Box{{100, 5, 5}});
    const auto road = streets.Straight(140);
    for (const float along : {10.0f, 20.0f})
        road->AddDetector(along, 140)->Get<Ridu2017TrafficDetector>()->client = false;
    const auto pass = [&](float z) {
        streets.player->SetPosition({30, 0, z});
        PlaySteps(3);
        return std::pair{Manager::GetCarCount(), Ridu2017TrafficNPCMenager::GeNPCCount()};
    };
    // Nothing comes in the first moments. Ten seconds later one detector gives a car and the other
    // a walker, so the wait is not shared between them. The last pass returns to the first
    // detector too soon and changes nothing.
    EXPECT_EQ(pass(20), std::pair(0, 0));
    Play(10);
    EXPECT_EQ(pass(10), std::pair(1, 0));
    EXPECT_EQ(pass(20), std::pair(1, 1));
    EXPECT_EQ(pass(10), std::pair(1, 1));
}

TEST(Traffic, ACarWaitsBehindAnotherUntilThatIsRemoved) {
    TestStreets streets;
    const auto road = streets.Straight(150);
    const auto leader = streets.Spawn(road, 50);
    // All three are zeroed, so that the leader has no speed left to return to.
    leader->maxSpeed = leader->targetSpeed = leader->speed = 0;
    const auto follower = streets.Spawn(road, 10);

    Play(8);
    EXPECT_LT(follower->speed, 0.01f);
    EXPECT_GT(Distance(follower->carBody->Position(), leader->carBody->Position()), 7.5f);
    EXPECT_TRUE(follower->lights->backLeftLightOn->IsActive());
    EXPECT_FALSE(follower->isDamaged || leader->isDamaged);

    // The leader is destroyed while the follower waits for it, so no car drives away to clear the
    // road; the follower must still start and put out its brake light.
    Destroy(leader->object);
    Play(3);
    EXPECT_GT(follower->speed, 7);
    EXPECT_FALSE(follower->lights->backLeftLightOn->IsActive());
}

TEST(Traffic, ACarHitAsItAppearsFlashesItsHazardsAndIsStillRemovedOnce) {
    TestStreets streets;
    const auto car = streets.Spawn(streets.Straight(150), 50);
    streets.player->SetPosition(car->carBody->Position());
    PlaySteps(2);
    ASSERT_TRUE(car->isDamaged);
    EXPECT_FALSE(car->carBody->Get<Rigidbody>()->IsKinematic());
    // The hazards blink, so the lamp may be dark at any one moment; half a second is allowed for
    // it to light.
    EXPECT_TRUE(PlayUntil([&] { return car->lights->frontRightLightOn->IsActive(); }, 0.5f));

    streets.player->SetPosition({300, 0, 0});
    // Several steps may each find the damaged car far from the player, but the count must drop
    // once, to 0 and not below.
    Loop::Frame(0.07);  // Several steps in one frame.
    EXPECT_FALSE(car);
    EXPECT_EQ(Manager::GetCarCount(), 0);
}

TEST(Traffic, ACarAtADeadEndIsRemoved) {
    TestStreets streets;
    // The road is joined to no other, so its last point leads nowhere.
    const auto car = streets.Spawn(streets.Straight(30), 10);
    Play(2);
    EXPECT_FALSE(car);
    EXPECT_EQ(Manager::GetCarCount(), 0);
}

TEST(Traffic, VansTakeTheThreeLiveriesInTurn) {
    TestStreets streets;
    const Ref<Object> prefab = LaneCarTemplate(TrafficKind::Van, 10);
    // The other five slots keep the saloon, so the test depends on its three cars coming from
    // these.
    streets.manager->npcCar6Prefab = streets.manager->npcCar2Prefab = streets.manager->npcCar5Prefab = prefab;
    const auto road = streets.Straight(150);
    const auto next = [&](float along) {
        return streets.Spawn(road, along)->object->Get<Ridu2017TrafficVan>();
    };
    // The three are made from left to right, so the names follow the order of the liveries. Being
    // 30 apart, none blocks the next.
    const auto ambulance = next(10), service = next(40), police = next(70);
    PlayFrames();
    EXPECT_TRUE(ambulance->sirenRedLeft && !ambulance->sirenBlueLeft);
    EXPECT_FALSE(service->sirenCenter || service->sirenRedLeft || service->sirenBlueLeft);
    EXPECT_TRUE(police->sirenBlueRight && !police->sirenRedRight);
    EXPECT_EQ(police->body->Get<MeshRenderer>()->materials[0], police->policeMaterial);
}

TEST(Traffic, TheSimplerCarTrailsItsBackAxle) {
    TestStreets streets;
    const auto car = NewObject("Car")->Add<Ridu2017TrafficCar>();
    // This car is not made by the manager, so the test gives it the start point and the three
    // parts itself.
    car->startPoint = FirstPointOf(*LaneOf(*streets.Straight(100)->object, 2));
    car->carBody = car->object->AddChild("Car Body");
    car->frontAxis = car->object->AddChild("Front Axis", {0, 0, 4});
    car->backAxis = car->object->AddChild("Back Axis");
    Play(5);
    // The body ends up 4 ahead of the back axle, the same gap that the front axle was given above.
    EXPECT_TRUE(IsNear(car->carBody->Position(), {-3.75f, 0, 24}, 0.3f));
    EXPECT_TRUE(IsNear(car->backAxis->Position(), {-3.75f, 0, 20}, 0.3f));
}

// The box is 30 by 30 around z = 80, so it covers the full width of the four lanes from z = 65 to
// 95.
struct SignalledCrossing : TestStreets {
    static constexpr float kSouthEdge = 65;

    SignalledCrossing() {
        const Ref<Object> box = NewObject("TrafficLight", {-15, 0, kSouthEdge + 15});
        box->SetLocalScale({30, 6, 30});
        box->SetLayer(kLayerSignalBox);
        box->Add<Collider>(Collider::Box{}, Collider::kTrigger);
        light = box->Add<Ridu2017TrafficLight>();
        light->lightModule4 = box->Add<Ridu2017TrafficLightModule>();
        light->lightModule4->lightGreen = {green};
        light->lightModule4->lightYellow = {yellow};
        light->lightModule4->lightRed = {red};
    }

    // The base class is built before the members, so the manager that Straight needs exists by
    // now. The lamps are members too, and so are ready when the constructor's body hands them to
    // the light.
    Road road = Straight(190, true);
    Ref<Object> green = NewObject("Green"), yellow = NewObject("Yellow"), red = NewObject("Red");
    Ref<Ridu2017TrafficLight> light;
};

TEST(TrafficLight, HoldsACarUntilItsGreen) {
    SignalledCrossing crossing;
    const auto car = crossing.Spawn(crossing.road, 0);
    // Yellow burns at 11.5 s with the car held before z = 50, green at 20.5 s with the car past
    // the box at 95, and red at 25 s.
    Play(11.5f);
    EXPECT_TRUE(crossing.yellow->IsActive());
    EXPECT_LT(car->carBody->Position().z, SignalledCrossing::kSouthEdge - 15);

    Play(9);
    EXPECT_TRUE(crossing.green->IsActive() && !crossing.yellow->IsActive());
    EXPECT_GT(car->carBody->Position().z, SignalledCrossing::kSouthEdge + 30);
    Play(4.5f);
    EXPECT_TRUE(crossing.red->IsActive());
}

TEST(TrafficLight, WaitsForACarInTheBoxButNotForOneThatWasRemovedThere) {
    SignalledCrossing crossing;
    // At z = 75 the car stands inside the box, and with no speed it stays there.
    const auto car = crossing.Spawn(crossing.road, SignalledCrossing::kSouthEdge + 10);
    car->maxSpeed = car->targetSpeed = car->speed = 0;
    Play(15);
    // In the test above yellow was already lit after 11.5 s; here the car in the box still holds
    // it back at 15 s.
    EXPECT_FALSE(crossing.light->yellow);

    // The car is destroyed inside the box and never drives out, so the light has to notice that it
    // is gone.
    Manager::DestroyAllCars();
    Play(0.1f);
    EXPECT_TRUE(crossing.light->yellow);
}

}  // namespace
}  // namespace kerb
