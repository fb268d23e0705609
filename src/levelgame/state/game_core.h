// The two components of the level game's core object, which outlasts every scene.
#pragma once

#include <vector>

#include "levelgame/state/game_settings.h"

namespace kerb {

/// Moves the player from level to level, and knows what a time is worth.
class GameCore : public GameSettings {
public:
    static constexpr int kStartScene = 0;
    static constexpr int kSteeringMenuScene = 1;
    static constexpr int kLevelMenuScene = 2;
    static constexpr int kCarMenuScene = 3;  ///< only with `MORE_CAR`; the level scene comes last

    static inline bool firstDisplay = true;  ///< until the first core object has started

    static void LoadLevel(int id);
    static void LoadNextLevel();
    /// The level after the active one; after the last comes the first.
    static int NextLevel();

    /// The seconds under which the active level earns so many stars.
    static int GetLevelStarTime(int star);
    static int GetUserStars(float time);
    /// Whether `time` would be a record for the active level.
    static bool CheckUserBestTime(float time);

private:
    void OnStart() override;
};

/// Hands the level count and the star times to GameSettings, and reports how the player left the game.
class GameSettingsCore : public Component {
public:
    static inline Ref<GameSettingsCore> INSTANCE;
    static inline bool endIsActive = false;
    static inline bool pauseIsActive = false;

    int gameId = 0;
    bool customStarTime = true;
    int levelCount = 16;
    /// Seconds for each level. Three stars allow twice as long, two stars three times, one star five times.
    std::vector<int> starTime;
    int levelPlayed = 0;

    /// Counts a level as started, restarted or skipped to.
    static void LevelStart();
    void OnApplicationQuit() override;

private:
    void OnStart() override;
    void OnFrame() override;
    void FillStarTables() const;
};

}  // namespace kerb
