/*
 * Checks the mass, power and camera position that an edition imposes on the scene. One test runs
 * once for each edition: it looks first at what the scene's start applied, then overwrites those
 * values and calls the setters itself. That shows both that an edition with its own values
 * replaces the scene's and that the others leave them alone.
 */
#include "career/vehicle/edition_tuning.h"

#include "career/vehicle/vehicle_control.h"
#include "platform/physics/rigidbody.h"
#include "support/shift.h"

namespace kerb {
namespace {

// The camera point is a pointer to a member, so the expected position is read from the component
// in the scene and not repeated here.
struct Tuning {
    const char* edition;
    std::optional<std::pair<float, float>> massAndPower;   ///< none: the scene's own
    Vec3 GameChangeCameraSettings::*chasePoint = nullptr;  ///< none: the scene's own
};

// Makes a failed case show its edition, where GoogleTest would otherwise print raw bytes.
void PrintTo(const Tuning& tuning, std::ostream* out) { *out << tuning.edition; }

struct EditionTuning : testing::TestWithParam<Tuning> {};

// The town's taxi is the heavy one.
TEST_P(EditionTuning, WeighsAndFramesOnlyTheFirstTaxiAndBus) {
    const Tuning& tuning = GetParam();
    Player player({.edition = tuning.edition});
    // The settings arrive with a scene that loads after launch, so they cannot be looked up at
    // once.
    ASSERT_TRUE(player.RunUntil([] { return static_cast<bool>(FindFirst<GameChangeCarSettings>()); }, 5));
    const auto car = FindFirst<GameChangeCarSettings>();
    const auto camera = FindFirst<GameChangeCameraSettings>();
    if (tuning.massAndPower) {
        EXPECT_EQ(car->carRigidbody->mass, tuning.massAndPower->first);
        EXPECT_EQ(car->vehicleControl->carSetting.carPower, tuning.massAndPower->second);
    }

    // What the scene holds stays, unless the edition has its own.
    constexpr Vec3 kScenePoint{1, 2, 3};
    // These values belong to no edition, so what is found afterwards tells who wrote it last.
    car->carRigidbody->mass = 1234;
    car->vehicleControl->carSetting.carPower = 12;
    camera->cameraPositionTransform->SetLocalPosition(kScenePoint);
    car->SetCarMass();
    camera->SetCameraPosition();
    // For bus-1 this gives 1500 and 50; for taxi-2, which has no values of its own, the 1234 and
    // 12 written above.
    const auto [mass, power] = tuning.massAndPower.value_or(std::pair{1234.0f, 12.0f});
    EXPECT_EQ(car->carRigidbody->mass, mass);
    EXPECT_EQ(car->vehicleControl->carSetting.carPower, power);
    const Vec3 chasePoint = tuning.chasePoint ? (*camera).*tuning.chasePoint : kScenePoint;
    EXPECT_TRUE(IsNear(camera->cameraPositionTransform->LocalPosition(), chasePoint));
}

INSTANTIATE_TEST_SUITE_P(, EditionTuning,
                         testing::Values(Tuning{"taxi-1", std::pair{4000.0f, 80.0f},
                                                &GameChangeCameraSettings::cameraPositionTaxi_1},
                                         Tuning{"bus-1", std::pair{1500.0f, 50.0f},
                                                &GameChangeCameraSettings::cameraPositionBus_1},
                                         Tuning{"taxi-2"}, Tuning{"driving-simulator"}),
                         [](const auto& info) {
                             // GoogleTest allows no hyphen in a test name, so driving-simulator
                             // becomes drivingsimulator.
                             std::string name = info.param.edition;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace kerb
