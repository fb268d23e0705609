/*
 * Serves the settings from a map in memory and gathers what the file has yet to receive in a batch
 * beside it. The setters change both, so a read sees a write at once and the file gets it with the
 * next save. Commit() saves without waiting for a lock, Close() with some patience. The batch is
 * emptied only once it is written, so a failed save leaves it for the next try. With an empty
 * path, saving does nothing.
 */
#include "platform/store/store.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <utility>

#include "platform/device/log.h"
#include "platform/store/settings_file.h"

namespace kerb {
namespace {

using Patience = SettingsFile::Patience;

// Counted in calls of Commit(), one a frame, so a failed save is tried again after about a second
// at 60 frames a second.
constexpr int kFramesBetweenTries = 60;

struct StoreState {
    StoredValues values;
    StoreChanges unsaved;
    std::string path;  ///< empty while there is nowhere to save
    std::optional<SettingsFile> file;
    int framesUntilNextTry = 0;
    // Cleared by a save that works, so lasting trouble is told once and not at each try.
    bool isFailureTold = false;
} state;

// Null stands both for an absent key and for one of another kind. The pointer leads into the map,
// so it must not be kept past the next write.
template <class T>
const T* Find(std::string_view key) {
    const auto found = state.values.find(key);
    return found == state.values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, const StoredValue& value) {
    // Leaving out what has not changed also keeps an idle second copy of the game from undoing the first's
    // work.
    const auto found = state.values.find(key);
    // The kind is compared too: a float 1 set over an int 1 counts as a change.
    if (found != state.values.end() && found->second == value) return;
    state.values.insert_or_assign(std::string(key), value);
    state.unsaved.values.insert_or_assign(std::string(key), value);
    // The new value replaces an addition or default that is still waiting. Additions are written
    // after values, so with one of 5 left here, setting 20 would put 25 in the file.
    const auto added = state.unsaved.additions.find(key);
    if (added != state.unsaved.additions.end()) state.unsaved.additions.erase(added);
    const auto offered = state.unsaved.defaults.find(key);
    if (offered != state.unsaved.defaults.end()) state.unsaved.defaults.erase(offered);
}

void TellFailure(const StoreError& error) {
    if (!std::exchange(state.isFailureTold, true)) {
        ReportProblem("cannot save to {}: {}", state.path, error.what());
    }
}

SettingsFile OpenOrStartAfresh() {
    try {
        return SettingsFile::Open(state.path);
    } catch (const StoreError& error) {
        // Only a damaged file is moved away. One that is busy or out of reach may be whole, so it
        // stays where it is and the caller hears of it.
        if (error.cause != StoreError::Cause::Damaged) throw;
        const std::string aside = SettingsFile::SetAside(state.path);
        ReportProblem("{} is damaged ({}); it is kept as {}, and the game starts afresh", state.path,
                      error.what(), aside);
        return SettingsFile::Open(state.path);
    }
}

void ReadWhatCannotBeWritten() {
    std::error_code absent;
    // An absent or empty file has nothing to read. The path is kept, so later saves still try to
    // make the file.
    if (std::filesystem::file_size(state.path, absent) == 0 || absent) return;
    try {
        state.values = SettingsFile::ReadUntouched(state.path);
    } catch (const StoreError& error) {
        // Should the file come back, a game begun with defaults must not be saved over the real one.
        ReportProblem("cannot read {}: {}; nothing will be saved this time", state.path, error.what());
        state.path.clear();
    }
}

void Save(Patience patience) {
    if (state.unsaved.IsEmpty() || state.path.empty()) return;
    try {
        // The file is missing here if Store::Open() could not get it. The changes gathered since
        // then are written as soon as it opens.
        if (!state.file) state.file = SettingsFile::Open(state.path);
        state.file->Write(state.unsaved, patience);
        state.unsaved = {};
        state.isFailureTold = false;
    } catch (const StoreError& error) {
        // Another copy's write is soon over, so the next frame just tries again, with no report
        // and no pause. With the file not yet open, busy counts as a failure: opening waits for
        // locks, and doing that every frame would hold up the game.
        const bool isPassing = error.cause == StoreError::Cause::Busy && patience == Patience::None;
        if (isPassing && state.file) return;
        TellFailure(error);
        state.framesUntilNextTry = kFramesBetweenTries;
    }
}

}  // namespace

int Store::GetInt(std::string_view key, int fallback) {
    const int64_t* value = Find<int64_t>(key);
    // A number too large for an int, such as 3000000000, gives the fallback instead of wrapping
    // around.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) {
    if (const int64_t* whole = Find<int64_t>(key)) return static_cast<float>(*whole);
    const double* value = Find<double>(key);
    // The comparison is false for a value that is not a number, so that gives the fallback as
    // well.
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value)
                                                                          : fallback;
}

std::string Store::GetText(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool Store::GetBool(std::string_view key, bool fallback) { return GetInt(key, fallback ? 1 : 0) == 1; }

bool Store::Has(std::string_view key) { return state.values.contains(key); }

void Store::SetInt(std::string_view key, int value) { Set(key, int64_t{value}); }

void Store::SetFloat(std::string_view key, float value) {
    if (std::isfinite(value)) {
        Set(key, double{value});
    } else {
        ReportProblem("{} is not saved as \"{}\"", value, key);
    }
}

void Store::SetSharedFloat(std::string_view key, float value, float fallback) {
    if (!std::isfinite(value)) return ReportProblem("{} is not saved as \"{}\"", value, key);
    const float known = GetFloat(key, fallback);
    if (value == known) return;
    // A waiting value or removal will replace what the file holds, so there is no amount of
    // another copy's left to add to.
    if (state.unsaved.values.contains(key) || state.unsaved.removeAllFirst) return Set(key, double{value});
    state.values.insert_or_assign(std::string(key), double{value});
    StoreChanges::Addition& addition = state.unsaved.additions[std::string(key)];
    addition.result = value;
    // Changes add up until they are saved: going from 10 to 12 and then to 15 leaves a result of
    // 15 and a change of 5.
    addition.change += double{value} - double{known};
}

void Store::SetText(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Store::SetTextUnlessSaved(std::string_view key, std::string_view value) {
    const std::string text(value);
    const auto found = state.values.find(key);
    if (found != state.values.end() && found->second == StoredValue(text)) return;
    state.values.insert_or_assign(std::string(key), text);
    // Values and additions are written before defaults, so one left waiting would take the key and
    // keep this text out of the file.
    state.unsaved.values.erase(std::string(key));
    state.unsaved.additions.erase(std::string(key));
    state.unsaved.defaults.insert_or_assign(std::string(key), text);
}

void Store::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

void Store::RemoveAll() {
    state.values.clear();
    // Waiting writes must go, because the removal is carried out first and they would bring their
    // keys back. What is set from now on rightly follows it.
    state.unsaved.values.clear();
    state.unsaved.additions.clear();
    state.unsaved.defaults.clear();
    state.unsaved.removeAllFirst = true;
}

void Store::Open(const std::string& file) {
    Close();
    // Close() has saved what belonged to the former file. This also drops whatever was set while
    // there was no file at all.
    state = {};
    state.path = file;
    try {
        state.file = OpenOrStartAfresh();
        state.values = state.file->Read();
    } catch (const StoreError& error) {
        TellFailure(error);
        ReadWhatCannotBeWritten();
    }
}

void Store::Commit() {
    // The pause holds back only these calls; Close() tries at once.
    if (state.framesUntilNextTry > 0) {
        --state.framesUntilNextTry;
    } else {
        Save(Patience::None);
    }
}

void Store::Close() {
    Save(Patience::Some);
    state.file.reset();
    // Without a path, a later Commit() or a second Close() does nothing.
    state.path.clear();
}

}  // namespace kerb
