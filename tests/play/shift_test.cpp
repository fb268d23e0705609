// A taxi shift in the open city, played by touches and keys.
#include "support/shift.h"

#include "career/jobs/car_covered.h"
#include "career/jobs/fare.h"
#include "career/jobs/fuel_pump.h"
#include "career/jobs/passenger.h"
#include "career/jobs/pickups.h"
#include "career/jobs/service.h"
#include "career/state/car_settings.h"
#include "career/state/data_store.h"
#include "career/vehicle/car_manager.h"
#include "content/scenes/city/street_plan.h"
#include "platform/store/store.h"
#include "screens/summary.h"

namespace kerb {
namespace {

using Consumables = Ridu2017CarSettings;

struct Shift : testing::Test {
    // GoogleTest builds a new fixture for each test, so each begins with its own launch. The car
    // is looked up last, once the shift has started.
    Shift() {
        StartShift(player);
        car = PlayerVehicle();
    }

    static float Wallet() { return Ridu2017DataStore::WALLET; }
    static Ref<Object> Rider() { return FindFirst<Ridu2017Passenger>()->passenger; }
    // Waits for the button but does not tap it, and returns false when the patience runs out.
    bool Offers(std::string_view button, float patience = 10) {
        return player.RunUntil([&] { return player.CanTap(button); }, patience);
    }
    void ParkOn(const Object& spot) { DriveThere(player, spot.Position(), spot.Euler().y); }

    /// Swerves into whatever lines the street until the car shows it, and has it put back on the road.
    void Dent() {
        for (const char* key : {"Up", "Right"}) player.SetKey(key, true);
        // Ends at the first damage or after sixty seconds. It does not report which, so the caller
        // checks the condition itself.
        for (int second = 0; second < 60 && Consumables::GetCondition() == 100; ++second) {
            player.Run(1);
            // Comes after seconds 3, 7, 11 and so on, to free a car that is stuck while the keys
            // stay down.
            if (second % 4 == 3) player.Tap("Respawn");
        }
        for (const char* key : {"Up", "Right"}) player.SetKey(key, false);
        player.Tap("Respawn");
        player.Run(2);
    }

    // Waits for the pedals, holds Up for a second and asks for more than three units of movement.
    // A result is returned, not asserted, so that the caller's line is the one reported.
    testing::AssertionResult DrivesOn() {
        if (!Offers("Accelerate")) return testing::AssertionFailure() << "the pedals are not back";
        const Vec3 from = car->Position();
        player.Hold("Up", 1);
        const float moved = Distance(from, car->Position());
        return (moved > 3 ? testing::AssertionSuccess() : testing::AssertionFailure()) << "moved " << moved;
    }

    Player player;
    Ref<Object> car;
};

TEST_F(Shift, RideAfterRidePaysWhatItsSummaryShows) {
    for (int ride = 0; ride < 3; ++ride) {
        SCOPED_TRACE(ride);
        PickUpClient(player);
        const Ref<Object> rider = Rider();
        EXPECT_EQ(rider->Parent(), car);
        DeliverClient(player);
        // The summary counts its figure up, so the total can be read on screen only after some
        // seconds.
        player.Run(7);
        const Ref<Ridu2017GUISummary> summary = FindFirst<Ridu2017GUISummary>();
        const float total = summary->money;
        EXPECT_GT(total, 20);
        EXPECT_TRUE(player.Reads(fmt::format("${}", total)));

        const float before = Wallet();
        player.Tap("Collect");
        EXPECT_EQ(Wallet(), before + total);
        // The reference was taken at the pick-up and turns false once the client's object has been
        // destroyed.
        EXPECT_TRUE(player.RunUntil([&] { return !rider; }, 10)) << "the client walks off";
        ASSERT_TRUE(DrivesOn());
    }
}

TEST_F(Shift, ARideThatRunsOutOfTimeEndsWithATicketAndAnEmptyCar) {
    PickUpClient(player);
    const Ref<Object> rider = Rider();
    const float before = Wallet();
    // The car stands still for the whole time allowed, so the ride can end only by running out.
    player.Run(Ridu2017Fare::GetMaxTime());
    ASSERT_TRUE(player.RunUntil([] { return ReadState().isRiding == false; }, 3));
    player.Run(1);
    EXPECT_FALSE(ObjectsCalled("Fail ticket").empty());
    EXPECT_FALSE(rider);
    EXPECT_EQ(Wallet(), before);
    // A second client can be picked up only if the failed ride has left nothing behind.
    PickUpClient(player);
}

TEST_F(Shift, ThePumpHoldsTheCarAndSellsWhatWasPumped) {
    ParkOn(*FindFirst<Ridu2017FuelPump>()->spot);
    ASSERT_TRUE(Offers("Pump"));
    const Vec3 parked = car->Position();
    // Pushes against the hold for two seconds; the car may shift by no more than a tenth of a
    // unit.
    player.Hold("Up", 2);
    EXPECT_TRUE(IsNear(car->Position(), parked, 0.1f));

    const float fuel = Consumables::GetFuel();
    const float before = Wallet();
    // Pumping lasts as long as the finger is down, so this is a held touch and not a tap.
    InputFeed::TouchDown(1, player.WhereIs("Pump"));
    player.Run(1.5f);
    InputFeed::TouchUp(1, {});
    const float litres = Consumables::GetFuel() - fuel;
    EXPECT_GT(litres, 4);
    // The first Pay ends the pumping and the second settles the bill.
    player.TapWhenReady("Pay");
    player.Run(2);
    player.TapWhenReady("Pay");
    // Whole litres are charged at 5 each, so the bill may differ from the exact amount by up to
    // the price of one litre.
    EXPECT_NEAR(before - Wallet(), litres * 5, 5);
    EXPECT_TRUE(DrivesOn());
}

TEST_F(Shift, TheGarageRepairsForMoneyOnEachVisit) {
    const Ref<Ridu2017Service> garage = FindFirst<Ridu2017Service>();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        // Leaves the garage first, so that the second round is a new arrival and not a stay.
        player.Cruise(10);
        Dent();
        ParkOn(*garage->spot);
        ASSERT_LT(Consumables::GetCondition(), 100);
        ASSERT_TRUE(Offers("Pay"));
        const float before = Wallet();
        player.TapWhenReady("Pay");
        EXPECT_LT(Wallet(), before);
        EXPECT_EQ(Consumables::GetCondition(), 100);
        ASSERT_TRUE(DrivesOn());
    }
}

TEST_F(Shift, ACarThatRunsDryIsRefuelledAtAPrice) {
    // Nobody drives here. The standing car burns its tank down, which needs far more patience than
    // the usual ten seconds.
    ASSERT_TRUE(Offers("Pay", 220));
    EXPECT_TRUE(player.Reads("Refuel your car"));
    player.TapWhenReady("Pay");
    // The bill of 1000 takes the whole starting wallet.
    EXPECT_EQ(Wallet(), 0);
    EXPECT_NEAR(Consumables::FuelPercent(), 1, 0.01f);
    EXPECT_TRUE(DrivesOn());
}

TEST_F(Shift, ACarDrivenOffTheQuayIsRescuedAndBroughtHome) {
    ASSERT_TRUE(player.Drive({-32, -455}));
    player.SetKey("Up", true);
    // The aim is to face negative z. Seen from a car heading towards positive x that lies to the
    // right, otherwise to the left.
    player.SetKey(car->Forward().x > 0 ? "Right" : "Left", true);
    // Below -0.9 the car is within about 26 degrees of straight towards the water, and the
    // steering is let go.
    ASSERT_TRUE(player.RunUntil([this] { return car->Forward().z < -0.9f; }, 5));
    for (const char* key : {"Left", "Right"}) player.SetKey(key, false);
    ASSERT_TRUE(player.RunUntil([] { return Consumables::carStatus == CarStatus::Water; }, 10))
        << ToText(car->Position());
    player.SetKey("Up", false);
    EXPECT_EQ(Consumables::GetCondition(), 0);

    ASSERT_TRUE(Offers("Pay", 20));
    const float before = Wallet();
    player.TapWhenReady("Pay");
    player.Run(1);
    EXPECT_EQ(Wallet(), before - 1000);
    EXPECT_EQ(Consumables::GetCondition(), 100);
    EXPECT_TRUE(IsNear(car->Position(), OpenCityPlan().startPosition, 2));
    EXPECT_TRUE(DrivesOn());
}

TEST_F(Shift, ADealerChangesTheCarOnEachVisit) {
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        ParkOn(*FindFirst<Ridu2017CarCovered>()->object);
        player.TapWhenReady("Next");
        player.TapWhenReady("Select");
        // The shop opens on the present car and Next moves on by one, so the first visit ends with
        // car 1 and the second with car 2.
        EXPECT_EQ(Store::GetText(kPlayerCarKey), Ridu2017CarManager::GetCarDataById(visit).name);
        ASSERT_TRUE(DrivesOn());
        // Drives away from the dealer, so that parking there again counts as another visit.
        ASSERT_TRUE(player.Drive({-109, -100}));
    }
}

TEST_F(Shift, APickupPaysOnce) {
    float wallet = Wallet();
    float offered = 0;  // by the nearest pickup, a frame ago
    int taken = 0;
    player.Cruise(150, [&] {
        // Compared with the offer noted a frame earlier, because a pickup that has just been taken
        // may no longer be there to ask. The check must therefore precede the updates below.
        if (const float gain = Wallet() - wallet; gain != 0) {
            EXPECT_EQ(gain, offered);
            ++taken;
        }
        wallet = Wallet();
        // Cleared each time, so money that arrives with no pickup near is compared with zero and
        // fails.
        offered = 0;
        for (const auto& pickup :
             Ridu2017BonusMenager::INSTANCE->object->GetAllInChildren<Ridu2017BonusItem>()) {
            if (Distance(pickup->object->Position(), car->Position()) < 10) offered = pickup->money;
        }
    });
    // Guards against a cruise that met no pickup and so checked nothing.
    EXPECT_GT(taken, 0);
}

TEST_F(Shift, RespawnPutsAnOverturnedCarOnTheRoad) {
    player.Cruise(20);
    // Lifted four units and rolled half a turn, so that it comes down on its roof.
    car->SetPose(car->Position() + kUp * 4.0f, Euler(0, 0, 180));
    player.Run(2);
    player.Tap("Respawn");
    player.Run(1.5f);
    EXPECT_GT(car->Up().y, 0.99f);
    EXPECT_TRUE(OpenCityPlan().IsOnAsphalt(car->Position()));
    EXPECT_TRUE(DrivesOn());
}

TEST_F(Shift, PausingHoldsTheRideEachTime) {
    PickUpClient(player);
    for (int pause = 0; pause < 2; ++pause) {
        player.Hold("Up", 0.5f);
        player.TapWhenReady("Pause");
        const Vec3 place = car->Position();
        const float used = Ridu2017Fare::GetCounterTime();
        player.Run(5);
        // Exact equality is right here: a paused meter adds nothing, however small, in five
        // seconds.
        EXPECT_EQ(Ridu2017Fare::GetCounterTime(), used);
        EXPECT_TRUE(IsNear(car->Position(), place));
        player.TapWhenReady("Resume");
        EXPECT_TRUE(DrivesOn());
    }
    DeliverClient(player);
}

TEST(Fare, TheMeterFollowsTheRouteTheClockAndTheCrashes) {
    using Fare = Ridu2017Fare;
    // Asked ahead of Reset and SetDistance, so it covers a meter for which this test has set no
    // route.
    EXPECT_EQ(Fare::ShareOfTimeLeft(), 1);
    Fare::Reset();
    Fare::SetDistance(600);
    EXPECT_EQ(Fare::GetMaxTime(), 100);
    EXPECT_EQ(Fare::GetPrice(), 5);
    EXPECT_EQ(Fare::GetTip(), 30);

    // With 60 of the 100 seconds used, a big crash adds ten. At 70 the next one adds nothing, so
    // the limit for penalties lies between the two.
    Fare::counterTime = 60;
    Fare::CollisionPenelity(CollisionPenelityType::Big);
    EXPECT_FLOAT_EQ(Fare::counterTime, 70);
    Fare::CollisionPenelity(CollisionPenelityType::Big);
    EXPECT_FLOAT_EQ(Fare::counterTime, 70) << "a late ride is spared";
    EXPECT_EQ(Fare::GetTimeBonus(), 15);
}

}  // namespace
}  // namespace kerb
