#pragma once

#include <array>
#include <string_view>

#include "platform/scene/component.h"

namespace kerb {

/// The level game's settings for the whole process.
class GameSettings : public Component {
public:
    static constexpr int kSteerByWheel = 0;
    static constexpr int kSteerByButtons = 1;
    static constexpr int kSteerByTilt = 2;

    static constexpr std::string_view kDrivingGame = "Kerbside Levels";
    static constexpr std::string_view kFarmingGame = "Kerbside Farm";
    static constexpr std::string_view kRescueGame = "Kerbside Rescue";
    static constexpr std::string_view gameName = kDrivingGame;

    static inline int STEERING_TYPE = kSteerByWheel;
    static inline bool MEDICAL_CAR = true;
    static inline bool LANDMINE_EXPLODE = false;
    static inline bool INJURED_GRUNTS = false;
    static inline int LEVELS_COUNT = 16;
    static inline bool TIME_TRIAL = false;  ///< the clock counts down, and checkpoints add to it
    static inline int SELECTED_LEVEL_ID = 0;
    static inline bool MORE_CAR = false;  ///< a car menu stands between the level menu and the level
    static inline int GAME_BANNER_ID = 0;

    /// Whether the three tables hold each level's limits in seconds. Otherwise all follow from `threeStar`.
    static inline bool customStarTime = false;
    static inline std::array<int, 36> oneStar{12, 20, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90,  //
                                              12, 20, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90,  //
                                              12, 20, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90};
    static inline std::array<int, 36> twoStar{10, 14, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90,  //
                                              12, 20, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90,  //
                                              12, 20, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90};
    static inline std::array<int, 24> threeStar{46,  53,  78,  73,  73,  78,  86,  97,  93,  89,  112, 109,
                                                113, 101, 111, 123, 100, 100, 100, 100, 100, 100, 100, 100};

    static bool isGame(std::string_view name) { return name == gameName; }
    static std::string_view getGameName() { return gameName; }
};

}  // namespace kerb
