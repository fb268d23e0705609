// What a play-games service would need. The game is not connected to one.
#pragma once

#include <array>
#include <string_view>

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace kerb {

/// The pictures and flags of the service's screen. It draws nothing.
class HUD_GooglePlayGames : public Component {
public:
    // Static, so the value is shared by all instances and outlives the component that the start
    // screen adds.
    static inline bool visible = true;
    // Raised by HUD_StartScreen::OnStart when UserSettings::GOOGLE_PLAY is false after loading,
    // and by that path at most once in a run unless its firstDisplay is set again.
    static inline bool alertVisible = false;

    float TOP_MARGIN = 20;
    TexturePtr gamesAchievementsTexture, gamesLeaderboardsTexture, gamesServicesTexture, overlayTexture,
        loginTexture;
    Rect gamesAchievementsRect, gamesLeaderboardsRect, gamesServicesRect, gamesSignOutRect, loginTextureRect;
    int depth = -1;
    bool achievements = false;
    bool services = false;
    bool button = false;

    // The argument is ignored, so the 1 that the start screen passes has no effect.
    void SetType(int /*startScreen*/) {}
};

/// The identifiers of the leaderboards and achievements, until a service issues its own.
struct GooglePlaySettings {
    using Id = std::string_view;

    // The names count from 1 but LeaderboardName is indexed from 0: LEVEL_1 is entry 0 and
    // LEVEL_16 is entry 15.
    static constexpr Id LEVEL_1 = "KerbsideTimeList01";
    static constexpr Id LEVEL_2 = "KerbsideTimeList02";
    static constexpr Id LEVEL_3 = "KerbsideTimeList03";
    static constexpr Id LEVEL_4 = "KerbsideTimeList04";
    static constexpr Id LEVEL_5 = "KerbsideTimeList05";
    static constexpr Id LEVEL_6 = "KerbsideTimeList06";
    static constexpr Id LEVEL_7 = "KerbsideTimeList07";
    static constexpr Id LEVEL_8 = "KerbsideTimeList08";
    static constexpr Id LEVEL_9 = "KerbsideTimeList09";
    static constexpr Id LEVEL_10 = "KerbsideTimeList10";
    static constexpr Id LEVEL_11 = "KerbsideTimeList11";
    static constexpr Id LEVEL_12 = "KerbsideTimeList12";
    static constexpr Id LEVEL_13 = "KerbsideTimeList13";
    static constexpr Id LEVEL_14 = "KerbsideTimeList14";
    static constexpr Id LEVEL_15 = "KerbsideTimeList15";
    // A further constant has to be added to LeaderboardName by hand, at the position of its level.
    // The 16 listed leave entries 16 to 35 as empty views.
    static constexpr Id LEVEL_16 = "KerbsideTimeList16";
    /// One for each level that the progress can hold.
    static inline std::array<Id, 36> LeaderboardName{
        LEVEL_1, LEVEL_2,  LEVEL_3,  LEVEL_4,  LEVEL_5,  LEVEL_6,  LEVEL_7,  LEVEL_8,
        LEVEL_9, LEVEL_10, LEVEL_11, LEVEL_12, LEVEL_13, LEVEL_14, LEVEL_15, LEVEL_16};

    // Unlike the leaderboard constants, these can be assigned while the program runs. A
    // string_view does not own its characters, so a string assigned here must outlive its use.
    static inline Id ACH_5_DAYTIME_LEVELS_COMPLETED = "KerbsideAchieved01";
    static inline Id ACH_10_DAYTIME_LEVELS_COMPLETED = "KerbsideAchieved02";
    static inline Id ACH_15_DAYTIME_LEVELS_COMPLETED = "KerbsideAchieved03";
    static inline Id ACH_ALL_DAYTIME_LEVELS_COMPLETED = "KerbsideAchieved04";
    // Without an initialiser the view is empty and its data() is null, so test empty() before
    // handing the pointer to anything that expects a C string.
    static inline Id ACH_5_NIGHTTIME_LEVELS_COMPLETED;
    static inline Id ACH_10_NIGHTTIME_LEVELS_COMPLETED;
    static inline Id ACH_20_NIGHTTIME_LEVELS_COMPLETED;
    static inline Id ACH_ALL_NIGHTTIME_LEVELS_COMPLETED;
    static inline Id ACH_PERFECT_DAYTIME_DRIVER;
    static inline Id ACH_PERFECT_NIGHTTIME_DRIVER;
    static inline Id ACH_PERFECT_DRIVER;
    static inline Id ACH_ROOKIE_FARMER;
    static inline Id ACH_AVERAGE_FARMER;
    // The digits follow the place in this list: this is the fourteenth achievement, as the first
    // four carry 01 to 04.
    static inline Id ACH_PROFESSIONAL_FARMER = "KerbsideAchieved14";
    static inline Id ACH_BRONZE_BEST_TIME_BEATER;
    static inline Id ACH_SILVER_BEST_TIME_BEATER;
    static inline Id ACH_GOLD_BEST_TIME_BEATER;
    static inline Id ACH_BRONZE_STAR_COLLECTOR;
    static inline Id ACH_SILVER_STAR_COLLECTOR;
    static inline Id ACH_GOLD_STAR_COLLECTOR;
    static inline Id ACH_BRONZE_PERSISTENT_DRIVER;
    static inline Id ACH_SILVER_PERSISTENT_DRIVER;
    static inline Id ACH_GOLD_PERSISTENT_DRIVER;
    static inline Id ACH_BRONZE_TRACTOR_ACE;
    static inline Id ACH_SILVER_TRACTOR_ACE;
    static inline Id ACH_GOLD_TRACTOR_ACE;
    static inline Id ACH_25_TRACTORS_CRASHED;
    static inline Id ACH_50_TRACTORS_CRASHED;
    static inline Id ACH_100_TRACTORS_CRASHED;
    static inline Id ACH_250_TRACTORS_CRASHED;
    static inline Id ACH_500_TRACTORS_CRASHED;
};

}  // namespace kerb
