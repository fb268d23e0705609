/*
 * Checks the places where a car is served, the fuel pump and the garage, and the pickups offered
 * on the street. The fixture starts a shift, and PlaceOn sets the car on a spot and gives the
 * station time to notice it. The tests then change one condition at a time, such as the angle, the
 * lock or the fuel level, and read the resulting status.
 */
#include "career/jobs/fuel_pump.h"
#include "career/jobs/gps.h"
#include "career/jobs/pickups.h"
#include "career/jobs/service.h"
#include "career/state/car_settings.h"
#include "career/state/gameplay_manager.h"
#include "platform/render/camera.h"
#include "support/shift.h"
#include "world/traffic/traffic_detector.h"

namespace kerb {
namespace {

struct Stations : testing::Test {
    Stations() { StartShift(player); }

    // The angle is in degrees and is added to the spot's own yaw, so zero means standing square.
    void PlaceOn(const Object& spot, float askew = 0) {
        player.Place(spot.Position(), spot.Euler().y + askew);
        player.Run(2);
    }

    Player player;
};

TEST_F(Stations, APumpServesOnlyAnEmptyCarThatStandsSquare) {
    const Ref<Ridu2017FuelPump> pump = FindFirst<Ridu2017FuelPump>();
    PlaceOn(*pump->spot, 25);
    EXPECT_EQ(pump->status, Ridu2017FuelPumpStatus::CarOut);

    // An angle of 15 degrees is small enough to be served, so here the lock alone keeps the status
    // at CarOut. The car is not moved again before it is unlocked, which proves that.
    Ridu2017GameplayMenager::LockCar();
    PlaceOn(*pump->spot, 15);
    EXPECT_EQ(pump->status, Ridu2017FuelPumpStatus::CarOut);

    Ridu2017GameplayMenager::UnlockCar();
    player.Run(1);
    EXPECT_EQ(pump->status, Ridu2017FuelPumpStatus::CarIn);
}

TEST_F(Stations, AGarageDropsTheThrottleAndTheMapRestsWhileThePhoneIsAway) {
    const Ref<Camera> map = Ridu2017GPSCamera::GetCamera()->Get<Camera>();
    EXPECT_TRUE(map->IsEnabled());

    player.SetKey("Up", true);
    player.Run(0.04f);
    // The key is still held down here and for the next three seconds; a throttle that stayed live
    // would carry the car more than one unit from where it was taken.
    FindFirst<Ridu2017Service>()->CarOnSpot();
    const Vec3 taken = PlayerVehicle()->Position();
    player.Run(3);
    EXPECT_TRUE(IsNear(PlayerVehicle()->Position(), taken, 1));
    EXPECT_FALSE(map->IsEnabled());

    player.SetKey("Up", false);
    player.TapWhenReady("Pay");
    player.Run(2);
    EXPECT_TRUE(map->IsEnabled());
}

TEST_F(Stations, PickupsOfferWhatIsLackingOnceInTenSeconds) {
    using enum Ridu2017BonusItemType;
    const Ref<Object> street = FindFirst<Ridu2017TrafficDetector>()->object;
    const struct {
        float fuel, condition;
        std::optional<Ridu2017BonusItemType> offer;
    } cases[] = {{0.3f, 0.3f, Fuel},
                 {0.05f, 1, Money},
                 {0.4f, 0.5f, Money},
                 {1, 0.3f, std::nullopt}};  // Repairs are off unless the remote settings allow them.
    for (const auto& [fuel, condition, offer] : cases) {
        Ridu2017BonusMenager::INSTANCE->lastTime = Time::Now() - 10.1f;
        Ridu2017CarSettings::SetFuelPercent(fuel);
        Ridu2017CarSettings::SetConditionPercent(condition);
        const Ref<Object> pickup = Ridu2017BonusMenager::CreateBonus(street);
        EXPECT_EQ(pickup ? std::optional(pickup->Get<Ridu2017BonusItem>()->type) : std::nullopt, offer);
        // The condition is made full so that the second request differs from the first. It must
        // still be refused, even in the last case, where the first request produced nothing.
        Ridu2017CarSettings::SetConditionPercent(1);
        EXPECT_FALSE(Ridu2017BonusMenager::CreateBonus(street));
    }
}

}  // namespace
}  // namespace kerb
