/*
 * Checks what the settings database holds after restarts, damage, a full disk, a second writer and
 * a kill. Most tests set values, play frames or reopen so that they are saved, and then read them
 * back after Restart, which shows what reached the file and not just memory. OtherProgram changes
 * the same file through its own SQLite connection, and WriteUntilKilled does its writing in a
 * forked process.
 */
#include "platform/store/store.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "support/full_disk.h"
#include "support/play.h"

namespace kerb {
namespace {

namespace fs = std::filesystem;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// The folder does not exist at first, so Store has to make it. In a path taken for a URI, the
// question mark would begin the parameters and cut the file name short.
std::string File() { return ScratchFolder() / "an edition?" / "settings.db"; }

// Opening again has to save what is still pending: the first test sets its values and calls this
// with no frame in between.
void Restart() { Store::Open(File()); }

std::string Bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Someone else with the same file open.
struct OtherProgram {
    // Needs a Restart beforehand: SQLite creates a missing file but not a missing folder, and the
    // settings table comes from Store.
    OtherProgram() { sqlite3_open(File().c_str(), &database); }
    ~OtherProgram() { sqlite3_close(database); }
    void Run(const char* sql) const {
        ASSERT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    }

    sqlite3* database = nullptr;
};

TEST(Store, KeepsEveryKindOfValueOverARestart) {
    // The length is given because a plain literal would end at the zero byte: 27 characters, the
    // zero, and two bytes for the last letter in UTF-8 make 30.
    const std::string awkward("'); DROP TABLE settings; --\0ż", 30);
    Restart();
    Store::SetInt("gone", 1);
    PlayFrames();
    Store::RemoveAll();
    Store::SetInt("int", -7);
    Store::SetFloat("float", 33.1f);
    // NAN must not replace the saved value: 33.1 is still there after the restart.
    Store::SetFloat("float", NAN);
    Store::SetText(awkward, awkward);
    Store::SetText("digits", "12");
    Store::SetBool("bool", true);

    Restart();
    EXPECT_FALSE(Store::Has("gone"));
    EXPECT_EQ(Store::GetInt("int"), -7);
    EXPECT_EQ(Store::GetFloat("float"), 33.1f);
    EXPECT_EQ(Store::GetText(awkward), awkward);
    EXPECT_EQ(Store::GetText("digits"), "12");
    EXPECT_EQ(Store::GetInt("bool"), 1);
}

TEST(Store, ValuesOfTheWrongKindOrSizeReadAsTheFallback) {
    Restart();
    // Written past Store, which would not produce such rows. 1e300 is too large for a float, 9e999
    // becomes infinity, and 5000000000 is beyond a 32-bit int.
    OtherProgram().Run(
        "INSERT INTO settings VALUES ('text', 'lots'), ('null', NULL), ('blob', x'00ff'), ('huge', 1e300),"
        "('infinite', 9e999), ('long', 5000000000), ('two', 2), (NULL, 1)");
    Restart();
    for (const char* key : {"text", "null", "blob", "huge", "infinite"}) {
        EXPECT_EQ(Store::GetFloat(key, 5), 5) << key;
        EXPECT_EQ(Store::GetInt(key, 5), 5) << key;
    }
    EXPECT_EQ(Store::GetInt("long", 5), 5);
    EXPECT_EQ(Store::GetText("two", "none"), "none");
    EXPECT_EQ(Store::GetFloat("two"), 2);
    EXPECT_FALSE(Store::GetBool("two", true));
}

TEST(Store, SetsEachDamagedFileAsideUnchangedAndStartsAfresh) {
    Restart();
    for (int i = 0; i < 500; ++i) Store::SetInt(fmt::format("key {}", i), i);
    Store::Close();
    const std::string whole = Bytes(File());
    const std::pair<std::string, const char*> cases[] = {
        {"not a database at all", ".damaged"},
        {whole.substr(0, whole.size() / 2), ".damaged-2"},
        {whole.substr(0, whole.size() - 100), ".damaged-3"},
    };
    for (const auto& [damaged, suffix] : cases) {
        std::ofstream(File(), std::ios::binary) << damaged;
        Restart();
        EXPECT_FALSE(Store::Has("key 1")) << suffix;
        Store::SetInt("new", 1);
        Restart();
        EXPECT_EQ(Store::GetInt("new"), 1) << suffix;
        Store::Close();
    }
    // Compared after the last round, so a later damaged file that overwrote an earlier one would
    // show up here.
    for (const auto& [damaged, suffix] : cases) EXPECT_TRUE(Bytes(File() + suffix) == damaged) << suffix;
}

TEST(Store, AFolderThatCannotBeMadeIsToldOnceAndTriedAgain) {
    const fs::path obstacle = fs::path(File()).parent_path();
    std::ofstream(obstacle) << "a file where the folder should be";
    CaptureStderr();
    Restart();
    Store::SetInt("wallet", 5);
    Play(3);
    const std::string told = GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(told, '\n'), 1) << told;
    EXPECT_EQ(Store::GetInt("wallet"), 5);

    fs::remove(obstacle);
    Play(2);
    EXPECT_TRUE(fs::exists(File()));
    Restart();
    EXPECT_EQ(Store::GetInt("wallet"), 5);
}

TEST(Store, OnAFullDiskItStillReadsAndSavesOnceThereIsRoom) {
    Restart();
    Store::SetInt("wallet", 900);
    Store::Close();
    int walletOnFullDisk = 0;
    {
        const FullDisk full;
        Restart();
        walletOnFullDisk = Store::GetInt("wallet");
        Store::SetInt("stars", 3);
        Play(2);
    }
    EXPECT_EQ(walletOnFullDisk, 900);
    Play(2);
    {
        // The first full disk was met while opening, this one comes with the store already open.
        // The 950 cannot be saved until the disk has room again, so it must stay pending up to the
        // Restart.
        const FullDisk full;
        Store::SetInt("wallet", 950);
        Play(2);
    }
    Restart();
    EXPECT_EQ(Store::GetInt("stars"), 3);
    EXPECT_EQ(Store::GetInt("wallet"), 950);
}

TEST(Store, SharesTheFileWithASecondCopyOfTheGame) {
    Restart();
    Store::SetInt("wallet", 100);
    PlayFrames();

    const OtherProgram other;
    // BEGIN IMMEDIATE holds SQLite's write lock until COMMIT, so the five frames below cannot save
    // and stars has to wait. Writing the unchanged 100 afterwards would undo the 250.
    other.Run("BEGIN IMMEDIATE; UPDATE settings SET value = 250");
    Store::SetInt("wallet", 100);  // An autosave with nothing new in it.
    Store::SetInt("stars", 3);
    PlayFrames(5);
    other.Run("COMMIT");

    Restart();
    EXPECT_EQ(Store::GetInt("wallet"), 250);
    EXPECT_EQ(Store::GetInt("stars"), 3);
}

TEST(Store, AmountsChangedByTwoCopiesAtOnceKeepBothChanges) {
    Restart();
    Store::SetFloat("wallet", 100);
    Store::SetText("spoilt", "lots");
    PlayFrames();

    const OtherProgram other;
    other.Run("UPDATE settings SET value = value + 50 WHERE key = 'wallet'");
    // Shared amounts are saved as a change. This copy goes from 100 through 130 to 120, which is
    // +20; the file already holds 150, so it ends at 170. The text under "spoilt" has no amount to
    // add to, so 5 replaces it.
    Store::SetSharedFloat("wallet", 130);
    Store::SetSharedFloat("wallet", 120);
    Store::SetSharedFloat("spoilt", 5);
    Store::SetSharedFloat("new", 7, 7);  // Its fallback: nothing to save.
    Store::SetSharedFloat("other new", 8, 7);
    EXPECT_EQ(Store::GetFloat("wallet"), 120) << "this copy sees only its own";
    Store::SetFloat("wallet", 120);  // An autosave of the same amount.
    PlayFrames();

    Restart();
    EXPECT_EQ(Store::GetFloat("wallet"), 170);
    EXPECT_EQ(Store::GetFloat("spoilt"), 5);
    EXPECT_FALSE(Store::Has("new"));
    EXPECT_EQ(Store::GetFloat("other new"), 8);

    // What is set outright in the same frame wins.
    Store::SetFloat("wallet", 0);
    Store::SetSharedFloat("wallet", 4);
    // This lands before the save, yet 0 set outright and then raised to 4 replaces it; the 1000 is
    // not added to.
    other.Run("UPDATE settings SET value = 1000 WHERE key = 'wallet'");
    PlayFrames();
    Restart();
    EXPECT_EQ(Store::GetFloat("wallet"), 4);
}

TEST(Store, ANewGamesDefaultsReachOnlyKeysThatTheFileDoesNotHoldYet) {
    Restart();
    const OtherProgram other;
    other.Run("INSERT INTO settings(key, value) VALUES('stars', 'won')");  // since this copy read the file
    // The store read the file before "stars" was in it, so its own memory cannot tell that the key
    // is taken; the file must decide when saving.
    Store::SetTextUnlessSaved("stars", "none");
    Store::SetTextUnlessSaved("times", "none");
    EXPECT_EQ(Store::GetText("stars"), "none") << "this copy sees its own";
    PlayFrames();
    Restart();
    EXPECT_EQ(Store::GetText("stars"), "won");
    EXPECT_EQ(Store::GetText("times"), "none");

    // What is set outright wins, in the same frame too.
    Store::SetTextUnlessSaved("stars", "none");
    Store::SetText("stars", "three");
    PlayFrames();
    Restart();
    EXPECT_EQ(Store::GetText("stars"), "three");
}

/// Each frame writes its number under every key, and then tells it through the pipe.
[[noreturn]] void WriteUntilKilled(const std::string& file, int keyCount, int pipe) {
    Store::Open(file);
    for (int frame = Store::GetInt("0") + 1;; ++frame) {
        for (int key = 0; key < keyCount; ++key) Store::SetInt(std::to_string(key), frame);
        // Must come before the write to the pipe: the parent takes a told frame as one that is
        // already in the file.
        Store::Commit();
        if (write(pipe, &frame, sizeof frame) < 0) _exit(1);
    }
}

TEST(Store, KilledAtAnyMomentItReopensWithWholeFrames) {
    constexpr int kKeyCount = 400;  // Enough to spread a frame over several pages.
    const std::string file = File();
    Dice dice;
    int lastTold = 0;
    for (int round = 0; round < 200; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) WriteUntilKilled(file, kKeyCount, ends[1]);
        // While the parent held this end open, the reading loop after the kill would never see the
        // end of the pipe.
        close(ends[1]);
        // Every other round is cut short while it may still be opening the file.
        if (round % 2 == 1) {
            ASSERT_GT(read(ends[0], &lastTold, sizeof lastTold), 0);
        }
        usleep(dice.Int(0, 5000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(ends[0], &lastTold, sizeof lastTold) > 0) continue;
        close(ends[0]);

        Store::Open(file);
        const int frame = Store::GetInt("0");
        // The kill may fall between a commit and its telling, so the file may be ahead: told 41,
        // found 42 is fine. A mix of 41 and 42 among the keys is not.
        ASSERT_GE(frame, lastTold);
        for (int key = 1; key < kKeyCount; ++key) ASSERT_EQ(Store::GetInt(std::to_string(key)), frame);
        // An SQLite connection must not be carried through a fork, so it is closed before the next
        // round.
        Store::Close();
    }
    EXPECT_FALSE(fs::exists(file + ".damaged"));
}

}  // namespace
}  // namespace kerb
