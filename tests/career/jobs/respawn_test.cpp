/*
 * Checks where a respawn puts the car and that pickups hold off for a second afterwards. Both
 * tests find a street through StreetOf, tap the button as a player would, and then measure.
 * Placement is judged in the street's own frame, so it holds for a street at any heading.
 */
#include "career/jobs/respawn.h"

#include "career/jobs/pickups.h"
#include "support/shift.h"
#include "world/traffic/line_generator.h"
#include "world/traffic/traffic_detector.h"

namespace kerb {
namespace {

// Gives the first detector with a client and the wanted lane count, or an empty reference if there
// is none. The generator is read before the client is checked, so each detector needs one among
// its parents.
Ref<Ridu2017TrafficDetector> StreetOf(bool isFourLine) {
    for (const auto& detector : FindAll<Ridu2017TrafficDetector>()) {
        const bool hasFour = detector->object->GetInParents<Ridu2017TrafficLineGenerator>()->isFourLine;
        if (detector->client && hasFour == isFourLine) return detector;
    }
    return {};
}

TEST(Respawn, PutsTheCarInTheRightLaneOfTheLastStreetPassed) {
    Player player;
    StartShift(player);
    const Ref<Object> car = PlayerVehicle();
    // The lane, across the street, for a two-lane and a four-lane street.
    for (const auto& [isFourLine, lane] : {std::pair{false, -1.15f}, std::pair{true, 3.75f}}) {
        const Ref<Ridu2017TrafficDetector> street = StreetOf(isFourLine);
        ASSERT_TRUE(street) << "no street with " << (isFourLine ? 4 : 2) << " lanes";
        Ridu2017CarRespawn::SetLastStreetDetector(street);
        player.Tap("Respawn");
        PlaySteps(1);
        const Vec3 placed = street->object->ToLocal(car->Position());
        EXPECT_TRUE(IsNear(Flat(placed), {lane, 0, 0}, 0.05f)) << ToText(placed);
        EXPECT_NEAR(placed.y, 0.25f, 0.1f);
        // A dot product above 0.99 allows about 8 degrees between car and street.
        EXPECT_GT(Dot(car->Forward(), street->object->Forward()), 0.99f);
        player.Run(1.1f);
    }
}

TEST(Respawn, SpawnsNothingInTheSecondAfterIt) {
    Player player;
    StartShift(player);
    const Ref<Object> street = StreetOf(true)->object;
    const auto offers = [&] {
        // Winding the last offer back past ten seconds rules out the usual wait between pickups,
        // so a refusal can only come from the respawn.
        Ridu2017BonusMenager::INSTANCE->lastTime = Time::Now() - 10.1f;
        const Ref<Object> pickup = Ridu2017BonusMenager::CreateBonus(street);
        if (pickup) Destroy(pickup);
        return static_cast<bool>(pickup);
    };
    player.Tap("Respawn");
    PlayFrames(1);
    EXPECT_FALSE(offers());
    player.Run(0.8f);
    EXPECT_FALSE(offers());
    player.Run(0.3f);
    EXPECT_TRUE(offers());
}

}  // namespace
}  // namespace kerb
