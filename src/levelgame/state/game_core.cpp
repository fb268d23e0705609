/*
 * Picks and loads levels, turns a time into stars, and reports to analytics how a session ends.
 * The settings component copies its level count and star times into static settings once, at its
 * first start, and the level logic reads only those statics. Star limits and records are looked up
 * for the active level, so that level must be set before a time is judged.
 */
#include "levelgame/state/game_core.h"

#include "levelgame/state/core_settings.h"
#include "levelgame/state/user_settings.h"
#include "platform/core.h"
#include "platform/input/input.h"
#include "platform/net/analytics.h"
#include "platform/scene/scenes.h"
#include "services/level_ads.h"

namespace kerb {
namespace {

// The three-star table is the shortest of the three, with 24 entries, so its size is the bound for
// an index into any of them.
constexpr int kMostLevels = std::tuple_size_v<decltype(GameSettings::threeStar)>;

int CustomStarTime(int level, int star) {
    switch (star) {
        case 1: return GameSettings::oneStar[level];
        case 2: return GameSettings::twoStar[level];
        case 3: return GameSettings::threeStar[level];
        default: return 0;
    }
}

// Works from the three-star table alone. For an entry of 46 the base is 115 seconds, which gives
// 123 for three stars, 163 for two (155.25 cut to 155, plus 8) and 209 for one.
int DefaultStarTime(int level, int star) {
    constexpr int kGrace = 8;
    const float base = static_cast<float>(GameSettings::threeStar[level]) * 2.5f;
    const float allowance = star == 1 ? 1.75f : star == 2 ? 1.35f : 1;
    return static_cast<int>(base * allowance) + kGrace;
}

}  // namespace

void GameCore::LoadLevel(int id) {
    // Both ids are set before the load, so the new scene finds its level already chosen.
    CoreSettings::ACTIVE_LEVEL = SELECTED_LEVEL_ID = id;
    const int levelScene = MORE_CAR ? kCarMenuScene + 1 : kLevelMenuScene + 1;
    Scenes::Load(levelScene + std::min(id, 0));
}

void GameCore::LoadNextLevel() {
    Log("CoreSettings.GetActiveLevel() {}", CoreSettings::GetActiveLevel());
    LoadLevel(NextLevel());
}

int GameCore::NextLevel() {
    // With 16 levels, 14 leads to 15, and 15 wraps to 0.
    const int next = CoreSettings::GetActiveLevel() + 1;
    return next < LEVELS_COUNT ? next : 0;
}

int GameCore::GetLevelStarTime(int star) {
    // A level beyond the tables takes the limits of the last entry, 23.
    const int level = std::min(CoreSettings::GetActiveLevel(), kMostLevels - 1);
    return customStarTime ? CustomStarTime(level, star) : DefaultStarTime(level, star);
}

// Tries three stars first and drops one for each limit reached. With limits of 40, 60 and 100
// seconds, 59 earns two stars, exactly 60 earns one, and 100 earns none.
int GameCore::GetUserStars(float time) {
    int stars = 3;
    while (stars > 0 && time >= static_cast<float>(GetLevelStarTime(stars))) --stars;
    return stars;
}

bool GameCore::CheckUserBestTime(float time) {
    const float best = UserSettings::GetLevelTime(CoreSettings::GetActiveLevel());
    // A stored time of 0 stands for no time yet, so a first finish is a record. Nothing is saved
    // here.
    const bool isRecord = best == 0 || time < best;
    Log("CheckUserBestTime {} levelTime{}test: {}", time, best, isRecord);
    return isRecord;
}

void GameCore::OnStart() {
    Scenes::KeepAcrossLoads(object);
    // The exchange clears the flag as it reads it, so the steps below run for the first core
    // object only.
    if (!std::exchange(firstDisplay, false)) return;
    if (!Advertisement::INSTANCE) object->Add<Advertisement>();
    UserSettings::CheckFirstRun();
}

void GameSettingsCore::LevelStart() {
    if (INSTANCE) ++INSTANCE->levelPlayed;
    // The flags are static, so they are cleared even without an instance to count the play.
    endIsActive = pauseIsActive = false;
}

void GameSettingsCore::OnApplicationQuit() {
    const std::string scene = Scenes::ActiveName();
    const float seconds = Time::RealNow();
    Log("Application ending on end screen{}", endIsActive);
    Log("Application ending on pause screen{}", pauseIsActive);
    Log("Application ending scene is {}", scene);
    Log("Application ending after {} seconds", seconds);
    Log("Application ending after level {} plays", levelPlayed);

    Analytics::SendDesignEvent("Application ending after seconds", seconds);
    Analytics::SendDesignEvent("Application ending after level plays", static_cast<float>(levelPlayed));
    Analytics::SendDesignEvent("Application ending scene " + scene);
    if (endIsActive) Analytics::SendDesignEvent("Application ending on end scene");
    if (pauseIsActive) Analytics::SendDesignEvent("Application ending on pause scene");

    // If both flags are set, the pause screen is the one reported.
    const std::string screen = pauseIsActive ? "Pause" : endIsActive ? "End" : "Normal";
    Analytics::Send("Exit",
                    {{"Scene", scene}, {"Screen", screen}, {"Time", seconds}, {"Levels", levelPlayed}});
}

void GameSettingsCore::OnStart() {
    // The first instance keeps its settings; a later one changes nothing.
    if (INSTANCE) return;
    INSTANCE = this;
    Log("GameSettingsCore Start");
    Scenes::KeepAcrossLoads(object);
    Analytics::SendDesignEvent("Start Game");

    GameSettings::customStarTime = customStarTime;
    // At least 1, so there is a level to wrap to, and at most 24, so each level has a three-star
    // entry.
    GameSettings::LEVELS_COUNT = std::clamp(levelCount, 1, kMostLevels);
    GameSettings::GAME_BANNER_ID = gameId;
    if (customStarTime) FillStarTables();
}

void GameSettingsCore::OnFrame() {
    if (Input::KeyPressed("Escape")) OnApplicationQuit();
}

// An entry of 20 gives limits of 100, 60 and 40 seconds. Levels beyond the end of starTime keep
// their built-in limits, and entries beyond the tables are ignored.
void GameSettingsCore::FillStarTables() const {
    for (size_t i = 0; i < std::min<size_t>(starTime.size(), kMostLevels); ++i) {
        GameSettings::oneStar[i] = 5 * starTime[i];
        GameSettings::twoStar[i] = 3 * starTime[i];
        GameSettings::threeStar[i] = 2 * starTime[i];
    }
}

}  // namespace kerb
