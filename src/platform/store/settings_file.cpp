/*
 * Keeps the settings as rows of a key and a value in one SQLite table, and turns SQLite's failures
 * into StoreError. Opening sets up the connection, checks the pages, switches to the journal and
 * makes the table, in that order. After that Read() copies the table out, and Write() applies a
 * batch of changes in one transaction. ReadUntouched() serves where the file cannot be opened for
 * writing, and SetAside() works on file names alone, so it needs no connection.
 */
#include "platform/store/settings_file.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>

namespace kerb {
namespace {

namespace fs = std::filesystem;
using Cause = StoreError::Cause;

// How long SQLite waits for a lock that another connection holds. It also bounds the tries in
// UseJournal(): 2000 / 20 makes at most 100.
constexpr int kPatienceMs = 2000;
constexpr int kRetryMs = 20;

// The cause decides what the Store does next. Damaged makes it set the file aside on opening, so a
// code that may pass by itself must not be counted there.
Cause CauseOf(int code) {
    switch (code) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR:  // Our statements are fixed, so the table must be another than ours.
            return Cause::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_PROTOCOL: return Cause::Busy;
        default: return Cause::System;
    }
}

// A step answers with a row or with done when all is well, so both pass. The message belongs to
// the connection and is fetched before another call can replace it.
void Check(sqlite3* database, int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
        throw StoreError(CauseOf(code), sqlite3_errmsg(database));
    }
}

// Owns one prepared statement. It must be gone before its connection is closed, because
// sqlite3_close() refuses while statements are left.
class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : database(connection) {
        // If this throws, the destructor does not run, but nothing leaks: SQLite leaves the
        // statement null when it cannot prepare it.
        Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    bool NextRow() {
        const int code = sqlite3_step(statement);
        Check(database, code);
        return code == SQLITE_ROW;
    }

    void RunWith(const std::string& key, const StoredValue& value) {
        Bind(1, key);
        // The held type picks the overload of Bind(), so an int is stored as an integer and a
        // float as a real. Read() relies on that to give back the same kind.
        std::visit([this](const auto& held) { Bind(2, held); }, value);
        NextRow();
        // Makes the statement ready for the next key. The old bindings stay, but each run replaces
        // them all.
        sqlite3_reset(statement);
    }

    void RunWith(const std::string& key, double first, double second) {
        Bind(1, key);
        Bind(2, first);
        Bind(3, second);
        NextRow();
        sqlite3_reset(statement);
    }

    int Type(int column) const { return sqlite3_column_type(statement, column); }
    int64_t Int(int column) const { return sqlite3_column_int64(statement, column); }
    double Float(int column) const { return sqlite3_column_double(statement, column); }
    std::string Text(int column) const {
        // The text is asked for before its size, since asking may convert the value and the size
        // is that of the converted form. Going by size also keeps text that has a zero byte in it.
        const unsigned char* text = sqlite3_column_text(statement, column);
        return text ? std::string(text, text + sqlite3_column_bytes(statement, column)) : std::string();
    }

private:
    void Bind(int place, int64_t value) { Check(database, sqlite3_bind_int64(statement, place, value)); }
    void Bind(int place, double value) { Check(database, sqlite3_bind_double(statement, place, value)); }
    // The null destructor tells SQLite not to copy the text, so it must stay alive until the
    // statement has run. RunWith() binds and steps while its caller still holds the key and the
    // value.
    void Bind(int place, const std::string& text) {
        Check(database,
              sqlite3_bind_text64(statement, place, text.data(), text.size(), nullptr, SQLITE_UTF8));
    }

    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

// Escapes every byte, so that a question mark, hash or percent sign in a path is not read as part
// of the URI: "a?b" becomes "file:%61%3F%62".
std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char c : path) uri += fmt::format("%{:02X}", c);
    return uri;
}

}  // namespace

void SettingsFile::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }

SettingsFile::SettingsFile(const std::string& name, int flags) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
    // SQLite can hand back a connection even when opening fails, and that one must be closed too.
    // Owning it before the check lets the exception close it, after Check() has read its message.
    database.reset(connection);
    Check(connection, code);
    sqlite3_busy_timeout(connection, kPatienceMs);
    // Closing would fold the journal into the file, and a damaged one must stay as it was found.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

SettingsFile SettingsFile::Open(const std::string& path) {
    std::error_code toldByOpening;
    fs::create_directories(fs::path(path).parent_path(), toldByOpening);

    SettingsFile file(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    file.CheckWhole();
    file.UseJournal();
    file.Run("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
    // Reads no row, but fails if a table of this name lacks these columns, which the statement
    // above would pass over.
    file.Run("SELECT key, value FROM settings LIMIT 0");
    // The file has proved whole, so closing may fold the journal in again. If a step above throws,
    // the constructor's setting still holds.
    sqlite3_db_config(file.database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return file;
}

StoredValues SettingsFile::ReadUntouched(const std::string& path) {
    // Ordinary reading makes an index file beside the journal. These two ways do without it.
    std::error_code ignored;
    // An immutable file is read without looking at a journal, which would miss commits that are
    // still in one. That way is taken only where no journal is found.
    const char* way = fs::exists(path + "-wal", ignored) ? "?vfs=unix-none" : "?immutable=1";
    const SettingsFile file(FileUri(path) + way, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    // Has to come before the first read: only then does SQLite keep the journal's index in its own
    // memory.
    file.Run("PRAGMA locking_mode = EXCLUSIVE");
    return file.Read();
}

std::string SettingsFile::SetAside(const std::string& path) {
    std::error_code error;
    std::string aside = path + ".damaged";
    // Tries ".damaged", then ".damaged-2", ".damaged-3" and so on. An error while looking counts
    // as a free name and ends the search.
    for (int n = 2; fs::exists(aside, error); ++n) aside = fmt::format("{}.damaged-{}", path, n);

    fs::rename(path, aside, error);
    if (error) throw StoreError(Cause::System, error.message());
    // The journal may hold commits that the file lacks, and SQLite finds it by the file's name, so
    // it moves along under the matching one. There may be none, so a failure here is not told.
    fs::rename(path + "-wal", aside + "-wal", error);
    fs::remove(path + "-shm", error);
    return aside;
}

StoredValues SettingsFile::Read() const {
    StoredValues values;
    Statement rows(database.get(), "SELECT key, value FROM settings");
    while (rows.NextRow()) {
        // A null or a blob matches none of these kinds and is left out, so its key reads as
        // absent.
        const int type = rows.Type(1);
        if (type == SQLITE_INTEGER) values.emplace(rows.Text(0), rows.Int(1));
        if (type == SQLITE_FLOAT) values.emplace(rows.Text(0), rows.Float(1));
        if (type == SQLITE_TEXT) values.emplace(rows.Text(0), rows.Text(1));
    }
    return values;
}

void SettingsFile::Write(const StoreChanges& changes, Patience patience) {
    sqlite3_busy_timeout(database.get(), patience == Patience::Some ? kPatienceMs : 0);
    // Takes the write lock at once, so a busy file shows before anything has changed. It stands
    // outside the try because there is nothing to roll back if it fails.
    Run("BEGIN IMMEDIATE");
    try {
        if (changes.removeAllFirst) Run("DELETE FROM settings");
        Statement put(database.get(), "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
        for (const auto& [key, value] : changes.values) put.RunWith(key, value);
        // A key that holds no number by now takes this copy's result.
        Statement add(
            database.get(),
            "INSERT INTO settings(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
            "CASE WHEN typeof(value) IN ('integer', 'real') THEN value + ?3 ELSE ?2 END");
        // Say both copies read 10 and this one went to 15: the result is 15 and the change 5. If
        // the other copy has saved 12 by now, the file gets 17; if the key is absent or holds a
        // text, it gets 15.
        for (const auto& [key, addition] : changes.additions)
            add.RunWith(key, addition.result, addition.change);
        Statement offer(database.get(), "INSERT OR IGNORE INTO settings(key, value) VALUES(?, ?)");
        for (const auto& [key, value] : changes.defaults) offer.RunWith(key, value);
        Run("COMMIT");
    } catch (const StoreError&) {
        // SQLite may have rolled back by itself, and then this fails without harm. Its result is
        // ignored so that the first error is the one passed on.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SettingsFile::Run(const char* sql) const {
    Check(database.get(), sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

void SettingsFile::CheckWhole() const {
    Statement check(database.get(), "PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok")
        throw StoreError(Cause::Damaged, "its pages do not add up");
}

void SettingsFile::UseJournal() const {
    // When two copies of the game make the file at once, this is refused outright instead of waiting its
    // turn.
    int code = SQLITE_BUSY;
    // Starting out as busy gets the loop going, and each try but the first is preceded by a sleep.
    // The last code is checked below, so running out of tries throws Busy.
    for (int waited = 0; code == SQLITE_BUSY && waited < kPatienceMs; waited += kRetryMs) {
        if (waited > 0) sqlite3_sleep(kRetryMs);
        code = sqlite3_exec(database.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    }
    Check(database.get(), code);
    // A commit is then one append that does not wait for the disk. Only folding the journal into the file
    // does, so that is left to closing, unless hours of play have piled up.
    Run("PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 8000");
}

}  // namespace kerb
