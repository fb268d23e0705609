// The fire truck's and the tractor's levels, won by a player's lines for the headless player: the test
// driver on the roads, and keys and fingers for the rest.
#include <ranges>

#include "levelgame/state/level_core.h"
#include "playtest/commands.h"
#include "support/level_run.h"

namespace kerb {
namespace {

struct Playthrough {
    const char* name;
    int level;
    std::string_view lines;
};

constexpr Playthrough kPlaythroughs[] = {
    // The test driver stops short of the granary's barrier, and the tractor rolls on up to it.
    {"Harvest", 8, R"(drive -296 120
drive -296.25 240
drive -240 296.25
drive -120 296.25
drive 0 296.25
drive 120 296.25
drive 176.25 240
drive 120 183.75
key down Up
run 0.8
key up Up
run 1.5
tap Dock
run 6)"},
    // The truck parks facing west; the fires lie 28, 52 and 78 degrees to its right. A finger holds the Water
    // button, at its place on a screen of 1280 by 720.
    {"Cannon", 9, R"(drive 240 -63.75
drive 296.25 -120
drive 296.25 -240
drive 240 -289.2
touch 7 down 859 601
key down Right
run 0.93
key up Right
run 2
key down Right
run 0.8
key up Right
run 2
key down Right
run 0.87
key up Right
run 2
touch 7 up 859 601
run 3
drive 120 -296.25
run 1)"},
    {"Rescue", 10, R"(drive 240 -183.75
drive 303.75 -120
drive 240 -49.2
key down Right
run 0.3
key up Right
key down Up
run 1.5
key up Up
run 0.5
key down Left
run 0.55
key up Left
key down Up
run 0.6
key up Up
run 6
key down Right
run 0.38
key up Right
key down Up
run 2
key up Up
run 5
key down Right
run 0.15
key up Right
key down Up
run 3
key up Up
run 5
key down Left
run 0.81
key up Left
key down Up
run 4
key up Up
run 8
key down Left
run 0.67
key up Left
key down Up
run 7
key up Up
run 3)"},
};

struct LevelPlaythrough : testing::TestWithParam<Playthrough> {};

TEST_P(LevelPlaythrough, IsWonByThePlayersLines) {
    Player player({.edition = "levels"});
    OpenLevel(player, GetParam().level);
    for (const auto line : std::views::split(GetParam().lines, '\n')) {
        const std::string command(line.begin(), line.end());
        const std::string answer = RunCommand(player, command);
        ASSERT_EQ(answer.find("error"), std::string::npos) << command << ": " << answer;
    }
    EXPECT_TRUE(LevelCore::INSTANCE->levelEnd) << RunCommand(player, "state");
    EXPECT_FALSE(LevelCore::INSTANCE->levelFailed) << RunCommand(player, "state");
    EXPECT_TRUE(player.CanTap("Next"));
}

INSTANTIATE_TEST_SUITE_P(FireAndHarvest, LevelPlaythrough, testing::ValuesIn(kPlaythroughs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kerb
