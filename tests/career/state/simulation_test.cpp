/*
 * Checks that the simulator's switches cannot be tapped in a career, and that the blinkers exclude
 * each other once their buttons are shown.
 */
#include "career/state/simulation.h"

#include "support/shift.h"

namespace kerb {
namespace {

TEST(Simulation, ItsSwitchesStayOutOfACareerButWorkOneSideAtATime) {
    Player player;
    StartShift(player);
    ASSERT_TRUE(player.CanTap("Camera"));
    for (const char* button : {"Left blinker", "Right blinker", "Headlights", "Day lights"})
        EXPECT_FALSE(player.CanTap(button)) << button;

    // The buttons are shown by hand, since a career keeps them hidden.
    const auto switches = FindFirst<SimCarButtonsHud>();
    switches->leftBlinker->SetActive(true);
    switches->rightBlinker->SetActive(true);
    const auto lamps = PlayerVehicle()->GetInChildren<CarPlayableElementsLights>();
    // Waits for the lamp to be lit and then dark, so one that stays on fails just like one that
    // stays off.
    const auto blinks = [&](Ref<Object> lamp) {
        return player.RunUntil([&] { return lamp->IsActive(); }, 0.6f) &&
               player.RunUntil([&] { return !lamp->IsActive(); }, 0.6f);
    };
    player.TapWhenReady("Right blinker");
    EXPECT_TRUE(blinks(lamps->indicatorRearRON));
    player.TapWhenReady("Left blinker");
    EXPECT_TRUE(blinks(lamps->indicatorRearLON));
    EXPECT_FALSE(blinks(lamps->indicatorRearRON));
    // A second tap on the side that is blinking turns it off.
    player.TapWhenReady("Left blinker");
    EXPECT_FALSE(blinks(lamps->indicatorRearLON));
}

}  // namespace
}  // namespace kerb
