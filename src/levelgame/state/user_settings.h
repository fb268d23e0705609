#pragma once

#include <array>

#include "levelgame/state/stored_arrays.h"

namespace kerb {

/// The player's progress through the levels. It is saved after every result.
class UserSettings {
public:
    static constexpr int kSlots = 36;
    static constexpr int kLocked = -1;
    static constexpr const char* STARS_NAME = "s4op";
    static constexpr const char* TIME_NAME = "gtieD";
    static constexpr const char* GOOGLE_PLAY_NAME = "GOOGLE_PLAY";
    static constexpr const char* CAM_NAME = "CAM";
    static constexpr const char* VERSION_NAME = "V_nr";

    static std::array<int, kSlots> levelStars;            ///< 0 to 3, or kLocked
    static inline std::array<float, kSlots> levelTime{};  ///< best times in seconds; 0 is none
    static inline bool FIRST_RUN = true;
    static inline bool NEW_VERSION = false;
    static inline int version = 1;
    static inline bool GOOGLE_PLAY = false;

    /// A level that does not exist is locked, and has no time.
    static int GetLevelStar(int id);
    static float GetLevelTime(int id);
    static int GetAlllStar();
    /// Keeps what is better than the active level's record. A star opens the next level.
    static void SaveLevelResult(int stars, float time);

    /// Sets the store up, or loads it.
    static void CheckFirstRun();
    /// What is missing or unreadable is as in a new game.
    static void Load();
    static void LoadGOOGLE_PLAY();
    static void Save();
    static void Reset();

    /// 1 to 3.
    static int GetCamType();
    static void SetCamType(int camType);

private:
    static void SaveAll(Overwrite overwrite);
};

/// The car menu's choice, 0 to kSelectableCars - 1.
inline constexpr int kSelectableCars = 3;
int StoredCarId();
/// The choice as it was saved, which may name no car at all.
int SavedCarId();
void StoreCarId(int id);

}  // namespace kerb
