/*
 * Checks what a crash costs and which contacts count as one. The first test passes speeds straight
 * to the detector and reads condition and fare time. The second drives the car into walls that
 * differ in name, layer and parent, and tells by the camera shake whether the hit was felt.
 */
#include "career/vehicle/car_damage.h"

#include "career/jobs/fare.h"
#include "career/state/car_settings.h"
#include "career/vehicle/drift_camera.h"
#include "platform/physics/physics.h"
#include "shared/layers.h"
#include "support/shift.h"

namespace kerb {
namespace {

using Consumables = Ridu2017CarSettings;

TEST(CarDamage, AHarderCrashCostsMoreConditionAndMoreOfTheFaresTime) {
    Player player;
    GoToGarage(player);
    Ridu2017Fare::SetTime(200);
    // The limits belong to the milder band: 25 still costs 2 and 25.1 costs 5, and likewise at 55
    // and 55.1.
    const struct {
        float speed, damage, seconds;
    } crashes[] = {{25, 2, 5}, {25.1f, 5, 10}, {55, 5, 10}, {55.1f, 10, 20}};
    for (const auto& crash : crashes) {
        Consumables::SetCondition(100);
        Ridu2017Fare::counterTime = 0;
        Ridu2017CarDestroyDetector::Collision(crash.speed);
        EXPECT_FLOAT_EQ(100 - Consumables::GetCondition(), crash.damage) << crash.speed;
        EXPECT_FLOAT_EQ(Ridu2017Fare::counterTime, crash.seconds) << crash.speed;
    }
}

TEST(CarDamage, SomeThingsCostNothingAndSomeAreNotEvenFelt) {
    Player player;
    StartShift(player);
    const Ref<Object> car = PlayerVehicle();
    const Ref<ObjectShake> shake = FindFirst<ObjectShake>();
    const Vec3 start = car->Position();
    const float yaw = car->Euler().y;
    const Ref<Object> trafficCar = NewObject("Traffic");
    trafficCar->tag = "Car";

    // The order matters: the first contact of a shift is ignored, so the same kind of wall is
    // tried twice and only the second is felt. Bumper and Cone share a layer, and only the parent
    // tagged as a car makes the bumper felt.
    const struct {
        const char* name;
        int layer;
        Ref<Object> parent;
        bool isFelt, costs;
    } obstacles[] = {{"The first contact", kLayerBuilding, {}, false, false},
                     {"House", kLayerBuilding, {}, true, true},
                     {"Invisible Wall", kLayerBuilding, {}, true, false},
                     {"Bumper", kLayerHarmless, trafficCar, true, false},
                     {"Cone", kLayerHarmless, {}, false, false}};
    for (const auto& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.name);
        player.Place(start, yaw);
        player.Run(1);
        Consumables::SetCondition(100);
        // Placed six units ahead in the car's own frame and turned to its yaw, so the car meets it
        // head on.
        const Ref<Object> wall = NewObject(obstacle.name, car->ToWorld({0, 2, 6}), {0, yaw, 0});
        if (obstacle.parent) wall->SetParent(obstacle.parent);
        wall->SetLayer(obstacle.layer);
        wall->Add<Collider>(Collider::Box{.size = {8, 4, 1}});

        player.SetKey("Up", true);
        EXPECT_EQ(player.RunUntil([&] { return shake->isActive; }, 1.5f), obstacle.isFelt);
        player.SetKey("Up", false);
        // Holds for the unfelt obstacles too, which shows that the car did reach them.
        EXPECT_LT(Distance(car->Position(), start), 4) << "the wall stops the car";
        EXPECT_EQ(Consumables::GetCondition() < 100, obstacle.costs);
        Destroy(wall);
        player.Run(1);
    }
}

}  // namespace
}  // namespace kerb
