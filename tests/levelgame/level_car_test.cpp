/*
 * Builds a car with three models for each saved id and checks which model is shown and how much
 * power the controls receive. Ids outside the known ones show no model and leave the power as it
 * was set.
 */
#include "levelgame/car/level_car.h"
#include "platform/store/store.h"
#include "support/play.h"

namespace kerb {
namespace {

struct ChosenCar {
    int savedId;
    std::vector<bool> shown;  ///< the three models
    float power;
};

TEST(LevelCar, ShowsAndPowersTheSavedCarAndKeepsItsOwnPowerForAnUnknownOne) {
    // Differs from the powers in the known cases, so a value left untouched can be told from one
    // that was assigned.
    constexpr float kEditorPower = 0.5f;
    const ChosenCar kCases[] = {
        {0, {true, false, false}, 0.7f},
        {2, {false, false, true}, 1},
        {5, {false, false, false}, kEditorPower},
        {-1, {false, false, false}, kEditorPower},
    };
    for (const ChosenCar& expected : kCases) {
        Store::SetInt("Car id", expected.savedId);
        const Ref<Object> vehicle = NewObject("Car");
        // Inactive while it is wired up, so that the components do not start before their models
        // and power are set; activating it below starts them.
        vehicle->SetActive(false);
        const Ref<CarController> controller = vehicle->Add<CarController>();
        controller->car1 = NewObject("Car 1");
        controller->car2 = NewObject("Car 2");
        controller->car3 = NewObject("Car 3");
        const Ref<CarUserControl> input = vehicle->Add<CarUserControl>();
        input->carPower = kEditorPower;
        vehicle->SetActive(true);
        PlayFrames();

        const std::vector<bool> shown{controller->car1->IsActiveSelf(), controller->car2->IsActiveSelf(),
                                      controller->car3->IsActiveSelf()};
        EXPECT_EQ(shown, expected.shown) << expected.savedId;
        EXPECT_EQ(input->carPower, expected.power) << expected.savedId;
        // Removes the car so that the next id starts with a single one.
        Destroy(vehicle);
    }
}

}  // namespace
}  // namespace kerb
