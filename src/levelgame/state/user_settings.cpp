/*
 * Holds the stars and best times of the levels in static arrays and keeps them in step with the
 * store. CheckFirstRun has to come before any result is saved: it fills the arrays from the store
 * or writes a new game, and a save before that would put the starting values over the player's
 * progress. After that, SaveLevelResult changes the arrays and writes them out whole. The camera
 * and car choices have no copy here and are read from the store on request.
 */
#include "levelgame/state/user_settings.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "levelgame/state/core_settings.h"
#include "levelgame/state/game_settings.h"
#include "levelgame/state/stored_arrays.h"
#include "platform/device/log.h"
#include "platform/store/store.h"

namespace kerb {
namespace {

constexpr const char* kFirstRunKey = "FIRST_RUN";
constexpr const char* kCarKey = "Car id";
constexpr int kLastCamera = 3;

// Slot 0 keeps its 0, which is open without stars. The other slots start locked.
constexpr std::array<int, UserSettings::kSlots> NewGameStars() {
    std::array<int, UserSettings::kSlots> stars{};
    std::fill(stars.begin() + 1, stars.end(), UserSettings::kLocked);
    return stars;
}

bool IsSlot(int id) { return id >= 0 && id < UserSettings::kSlots; }

// The fallback serves for a missing key and for a number out of range alike.
int StoredChoice(const char* key, int first, int last, int fallback) {
    const int choice = Store::GetInt(key, fallback);
    return choice >= first && choice <= last ? choice : fallback;
}

}  // namespace

std::array<int, UserSettings::kSlots> UserSettings::levelStars = NewGameStars();

int UserSettings::GetLevelStar(int id) { return IsSlot(id) ? levelStars[id] : kLocked; }

float UserSettings::GetLevelTime(int id) { return IsSlot(id) ? levelTime[id] : 0; }

int UserSettings::GetAlllStar() {
    int total = 0;
    // A locked level holds -1 and must not lower the sum: 3, 2 and -1 give 5.
    for (const int stars : levelStars) total += std::max(stars, 0);
    return total;
}

void UserSettings::SaveLevelResult(int stars, float time) {
    Log("SaveLevelResult {}", time);
    const int level = CoreSettings::GetActiveLevel();
    if (!IsSlot(level)) return;

    levelStars[level] = std::max(levelStars[level], stars);
    // 0 stands for no time yet, and without the first test no real time could beat it.
    if (levelTime[level] == 0 || time < levelTime[level]) levelTime[level] = time;
    const int next = level + 1;
    // Only a locked level is opened, so that one already played keeps its stars.
    if (stars > 0 && next < GameSettings::LEVELS_COUNT && IsSlot(next) && levelStars[next] == kLocked)
        levelStars[next] = 0;
    Save();
}

void UserSettings::CheckFirstRun() {
    Log("levelStars int[]");
    // Only a store without results is new: a flag that has been spoilt must not cost the stars already won.
    FIRST_RUN = Store::GetBool(kFirstRunKey, true) && !Store::Has(STARS_NAME);
    // A store without a version counts as version 1.
    if (Store::GetInt(VERSION_NAME, 1) < version) {
        NEW_VERSION = true;
        Store::SetInt(VERSION_NAME, version);
        Log("NEW_VERSION: {}", version);
    }

    if (FIRST_RUN) {
        Store::SetBool(kFirstRunKey, false);
        Reset();
    } else {
        Load();
    }
    // Load leaves this flag alone, so it is read here after either branch.
    LoadGOOGLE_PLAY();
    Log("FIRST_RUN {}", FIRST_RUN);
    Log("GOOGLE_PLAY {}", GOOGLE_PLAY);
}

void UserSettings::Load() {
    const std::vector<int> stars = LoadIntArray(STARS_NAME);
    const std::vector<float> times = LoadFloatArray(TIME_NAME);
    for (size_t i = 0; i < kSlots; ++i) {
        // Saved arrays may be shorter or longer than the slots. Missing entries count as locked,
        // and a 7 becomes 3.
        levelStars[i] = i < stars.size() ? std::clamp(stars[i], kLocked, 3) : kLocked;
        // A NaN has to go, because no later time would compare as less than it and the record
        // could never be beaten.
        levelTime[i] = i < times.size() && std::isfinite(times[i]) ? std::max(times[i], 0.0f) : 0;
    }
    // The first level stays open even if its entry was lost, or there would be no level to start
    // from.
    levelStars[0] = std::max(levelStars[0], 0);
}

void UserSettings::LoadGOOGLE_PLAY() { GOOGLE_PLAY = Store::GetBool(GOOGLE_PLAY_NAME); }

void UserSettings::Save() { SaveAll(Overwrite::Always); }

void UserSettings::Reset() {
    levelStars = NewGameStars();
    levelTime = {};
    // A second copy of the game, started at the same time, may have saved results since this one looked.
    SaveAll(Overwrite::UnlessSaved);
}

// Stars and times have separate keys, so `UnlessSaved` is decided for each alone. The last flag is
// written in both modes.
void UserSettings::SaveAll(Overwrite overwrite) {
    StoreIntArray(STARS_NAME, levelStars, overwrite);
    StoreFloatArray(TIME_NAME, levelTime, overwrite);
    Store::SetBool(GOOGLE_PLAY_NAME, GOOGLE_PLAY);
}

int UserSettings::GetCamType() { return StoredChoice(CAM_NAME, 1, kLastCamera, kLastCamera); }

void UserSettings::SetCamType(int camType) { Store::SetInt(CAM_NAME, camType); }

int StoredCarId() { return StoredChoice(kCarKey, 0, kSelectableCars - 1, 0); }

int SavedCarId() { return Store::GetInt(kCarKey, 0); }

void StoreCarId(int id) { Store::SetInt(kCarKey, id); }

}  // namespace kerb
