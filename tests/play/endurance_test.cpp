// What the game must withstand, in every edition: wild play, and being killed.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>

#include "career/state/car_settings.h"
#include "career/state/data_store.h"
#include "playtest/commands.h"
#include "playtest/wild_player.h"
#include "support/shift.h"

namespace kerb {
namespace {

struct Edition : testing::TestWithParam<std::string> {};

TEST_P(Edition, WithstandsWildPlayAndPlaysItTheSameWayTwice) {
    const auto play = [] {
        Player player({.edition = GetParam(), .seed = 7});
        WildPlayer(player, 7).Play(240);
        return RunCommand(player, "state");
    };
    const std::filesystem::path record = ScratchFolder() / "state";
    InAnEarlierLaunch([&] { std::ofstream(record) << play(); });
    std::string earlier;
    std::getline(std::ifstream(record), earlier);
    EXPECT_EQ(play(), earlier);
}

INSTANTIATE_TEST_SUITE_P(Every, Edition,
                         testing::Values("taxi-2", "driving-simulator", "taxi-1", "bus-1", "levels"));

TEST(WildPlay, LeavesACareerInWhichARideCanBeFinished) {
    Player player;
    WildPlayer(player, 3).Play(300);
    for (int second = 0; !PlayerHasControl() || !player.CanTap("Respawn") || ReadState().isRiding == true;
         ++second) {
        ASSERT_LT(second, 300) << "stuck at " << RunCommand(player, "ui");
        for (const char* button : {"Resume", "Collect", "Pay", "Exit", "Start engine", "Select"}) {
            if (player.CanTap(button)) player.Tap(button);
        }
        player.Run(1);
    }
    player.Tap("Respawn");
    Ridu2017CarSettings::SetFuelPercent(1);
    PickUpClient(player);
    Ridu2017CarSettings::SetFuelPercent(1);
    DeliverClient(player);
}

/// Earns one coin a frame, and tells the pipe of each one whose frame has ended.
[[noreturn]] void EarnUntilKilled(int pipe) {
    Player player({.dataDir = ScratchFolder()});
    StartShift(player);
    for (;;) {
        Ridu2017DataStore::AddMoney(1);
        PlayFrames();
        if (write(pipe, &Ridu2017DataStore::WALLET, sizeof(float)) < 0) _exit(EXIT_FAILURE);
    }
}

TEST(Killing, AtAnyMomentOfPlayLosesNoMoney) {
    ScratchFolder();
    std::mt19937 moments(1);
    float lastTold = 0;
    for (int kill = 0; kill < 6; ++kill) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t game = fork();
        if (game == 0) EarnUntilKilled(ends[1]);
        close(ends[1]);

        float told = 0;
        ASSERT_GT(read(ends[0], &told, sizeof told), 0);
        EXPECT_GT(told, lastTold);
        usleep(moments() % 50'000);
        ::kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        while (read(ends[0], &told, sizeof told) > 0) lastTold = told;
        close(ends[0]);
    }
}

}  // namespace
}  // namespace kerb
