// The ways in which a client of the open city comes and goes, other than by a ride that is paid.
#include "career/jobs/client_looks.h"
#include "career/jobs/client_manager.h"
#include "career/jobs/passenger.h"
#include "career/jobs/respawn.h"
#include "career/jobs/spots.h"
#include "career/state/car_settings.h"
#include "career/vehicle/camera_manager.h"
#include "platform/net/analytics.h"
#include "platform/time/loop.h"
#include "support/shift.h"

namespace kerb {
namespace {

// The looks are drawn at random and may rarely repeat, but the number of VIPs must be exact, so
// chance can have no part in it.
TEST(ClientLooks, DifferFromTheLastTwoAndOneInFiveIsAVip) {
    int repeats = 0;
    int vips = 0;
    std::vector<int> bodies;
    for (int client = 0; client < 100; ++client) {
        const PassengerType look = Ridu2017PassengerManager::GetPassenger();
        const int body = 2 * static_cast<int>(look.gender) + look.type;
        // The first two clients have no two before them, and the test on `client` keeps the index
        // from going below zero.
        repeats += client >= 2 && (body == bodies[client - 1] || body == bodies[client - 2]);
        bodies.push_back(body);
        vips += Ridu2017PassengerCounter::PassangerIsVip();
    }
    EXPECT_LE(repeats, 1) << "only eleven unlucky draws in a row let one through";
    EXPECT_EQ(vips, 20);
}

// A shift in the open city is already running when each test begins.
struct Clients : testing::Test {
    Clients() { StartShift(player); }

    Ref<Ridu2017Passenger> FindOneWaiting() {
        // Cruises for at most 100 seconds, in steps of a tenth. The result is empty if nobody
        // turned up, so callers assert it before they go on.
        for (int tenth = 0; tenth < 1000 && !FindFirst<Ridu2017Passenger>(); ++tenth) player.Cruise(0.1f);
        // Events up to this point are thrown away, so a test sees only what happens to the client
        // it has found.
        Analytics::TakeNames();
        return FindFirst<Ridu2017Passenger>();
    }

    // Reading the events also takes them, so each call answers with those since the last.
    // Creations are left out, because a new client may appear at any moment and is not what the
    // tests ask about.
    static std::vector<std::string> ClientEvents() {
        std::vector<std::string> events = Analytics::TakeNames();
        std::erase_if(events, [](const std::string& name) {
            return !name.starts_with("Client - ") || name == "Client - Create";
        });
        return events;
    }

    Player player;
};

TEST_F(Clients, OneWhoWaitsGivesUpOnACarThatLeavesOrStalls) {
    const Ref<Ridu2017Passenger> first = FindOneWaiting();
    ASSERT_TRUE(first);
    // Lifting the client 165 above the car puts it out of reach at once, without a drive.
    first->object->SetPosition(PlayerVehicle()->Position() + kUp * 165.0f);
    player.Run(0.1f);
    EXPECT_FALSE(first);
    EXPECT_EQ(ClientEvents(), std::vector<std::string>{"Client - Destroy"});

    const Ref<Ridu2017Passenger> second = FindOneWaiting();
    ASSERT_TRUE(second);
    Ridu2017CarSettings::SetFuelPercent(0);
    // The client is still there after 2.9 seconds without fuel and gone after 3.2, so its patience
    // ends in between.
    player.Run(2.9f);
    EXPECT_TRUE(second);
    player.Run(0.3f);
    EXPECT_FALSE(second);
    EXPECT_EQ(ClientEvents(), (std::vector<std::string>{"Client - Idle - NoFuel", "Client - Destroy"}));
}

TEST_F(Clients, SinkingEndsTheRideOnceAndTheNextClientComes) {
    PickUpClient(player);
    // This reference is kept to see that the rider's own object goes too, and not just the
    // client's.
    const Ref<Object> rider = FindFirst<Ridu2017Passenger>()->passenger;
    Analytics::TakeNames();
    Ridu2017CarSettings::CarInWater();
    player.Run(1);
    // The whole list is compared, so a ride that ended twice would show up as a second pair of
    // events.
    EXPECT_EQ(ClientEvents(), (std::vector<std::string>{"Client - Assstance - Water", "Client - Destroy"}));
    EXPECT_FALSE(rider);
    EXPECT_EQ(Ridu2017ClientMenager::GetWaitingClientCount(), 0);
    player.TapWhenReady("Pay");
    player.Run(2);
    PickUpClient(player);
}

TEST_F(Clients, ARespawnClearsOneWhoWaitsButKeepsARiderAndTheCockpitView) {
    player.Tap("Camera");
    const Ref<Ridu2017Passenger> waiting = FindOneWaiting();
    ASSERT_TRUE(waiting);
    player.Tap("Respawn");
    EXPECT_FALSE(waiting);

    PickUpClient(player);
    // Picking up a client must leave the view in the cockpit, where the tap on Camera put it.
    EXPECT_TRUE(Ridu2017CameraMenager::CameraInside());
    player.Tap("Respawn");
    player.Run(1);
    Ridu2017CarSettings::SetFuelPercent(1);
    DeliverClient(player);
    EXPECT_FALSE(Ridu2017CameraMenager::CameraInside()) << "the client is seen getting out";
    player.TapWhenReady("Collect");
    EXPECT_TRUE(Ridu2017CameraMenager::CameraInside());
}

// The client is removed when its spot has all but finished counting the car as parked.
TEST_F(Clients, OneWhoIsClearedAtTheLastMomentDoesNotTakeTheCar) {
    const Ref<Ridu2017Passenger> client = FindOneWaiting();
    ASSERT_TRUE(client);
    const auto spot = client->object->GetInChildren<Ridu2017PassengerCarDetectior>();
    player.Place(spot->object->Position(), spot->object->Euler().y);
    ASSERT_TRUE(player.RunUntil([&] { return spot->carStopCount == 9; }, 5));
    Ridu2017CarRespawn::INSTANCE->Respawn();
    // One more frame gives the spot the chance to finish its count. If it did, the player would
    // lose control to a client who no longer exists.
    Loop::Frame(0.05);
    EXPECT_FALSE(client);
    EXPECT_TRUE(PlayerHasControl());
}

}  // namespace
}  // namespace kerb
