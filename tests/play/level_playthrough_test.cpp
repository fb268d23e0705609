// The level game won by a player's lines for the headless player: `drive` to each target, which takes the
// roads and does what the target asks, with the player's own keys and fingers.
#include <ranges>

#include "levelgame/missions/freight.h"
#include "levelgame/state/level_core.h"
#include "playtest/commands.h"
#include "playtest/probe.h"
#include "support/level_run.h"

namespace kerb {
namespace {

struct Playthrough {
    const char* name;
    int level;
    std::string_view lines;
};

constexpr Playthrough kPlaythroughs[] = {
    // At the granary the drive creeps up to the barrier, docks and tips. The level ends soon after the hay
    // has fallen into the dump.
    {"Harvest", 8, R"(drive -296 120
drive -296.25 240
drive -240 296.25
drive -120 296.25
drive 0 296.25
drive 120 296.25
drive 176.25 240
drive 120 183.75
run 2)"},
    // By the depot the drive mans the cannon and puts the three fires out, with the keys and a finger on
    // Water.
    {"Cannon", 9, R"(drive 240 -63.75
drive 296.25 -120
drive 296.25 -240
drive 240 -289.2
drive 120 -296.25
run 1)"},
    // By the cottages the drive walks the fireman from ring to ring, which ends the level.
    {"Rescue", 10, R"(drive 240 -183.75
drive 303.75 -120
drive 240 -49.2)"},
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

struct TargetRun {
    const char* name;
    int level;
    bool isPaused;  ///< after each drive, and again while a piece lies in the dump
};

constexpr TargetRun kTargetRuns[] = {
    {"Freight", 7, false},
    {"FreightPaused", 7, true},
    {"Harvest", 8, false},
    {"HarvestPaused", 8, true},
};

struct DrivingToEachTarget : testing::TestWithParam<TargetRun> {
    void Do(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) {
            const std::string answer = RunCommand(player, std::string(line));
            ASSERT_EQ(answer.find("error"), std::string::npos) << line << ": " << answer;
        }
    }

    Player player{{.edition = "levels"}};
};

// A pause freezes the load, which parts it from what it lies on; resuming must not make a piece that lies in
// the dump fail the level when it touches the ground there again.
TEST_P(DrivingToEachTarget, WinsTheLevelThroughPauses) {
    OpenLevel(player, GetParam().level);
    const Ref<DumpSpot> dump = FindFirst<DumpSpot>();
    ASSERT_TRUE(dump);
    int drives = 0;
    bool wasPausedOverTheDump = false;
    for (; drives < 20 && !LevelCore::IsScreenDisplay(); ++drives) {
        const std::optional<Vec3> target = ReadState().target;
        ASSERT_TRUE(target) << RunCommand(player, "state");
        const std::string line = fmt::format("drive {} {}", target->x, target->z);
        const std::string answer = RunCommand(player, line);
        ASSERT_NE(answer.find("\"arrived\":true"), std::string::npos) << line << ": " << answer;
        if (!GetParam().isPaused || LevelCore::IsScreenDisplay()) continue;
        drives % 2 == 0 ? Do({"tap Pause", "run 1", "tap Resume"})
                        : Do({"blur", "run 1", "focus", "press Resume"});
        if (dump->counter == 0 || LevelCore::IsScreenDisplay()) continue;
        Do({"blur", "run 2", "focus", "run 0.5", "press Resume", "run 0.2"});
        wasPausedOverTheDump = true;
    }
    EXPECT_TRUE(LevelCore::INSTANCE->levelEnd) << RunCommand(player, "state");
    EXPECT_FALSE(LevelCore::INSTANCE->levelFailed) << RunCommand(player, "state");
    EXPECT_EQ(wasPausedOverTheDump, GetParam().isPaused);
    EXPECT_EQ(dump->counter, DumpSpot::kPieces);
    EXPECT_TRUE(player.CanTap("Next"));
}

INSTANTIATE_TEST_SUITE_P(FreightAndHarvest, DrivingToEachTarget, testing::ValuesIn(kTargetRuns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kerb
