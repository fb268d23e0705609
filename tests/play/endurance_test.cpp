// What the game must withstand, in every edition: wild play, nonsense in its saved data, being killed, and a
// second copy of itself.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <random>

#include "career/dispatch/bus_routes.h"
#include "career/dispatch/key.h"
#include "career/state/car_settings.h"
#include "career/state/data_store.h"
#include "career/vehicle/car_manager.h"
#include "levelgame/state/core_settings.h"
#include "levelgame/state/user_settings.h"
#include "platform/store/store.h"
#include "playtest/commands.h"
#include "playtest/wild_player.h"
#include "shared/car_shop_prefab.h"
#include "support/dispatch.h"
#include "support/full_disk.h"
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

/// What the game must never lose: money, the car in use, unlocked cars and key parts, and the level game's
/// stars and best times. Where an edition has no such thing, it stays as it starts.
struct Keepsakes {
    float wallet = 0;
    int car = 0;
    int unlockedCars = 0;
    int keyPart = 0;
    std::array<int, UserSettings::kSlots> stars{};
    std::array<float, UserSettings::kSlots> bestTimes{};

    bool operator==(const Keepsakes&) const = default;
};

void BeginAShift(Player& player) { StartShift(player); }

void ReadWallet(Keepsakes& kept) {
    kept.wallet = Ridu2017DataStore::WALLET;
    kept.car = Ridu2017CarManager::GetCarIdp(Store::GetText(kPlayerCarKey));
}

/// A coin, and now and then another car from the catalogue.
void EarnAndChangeCars(Dice& dice) {
    Ridu2017DataStore::AddMoney(1);
    if (dice.Int(0, 2) > 0) return;
    const int car = dice.Int(0, Ridu2017CarManager::GetCarsCount() - 1);
    Store::SetText(kPlayerCarKey, Ridu2017CarManager::GetCarDataById(car).name);
}

void ReadKey(Keepsakes& kept) {
    ReadWallet(kept);
    const Ridu2017Key& key = *FindFirst<Ridu2017Key>();
    kept.unlockedCars = key.GetUnlockedCarCount();
    kept.keyPart = key.GetKeyPartId();
}

/// A coin and a key part; each whole key unlocks a car, until every one is and the round begins again.
void EarnKeyParts(Dice& /*dice*/) {
    Ridu2017DataStore::AddMoney(1);
    Ridu2017Key& key = *FindFirst<Ridu2017Key>();
    if (key.GetKeyPartId() + 1 < Ridu2017KeySettings::kKeyParts)
        return key.SetKeyPartId(key.GetKeyPartId() + 1);
    key.SetKeyPartId(0);
    key.IsAllCarUnlocked() ? key.settings->ResetSettings() : key.UnlockNextCar(false);
}

void BeginTheFirstLevel(Player& player) { OpenLevel(player, 0); }

void ReadStars(Keepsakes& kept) {
    kept.stars = UserSettings::levelStars;
    kept.bestTimes = UserSettings::levelTime;
}

/// The result of a level drive, as its end screen saves it.
void WinStars(Dice& dice) {
    CoreSettings::SetActiveLevel(dice.Int(0, 15));
    UserSettings::SaveLevelResult(dice.Int(0, 3), dice.Range(20, 600));
}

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

/// Each edition's way into play, what its game holds of the keepsakes and how one frame adds to them, and
/// the work it asks of a player who has taken the wheel again: a ride, a job on the phone, a bus route or a
/// level, played to its reward.
struct EditionPlay {
    const char* edition;
    void (*begin)(Player&);
    void (*read)(Keepsakes&);
    void (*gain)(Dice&);
    /// Whether the game is where `finish` can begin.
    bool (*isReady)(Player&);
    void (*finish)(Player&);
};

const EditionPlay kEditions[] = {
    {"taxi-2", BeginAShift, ReadWallet, EarnAndChangeCars, IsBetweenRides, GiveARide},
    {"driving-simulator", BeginAShift, ReadWallet, EarnAndChangeCars, IsBetweenRides, GiveARide},
    {"taxi-1", BeginAShift, ReadKey, EarnKeyParts, IsRinging, DoATaxiJob},
    {"bus-1", BeginAShift, ReadKey, EarnKeyParts, IsRingingOrAtAStop, FinishARoute},
    {"levels", BeginTheFirstLevel, ReadStars, WinStars, Always, WinTheFirstLevel},
};

void PrintTo(const EditionPlay& play, std::ostream* out) { *out << play.edition; }

Keepsakes Read(const EditionPlay& play) {
    Keepsakes kept;
    play.read(kept);
    return kept;
}

/// What a player at the wheel with nowhere to go does when nothing comes: puts the car back on the road, out
/// of the garden or off the pavement that wild play left it in, and tours the town. A caller who was let down
/// stands where they were, and the phone stays quiet until the car has left them behind.
void DriveOn(Player& player) {
    if (player.CanTap("Respawn")) player.Tap("Respawn");
    player.Cruise(20);
}

/// Taps whatever leads back to the wheel: out of the pause, past the bills and summaries, through the
/// menus and the garage; and drives on when that is all there is to do.
void FindTheWayBack(Player& player, const EditionPlay& play) {
    constexpr const char* kOnwards[] = {"Resume", "Collect", "Pay",          "Exit",  "Next",
                                        "Play",   "Arrows",  "Start engine", "Select"};
    constexpr int kPatience = 30;
    for (int second = 0, idle = 0; !play.isReady(player); ++second) {
        ASSERT_LT(second, 300) << "stuck at " << RunCommand(player, "ui");
        for (const char* button : kOnwards) {
            if (player.CanTap(button)) player.Tap(button);
        }
        idle = PlayerHasControl() && !ReadState().target ? idle + 1 : 0;
        if (idle > kPatience) {
            DriveOn(player);
            idle = 0;
        }
        player.Run(1);
    }
}

struct AfterWildPlay : testing::TestWithParam<EditionPlay> {};

TEST_P(AfterWildPlay, TheEditionsWorkCanStillBeFinished) {
    Player player({.edition = GetParam().edition, .seed = 3});
    WildPlayer(player, 3).Play(300);
    ASSERT_NO_FATAL_FAILURE(FindTheWayBack(player, GetParam()));
    GetParam().finish(player);
}

INSTANTIATE_TEST_SUITE_P(Every, AfterWildPlay, testing::ValuesIn(kEditions));

/// A long spell of wild play, a minute of it at a time, from one of the dice's seeds.
struct Spell {
    const EditionPlay* play;
    int minutes;
    uint64_t seed;
};

void PrintTo(const Spell& spell, std::ostream* out) {
    *out << spell.play->edition << ", " << spell.minutes << " min, seed " << spell.seed;
}

std::vector<Spell> Spells(int minutes, std::initializer_list<uint64_t> seeds) {
    std::vector<Spell> spells;
    for (const EditionPlay& play : kEditions) {
        for (const uint64_t seed : seeds) spells.push_back({&play, minutes, seed});
    }
    return spells;
}

std::string SpellName(const testing::TestParamInfo<Spell>& info) {
    std::string name =
        fmt::format("{}_{}min_seed{}", info.param.play->edition, info.param.minutes, info.param.seed);
    std::ranges::replace(name, '-', '_');
    return name;
}

/// Too long for every build: run by hand, the hour in the release build and the ten minutes under the
/// sanitizers, with --gtest_also_run_disabled_tests.
struct LongWildPlay : testing::TestWithParam<Spell> {};

TEST_P(LongWildPlay, DISABLED_LeavesTheEditionsWorkStillToBeFinished) {
    const Spell& spell = GetParam();
    Player player({.edition = spell.play->edition, .seed = spell.seed});
    // Each minute has dice of its own: on the same dice every minute the player does the same few things,
    // and may never get past the menus.
    for (int played = 0; played < spell.minutes; ++played) {
        const std::string minute = fmt::format("wild 60 {}", spell.seed * 1000 + played);
        ASSERT_EQ(RunCommand(player, minute), R"({"faults":0})") << "in minute " << played;
    }
    std::cout << "after wild play: " << RunCommand(player, "state") << "\n";
    ASSERT_NO_FATAL_FAILURE(FindTheWayBack(player, *spell.play));
    spell.play->finish(player);
    std::cout << "finished: " << RunCommand(player, "state") << "\n";
}

INSTANTIATE_TEST_SUITE_P(AnHour, LongWildPlay, testing::ValuesIn(Spells(60, {11, 12})), SpellName);
INSTANTIATE_TEST_SUITE_P(TenMinutes, LongWildPlay, testing::ValuesIn(Spells(10, {21, 22})), SpellName);

/// Tells the pipe what the game holds as it comes back; then gains something each frame, and tells what it
/// holds before the frame ends and saves it.
[[noreturn]] void GainUntilKilled(const EditionPlay& hoard, int pipe) {
    Player player({.edition = hoard.edition, .dataDir = ScratchFolder()});
    hoard.begin(player);
    Dice dice(static_cast<uint64_t>(getpid()));
    const auto tell = [&] {
        const Keepsakes kept = Read(hoard);
        if (write(pipe, &kept, sizeof kept) != sizeof kept) _exit(EXIT_FAILURE);
    };
    tell();
    for (;;) {
        hoard.gain(dice);
        tell();
        PlayFrames();
    }
}

struct Killing : testing::TestWithParam<EditionPlay> {};

/// A kill may come before the last frame told has been saved, never before the one told ahead of it.
TEST_P(Killing, AtAnyMomentOfPlayLosesNothingThatWasSaved) {
    constexpr int kKills = 6;
    ScratchFolder();
    std::mt19937 moments(1);
    std::vector<Keepsakes> told;
    for (int kill = 0; kill < kKills; ++kill) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t game = fork();
        if (game == 0) GainUntilKilled(GetParam(), ends[1]);
        close(ends[1]);

        Keepsakes comeBack;
        ASSERT_EQ(read(ends[0], &comeBack, sizeof comeBack), sizeof comeBack);
        if (!told.empty()) {
            const bool isKept = comeBack == told.back() || (told.size() > 1 && comeBack == told.end()[-2]);
            EXPECT_TRUE(isKept) << "after kill " << kill << " the wallet is " << comeBack.wallet << ", told "
                                << told.back().wallet;
        }
        told = {comeBack, {}};
        ASSERT_EQ(read(ends[0], &told.back(), sizeof comeBack), sizeof comeBack);
        usleep(moments() % 50'000);
        ::kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        for (Keepsakes next; read(ends[0], &next, sizeof next) == sizeof next;) told.push_back(next);
        close(ends[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(Every, Killing, testing::ValuesIn(kEditions));

void Keep(const Keepsakes& kept, const std::filesystem::path& file) {
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(&kept), sizeof kept);
}

Keepsakes KeptIn(const std::filesystem::path& file) {
    Keepsakes kept;
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&kept), sizeof kept);
    return kept;
}

std::filesystem::path SettingsOf(const EditionPlay& play) {
    return ScratchFolder() / play.edition / "settings.db";
}

/// Someone else's hand in the saved data: every value but the money and the level results turned into one of
/// the wrong kind, or far out of range.
void TurnToNonsense(const std::filesystem::path& file) {
    constexpr const char* kNonsense[] = {"'lots'", "-1e9",  "1e300", "x'00ff'", "1099511627776",
                                         "-1",     "99999", "''",    "0.5",     "-2147483648"};
    const std::string_view kept[] = {"Wallet_", UserSettings::STARS_NAME, UserSettings::TIME_NAME};
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    std::vector<std::string> keys;
    sqlite3_exec(
        database, "SELECT key FROM settings",
        [](void* found, int, char** row, char**) {
            static_cast<std::vector<std::string>*>(found)->emplace_back(row[0]);
            return 0;
        },
        &keys, nullptr);
    EXPECT_GT(keys.size(), std::size(kept));
    for (size_t i = 0; i < keys.size(); ++i) {
        if (std::ranges::find(kept, keys[i]) != std::end(kept)) continue;
        const std::string sql = fmt::format("UPDATE settings SET value = {} WHERE key = '{}'",
                                            kNonsense[i % std::size(kNonsense)], keys[i]);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    sqlite3_close(database);
}

struct FromNonsense : testing::TestWithParam<EditionPlay> {};

TEST_P(FromNonsense, TheGameKeepsWhatIsSoundAndItsWorkCanBeFinished) {
    const EditionPlay& play = GetParam();
    const std::filesystem::path record = ScratchFolder() / "kept";
    InAnEarlierLaunch([&] {
        Player player({.edition = play.edition, .dataDir = ScratchFolder(), .seed = 3});
        play.begin(player);
        Dice dice(3);
        for (int frame = 0; frame < 30; ++frame) {
            play.gain(dice);
            PlayFrames();
        }
        WildPlayer(player, 5).Play(60);
        Keep(Read(play), record);
    });
    ASSERT_NO_FATAL_FAILURE(TurnToNonsense(SettingsOf(play)));

    Player player({.edition = play.edition, .dataDir = ScratchFolder(), .seed = 3});
    play.begin(player);
    const Keepsakes earlier = KeptIn(record);
    const Keepsakes now = Read(play);
    EXPECT_EQ(now.wallet, earlier.wallet);
    EXPECT_EQ(now.stars, earlier.stars);
    EXPECT_EQ(now.bestTimes, earlier.bestTimes);
    WildPlayer(player, 7).Play(120);
    ASSERT_NO_FATAL_FAILURE(FindTheWayBack(player, play));
    play.finish(player);
}

INSTANTIATE_TEST_SUITE_P(Every, FromNonsense, testing::ValuesIn(kEditions));

struct OnAFullDisk : testing::TestWithParam<EditionPlay> {};

TEST_P(OnAFullDisk, PlayGoesOnAndIsSavedOnceThereIsRoom) {
    const EditionPlay& play = GetParam();
    const std::filesystem::path record = ScratchFolder() / "kept";
    const auto gain = [&](int frames) {
        Dice dice(static_cast<uint64_t>(frames));
        for (int frame = 0; frame < frames; ++frame) {
            play.gain(dice);
            PlayFrames();
        }
    };
    InAnEarlierLaunch([&] {
        Player player({.edition = play.edition, .dataDir = ScratchFolder(), .seed = 3});
        play.begin(player);
        gain(30);
        Keep(Read(play), record);
    });
    InAnEarlierLaunch([&] {
        std::optional<FullDisk> full(std::in_place);
        Player player({.edition = play.edition, .dataDir = ScratchFolder(), .seed = 3});
        play.begin(player);
        EXPECT_TRUE(Read(play) == KeptIn(record)) << "what was saved before the disk filled is not all there";
        gain(30);
        WildPlayer(player, 11).Play(30);
        full.reset();
        player.Run(3);
        Keep(Read(play), record);
    });

    Player player({.edition = play.edition, .dataDir = ScratchFolder(), .seed = 3});
    play.begin(player);
    EXPECT_TRUE(Read(play) == KeptIn(record)) << "what was won on the full disk is lost";
}

INSTANTIATE_TEST_SUITE_P(Every, OnAFullDisk, testing::ValuesIn(kEditions));

/// A second copy of the game that only sits in play, and says so once it is there.
[[noreturn]] void IdleUntilKilled(const EditionPlay& play, int pipe) {
    Player player({.edition = play.edition, .dataDir = ScratchFolder()});
    play.begin(player);
    if (write(pipe, "!", 1) != 1) _exit(EXIT_FAILURE);
    for (;;) PlayFrames();
}

struct TwoCopies : testing::TestWithParam<EditionPlay> {};

TEST_P(TwoCopies, StartedTogetherOnOneFolderKeepWhatTheBusyOneSaved) {
    ScratchFolder();
    int busyEnds[2];
    int idleEnds[2];
    ASSERT_EQ(pipe(busyEnds), 0);
    ASSERT_EQ(pipe(idleEnds), 0);
    const pid_t busy = fork();
    if (busy == 0) GainUntilKilled(GetParam(), busyEnds[1]);
    const pid_t idle = fork();
    if (idle == 0) IdleUntilKilled(GetParam(), idleEnds[1]);
    close(busyEnds[1]);
    close(idleEnds[1]);

    char ready = 0;
    EXPECT_EQ(read(idleEnds[0], &ready, 1), 1) << "the second copy never got into play";
    std::vector<Keepsakes> told;
    const auto hear = [&] {
        Keepsakes next;
        if (read(busyEnds[0], &next, sizeof next) != sizeof next) return false;
        told.push_back(next);
        return true;
    };
    for (int frame = 0; frame < 300; ++frame) ASSERT_TRUE(hear());
    // A save that finds the other copy writing is left to the next frame, so while both run the busy one
    // may be many frames behind with its saving, and is owed nothing it did not save. Once the other is
    // gone, each of its frames saves all that it held: those are the ones it is killed in.
    ::kill(idle, SIGKILL);
    waitpid(idle, nullptr, 0);
    fcntl(busyEnds[0], F_SETFL, O_NONBLOCK);
    while (hear()) continue;  // told before the other copy was gone
    fcntl(busyEnds[0], F_SETFL, 0);
    for (int frame = 0; frame < 5; ++frame) ASSERT_TRUE(hear());
    ::kill(busy, SIGKILL);
    waitpid(busy, nullptr, 0);
    while (hear()) continue;
    close(busyEnds[0]);
    close(idleEnds[0]);

    Player player({.edition = GetParam().edition, .dataDir = ScratchFolder()});
    GetParam().begin(player);
    const Keepsakes comeBack = Read(GetParam());
    EXPECT_TRUE(comeBack == told.back() || comeBack == told.end()[-2])
        << "the wallet is " << comeBack.wallet << ", told " << told.back().wallet;
    EXPECT_FALSE(std::filesystem::exists(SettingsOf(GetParam()).string() + ".damaged"));
}

INSTANTIATE_TEST_SUITE_P(Every, TwoCopies, testing::ValuesIn(kEditions));

}  // namespace
}  // namespace kerb
