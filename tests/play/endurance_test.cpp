// What the game must withstand, in every edition: wild play, and being killed.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>

#include "career/dispatch/bus_routes.h"
#include "career/state/car_settings.h"
#include "career/state/data_store.h"
#include "levelgame/state/user_settings.h"
#include "playtest/commands.h"
#include "playtest/wild_player.h"
#include "support/dispatch.h"
#include "support/level_run.h"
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

/// What each edition asks of a player who has taken the wheel again: a ride, a job on the phone, a bus route
/// or a level, played to its reward.
struct Work {
    const char* edition;
    /// Whether the game is where `finish` can begin.
    bool (*isReady)(Player&);
    void (*finish)(Player&);
};

bool IsBetweenRides(Player& player) {
    return PlayerHasControl() && player.CanTap("Respawn") && ReadState().isRiding == false;
}

void GiveARide(Player& player) {
    player.Tap("Respawn");
    Ridu2017CarSettings::SetFuelPercent(1);
    ASSERT_NO_THROW(PickUpClient(player));
    Ridu2017CarSettings::SetFuelPercent(1);
    ASSERT_NO_THROW(DeliverClient(player));
}

bool IsRinging(Player& player) { return PlayerHasControl() && player.CanTap("Answer"); }

bool IsRingingOrAtAStop(Player& player) { return IsRinging(player) || player.CanTap("Open doors"); }

/// Either the whole of a new route, or the rest of the one that was left at a stop.
void FinishARoute(Player& player) {
    if (player.CanTap("Answer")) return DriveARoute(player);
    const Ridu2017BusRouteManager& route = *Ridu2017BusRouteManager::INSTANCE;
    const auto stopsAfterThis = std::ssize(route.stopPoints) - route.activeStopId - 1;
    player.Tap("Open doors");
    player.TapWhenReady("Close doors");
    for (int stop = 0; stop < stopsAfterThis; ++stop) ASSERT_NO_FATAL_FAILURE(ServeAStop(player));
    EXPECT_TRUE(player.RunUntil([&] { return player.CanTap("Next"); }, 15));
}

bool Always(Player& /*player*/) { return true; }

void WinTheFirstLevel(Player& player) {
    OpenLevel(player, 0);
    ASSERT_TRUE(WinLevel(player)) << "the car is at " << ToText(PlayerVehicle()->Position());
    EXPECT_GE(UserSettings::GetLevelStar(0), 1);
}

const Work kWork[] = {
    {"taxi-2", IsBetweenRides, GiveARide},
    {"driving-simulator", IsBetweenRides, GiveARide},
    {"taxi-1", IsRinging, DoATaxiJob},
    {"bus-1", IsRingingOrAtAStop, FinishARoute},
    {"levels", Always, WinTheFirstLevel},
};

void PrintTo(const Work& work, std::ostream* out) { *out << work.edition; }

struct AfterWildPlay : testing::TestWithParam<Work> {};

/// Taps whatever leads back to the wheel: out of the pause, past the bills and summaries, through the
/// menus and the garage.
void FindTheWayBack(Player& player, const Work& work) {
    constexpr const char* kOnwards[] = {"Resume", "Collect", "Pay", "Exit",   "Next",
                                        "Play",   "Arrows",  "Start engine", "Select"};
    for (int second = 0; !work.isReady(player); ++second) {
        ASSERT_LT(second, 300) << "stuck at " << RunCommand(player, "ui");
        for (const char* button : kOnwards) {
            if (player.CanTap(button)) player.Tap(button);
        }
        player.Run(1);
    }
}

TEST_P(AfterWildPlay, TheEditionsWorkCanStillBeFinished) {
    Player player({.edition = GetParam().edition, .seed = 3});
    WildPlayer(player, 3).Play(300);
    ASSERT_NO_FATAL_FAILURE(FindTheWayBack(player, GetParam()));
    GetParam().finish(player);
}

INSTANTIATE_TEST_SUITE_P(Every, AfterWildPlay, testing::ValuesIn(kWork));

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
