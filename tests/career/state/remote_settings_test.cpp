/*
 * Checks how values sent from outside reach the static settings. A component is added and given
 * frames to start, then each update is pushed through RemoteConfig and the settings are read back
 * at once.
 */
#include "career/state/remote_settings.h"

#include "platform/net/remote_config.h"
#include "support/play.h"

namespace kerb {
namespace {

using Remote = Ridu2017RemoteSettings;

TEST(RemoteSettings, FollowEachUpdateAndFallBackWhenAKeyGoes) {
    NewObject("Settings")->Add<Remote>();
    PlayFrames();
    EXPECT_FALSE(Remote::ShowBonusHealt);

    RemoteConfig::Update({{"ShowBonusHealt", true}, {"CarDestroyMax", 0.5}, {"FuelConsumption", 1.0}});
    EXPECT_TRUE(Remote::ShowBonusHealt);
    EXPECT_EQ(Remote::CarDestroyMax, 0.5f);
    EXPECT_EQ(Remote::FuelConsumption, 400) << "it cannot be tuned from outside";

    // An update replaces the whole set: with the key gone, the value returns to 0.1 and does not
    // stay at 0.5.
    RemoteConfig::Update({});
    EXPECT_EQ(Remote::CarDestroyMax, 0.1f);
}

TEST(RemoteSettings, ReplaceAnAdScheduleThatMakesNoSense) {
    NewObject("Settings")->Add<Remote>();
    PlayFrames();
    // The time, the least time and the tick counter: as given, and as taken.
    const std::pair<glm::dvec3, Vec3> cases[] = {{{300, 120, 0}, {300, 120, 0}},
                                                 {{300, 300, 3}, {90, 0, 3}},
                                                 {{300, -1, 3}, {90, 0, 3}},
                                                 {{5, 3, -2}, {90, 0, 1}}};
    // The least time must be neither negative nor as long as the time itself, or both are
    // replaced, by 90 and 0. A time of 5 is refused even with a fitting least time of 3. The
    // counter is judged apart: 3 survives a bad pair, while -2 becomes 1.
    for (const auto& [given, taken] : cases) {
        RemoteConfig::Update({{"AggressiveAdTime", given.x},
                              {"AggressiveAdMinTime", given.y},
                              {"AggressiveAdTickCounter", given.z}});
        EXPECT_TRUE(IsNear(
            {Remote::AggressiveAdTime, Remote::AggressiveAdMinTime, Remote::AggressiveAdTickCounter}, taken));
    }
}

}  // namespace
}  // namespace kerb
