/*
 * Plays taxi and bus jobs by building longer jobs out of shorter steps, with waiting for words on
 * the screen and driving to the current target at the bottom. A failed ASSERT leaves only the
 * function it stands in, so callers wrap these steps in ASSERT_NO_FATAL_FAILURE to stop as well.
 */
#include "support/dispatch.h"

#include "career/dispatch/bus_routes.h"

namespace kerb {

bool WaitToRead(Player& player, std::string_view words, float seconds) {
    return player.RunUntil([&] { return player.Reads(words); }, seconds);
}

void RaceToTheSpot(Player& player) {
    ASSERT_TRUE(WaitToRead(player, "GO!", 25));
    ASSERT_TRUE(ReadState().target);
    // Copied before driving, since the target may change on arrival. The height is left out.
    const Vec3 spot = *ReadState().target;
    ASSERT_TRUE(player.Drive({spot.x, spot.z}));
    ASSERT_FALSE(player.Reads("OUT OF TIME"));
}

void TakeAClient(Player& player) {
    player.TapWhenReady("Answer", 30);
    ASSERT_NO_FATAL_FAILURE(RaceToTheSpot(player));
}

void DoATaxiJob(Player& player) {
    ASSERT_NO_FATAL_FAILURE(TakeAClient(player));
    ASSERT_NO_FATAL_FAILURE(RaceToTheSpot(player));
    ASSERT_TRUE(WaitToRead(player, "Key to your new car", 10));
}

void ServeAStop(Player& player) {
    ASSERT_NO_FATAL_FAILURE(RaceToTheSpot(player));
    player.TapWhenReady("Open doors");
    player.TapWhenReady("Close doors");
}

void DriveARoute(Player& player) {
    player.TapWhenReady("Answer", 30);
    // A reference, so that `clientsCount` below is read as it stands after the last stop.
    const Ridu2017BusRouteManager& route = *Ridu2017BusRouteManager::INSTANCE;
    const int stops = static_cast<int>(route.stopPoints.size());
    ASSERT_GE(stops, 4);
    for (int stop = 0; stop < stops; ++stop) ASSERT_NO_FATAL_FAILURE(ServeAStop(player));
    ASSERT_TRUE(player.RunUntil([&] { return player.CanTap("Next"); }, 15));
    EXPECT_TRUE(player.Reads(fmt::format("{} x 100", stops)));
    EXPECT_GE(route.clientsCount, stops);
}

}  // namespace kerb
