/*
 * Follows a car from full speed to a dry tank and on to the offer of help. The fuel is taken away
 * while the car is moving, and the test then steps the physics one step at a time to count how
 * long the car has stood still when assistance appears.
 */
#include "career/state/game_core.h"

#include "career/state/car_settings.h"
#include "career/vehicle/vehicle_control.h"
#include "screens/controller.h"
#include "support/shift.h"

namespace kerb {
namespace {

using Consumables = Ridu2017CarSettings;

TEST(GameCore, ACarThatRunsDryKeepsItsLastLitreAndIsHelpedOnlyOnceItHasStopped) {
    Player player;
    StartShift(player);
    const auto car = PlayerVehicle()->Get<VehicleControl>();
    const Ref<Object> assistance = Ridu2017GameCore::INSTANCE->guiController->assistanceCanvas;
    player.Hold("Up", 3);
    ASSERT_GT(car->GetSpeed(), 10);

    Consumables::SetFuelPercent(0);
    PlayFrames(1);
    EXPECT_EQ(Consumables::carStatus, CarStatus::NoFuel);
    EXPECT_EQ(Consumables::GetFuel(), 1);
    EXPECT_FALSE(Ridu2017GameCore::INSTANCE->hud->IsActive());

    int stillSteps = 0;  // below walking pace
    const int64_t firstStep = Time::StepCount();
    // The limit of 1000 steps turns help that never comes into a failed assertion instead of an
    // endless loop.
    while (!assistance->IsActive() && Time::StepCount() - firstStep < 1000) {
        PlaySteps(1);
        // Any step at 0.5 or faster starts the count afresh, so only an unbroken standstill
        // counts.
        stillSteps = car->GetSpeed() < 0.5f ? stillSteps + 1 : 0;
    }
    ASSERT_TRUE(assistance->IsActive());
    // The hub reads the speed before each step's physics, this loop after it.
    EXPECT_NEAR(stillSteps, 10, 1);
    EXPECT_EQ(Consumables::GetFuel(), 1) << "a stalled engine burns nothing";
}

}  // namespace
}  // namespace kerb
