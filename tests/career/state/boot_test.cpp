/*
 * Checks the way from launch to the first screen, the loader that brings in scenes one after
 * another, the choice of edition by application identifier, and the halved resolution. The boot
 * test runs the whole program until a button can be tapped. The others build just the component
 * they need or call a plain function.
 */
#include "career/state/boot.h"

#include "career/state/edition.h"
#include "platform/device/application.h"
#include "platform/net/analytics.h"
#include "support/shift.h"

namespace kerb {
namespace {

TEST(Boot, CountsTheLaunchAndOpensTheFirstScreenOfTheMainScene) {
    Player player;
    ASSERT_TRUE(player.RunUntil([&] { return player.CanTap("Play"); }, 20));
    EXPECT_EQ(Scenes::ActiveName(), kMainSceneName);
    EXPECT_TRUE(FindFirst<InitGame>()) << "the boot object outlives its scene";
    const std::vector<std::string> events = Analytics::TakeNames();
    // Counted exactly, so an event sent again during the boot fails as surely as a missing one.
    EXPECT_EQ(std::ranges::count(events, "InitGame TurnOnGame"), 1);
    EXPECT_EQ(std::ranges::count(events, "InitGame LoadRootScene"), 1);
}

// One case for the loader: scenes and flags are matched by index and may differ in length, and
// loaded is the names of the scenes that ran, joined in order.
struct Chain {
    const char* name;
    std::vector<std::string> scenes;
    std::vector<bool> flags;
    std::string loaded;
};

// GoogleTest also builds the test's name from this text, so each name must be unique and hold only
// letters, digits and underscores.
void PrintTo(const Chain& chain, std::ostream* out) { *out << chain.name; }

struct SceneChain : testing::TestWithParam<Chain> {};

TEST_P(SceneChain, EndsAtTheFirstInactiveEntryForGood) {
    std::string loaded;
    for (const char* name : {"A", "B", "C"}) Scenes::Register(name, [&loaded, name] { loaded += name; });
    Scenes::Register("Unrelated", [] {});
    Scenes::BuildWhole([] {
        const auto loader = NewObject("Loader")->Add<Ridu2017SceneLoader>();
        loader->scenes = GetParam().scenes;
        loader->sceneActive = GetParam().flags;
    });
    PlayFrames(10);
    // Another scene arriving after the chain has ended must not set it going again.
    Scenes::Load("Unrelated", LoadMode::Additive);
    PlayFrames(10);
    EXPECT_EQ(loaded, GetParam().loaded);
}

// The first entry loads whatever its flag says, as Whole shows. Broken stops at B and does not
// reach C, although C's flag is true. In ShortOfFlags the missing third flag counts as false, and
// in Repeating the second A adds nothing.
INSTANTIATE_TEST_SUITE_P(, SceneChain,
                         testing::Values(Chain{"Empty", {}, {}, ""},
                                         Chain{"Whole", {"A", "B", "C"}, {false, true, true}, "ABC"},
                                         Chain{"Broken", {"A", "B", "C"}, {true, false, true}, "A"},
                                         Chain{"ShortOfFlags", {"A", "B", "C"}, {true, true}, "AB"},
                                         Chain{"Repeating", {"A", "A", "B"}, {true, true, true}, "AB"}),
                         testing::PrintToStringParamName());

TEST(EditionSettings, AKnownIdentifierOverridesTheScene) {
    const auto settings = NewObject("Settings")->Add<Ridu2017EngineSettings>();
    const std::pair<const char*, GameName> cases[] = {
        {"com.tarnwick.bus.simulator", GameName::Bus_1},
        {"com.tarnwick.car.driving.simulator", GameName::DrivingSimulator},
        {"com.tarnwick.taxi.two.free", GameName::Bus_2},
        {"com.tarnwick.Taxi.two", GameName::Bus_2}};
    for (const auto& [identifier, edition] : cases) {
        Application::identifier = identifier;
        // Set anew for each case, so that an earlier import cannot carry over. Bus_1 and
        // DrivingSimulator can then only come from the identifier.
        settings->gameName = GameName::Bus_2;
        settings->ImportGameName();
        EXPECT_EQ(Ridu2017EngineSettings::GetGameName(), edition) << identifier;
    }
}

TEST(Resolution, IsHalvedButNeverBelowEightHundredWide) {
    EXPECT_EQ(Ridu2017Resoultion::Halved({2400, 1080}), glm::ivec2(1200, 540));
    // Half of 1280 is 640, which is too narrow, so the width becomes 800 and the height keeps the
    // ratio: 800 * 720 / 1280 = 450.
    EXPECT_EQ(Ridu2017Resoultion::Halved({1280, 720}), glm::ivec2(800, 450));
    // A width of zero leaves no ratio to keep, and the height comes out as 0.
    EXPECT_EQ(Ridu2017Resoultion::Halved({0, 720}), glm::ivec2(800, 0));
}

}  // namespace
}  // namespace kerb
