#include "levelgame/gauges/label.h"
#include "levelgame/state/core_settings.h"
#include "levelgame/state/game_core.h"
#include "levelgame/state/stored_arrays.h"
#include "levelgame/state/user_settings.h"
#include "platform/store/store.h"
#include "support/play.h"

namespace kerb {
namespace {

std::vector<int> FirstStars() {
    return {UserSettings::levelStars.begin(), UserSettings::levelStars.begin() + 3};
}

TEST(LevelProgress, ArraysKeepTheirStoredForm) {
    StoreIntArray("ints", std::vector{0, -1});
    StoreFloatArray("floats", std::vector{1.5f});
    StoreFloatArray("floats", {});
    EXPECT_EQ(Store::GetText("ints"), "AQAAAAD/////");
    EXPECT_EQ(Store::GetText("floats"), "AAAAwD8=");
    EXPECT_EQ(LoadIntArray("ints"), (std::vector{0, -1}));
    EXPECT_EQ(LoadFloatArray("floats"), std::vector{1.5f});
}

TEST(LevelProgress, KeepsTheBestOfEachResultAndAStarOpensTheNextLevel) {
    UserSettings::CheckFirstRun();
    UserSettings::SaveLevelResult(0, 300);
    EXPECT_EQ(FirstStars(), (std::vector{0, -1, -1}));

    UserSettings::SaveLevelResult(2, 150);
    UserSettings::SaveLevelResult(1, 140);
    UserSettings::SaveLevelResult(1, 160);
    CoreSettings::SetActiveLevel(15);
    UserSettings::SaveLevelResult(3, 50);

    UserSettings::levelStars = {};
    UserSettings::levelTime = {};
    UserSettings::CheckFirstRun();
    EXPECT_EQ(FirstStars(), (std::vector{2, 0, -1}));
    EXPECT_EQ(UserSettings::GetLevelTime(0), 140);
    EXPECT_EQ(UserSettings::GetLevelStar(16), UserSettings::kLocked);
    EXPECT_EQ(GameCore::NextLevel(), 0);
}

TEST(LevelProgress, KeepsWhatIsReadableOfADamagedStore) {
    const std::pair<const char*, std::vector<int>> kCases[] = {
        {"", {0, -1, -1}},
        {"not base 64!", {0, -1, -1}},
        {"AQMAAAAA", {0, -1, -1}},     // cut within an element
        {"AAAAwD8=", {0, -1, -1}},     // floats
        {"Af////8=", {0, -1, -1}},     // the first level locked
        {"AQMAAAAAAAAA", {3, 0, -1}},  // short
    };
    StoreFloatArray(UserSettings::TIME_NAME, std::vector{42.5f, std::nanf("")});
    for (const auto& [stored, stars] : kCases) {
        Store::SetText(UserSettings::STARS_NAME, stored);
        UserSettings::Load();
        EXPECT_EQ(FirstStars(), stars) << stored;
    }
    EXPECT_EQ(UserSettings::GetLevelTime(0), 42.5f);
    EXPECT_EQ(UserSettings::GetLevelTime(1), 0);

    Store::SetInt("CAM", 7);
    Store::SetInt("Car id", 5);
    EXPECT_EQ(UserSettings::GetCamType(), 3);
    EXPECT_EQ(StoredCarId(), 0);
}

TEST(LevelProgress, StarsFollowTheDefaultRuleUntilTheGameBringsItsOwnTimes) {
    const auto limits = [] {
        return std::vector{GameCore::GetLevelStarTime(3), GameCore::GetLevelStarTime(2),
                           GameCore::GetLevelStarTime(1)};
    };
    EXPECT_EQ(limits(), (std::vector{123, 163, 209}));
    for (const auto& [time, stars] : {std::pair{122.9f, 3}, {123.0f, 2}, {208.99f, 1}, {209.0f, 0}})
        EXPECT_EQ(GameCore::GetUserStars(time), stars) << time;

    const Ref<GameSettingsCore> settings = NewObject("Core")->Add<GameSettingsCore>();
    settings->starTime.assign(40, 40);
    settings->levelCount = 40;
    PlayFrames();
    EXPECT_EQ(limits(), (std::vector{80, 120, 200}));
    EXPECT_EQ(GameSettings::LEVELS_COUNT, 24);
}

TEST(LevelProgress, TimesReadAsOnAStopwatch) {
    EXPECT_EQ(HUD_Label::TimeText(59.5f, false, true), "00:59.50");
    EXPECT_EQ(HUD_Label::TimeText(0.125f, false, true), "00:00.12");
    EXPECT_EQ(HUD_Label::TimeText(9.999f, false, true), "00:09.99");
    EXPECT_EQ(HUD_Label::TimeText(3725.25f, true, false), "01:02:05");
    EXPECT_EQ(HUD_Label::TimeText(3700, false, false), "01:40");
}

}  // namespace
}  // namespace kerb
