/*
 * Checks what the game counts about its own use and what it posts: launches, the device, the
 * dressed driver, choices of cars and samples of the road. A test seeds the store and the server's
 * replies, calls `Launch` where the services are needed, and compares logged events, stored values
 * and the form fields the server received. Seeding comes first because the counts are read and
 * posted during the launch. Most of the JSON is compared as whole text, so the order of its
 * members matters too.
 */
#include <fstream>
#include <regex>

#include "content/scenes/career/career_scene.h"
#include "opening/avatar_choices.h"
#include "platform/device/application.h"
#include "platform/device/device.h"
#include "platform/net/analytics.h"
#include "platform/scene/scenes.h"
#include "platform/store/store.h"
#include "services/statistics/avatar_statistics.h"
#include "services/statistics/car_select_analytics.h"
#include "services/statistics/road_sampler.h"
#include "services/stats.h"
#include "support/loopback_server.h"
#include "support/play.h"

namespace kerb {
namespace {

using Names = std::vector<std::string>;

// The launch is counted by calling `GetData` by hand before the services are built; then frames
// pass until their posts have been answered.
void Launch() {
    NewObject("Boot")->Add<Ridu2017Stats>()->GetData();
    Scenes::BuildWhole(AddServices);
    PlayUntilRequestsEnd();
}

std::string MemberNames(const std::string& json) {
    // A name counts only after '{' or ',' and before ':', which leaves text values out. The raw
    // string needs its own delimiter because the pattern contains `)"`, which would end a plain
    // one.
    const std::regex member(R"re([{,]"(\w+)":)re");
    std::string names;
    for (std::sregex_iterator found(json.begin(), json.end(), member), end; found != end; ++found) {
        names += (names.empty() ? "" : " ") + found->str(1);
    }
    return names;
}

TEST(LaunchCount, TellsTheFirstLaunchAndAnUpdateFromAnyOther) {
    // A stored count of 0 means a first launch even if a version is stored, and the event names
    // that version, or the current one if there is none. From 1 upwards only a differing version
    // adds events, naming the old version.
    const struct {
        int storedCount;
        const char* storedVersion;
        Names events;
    } cases[] = {
        {0, nullptr, {"GameStats_FirstRun", "GameStats_FirstRun: 1.3", "GameStats_App Start"}},
        {0, "1.2", {"GameStats_FirstRun", "GameStats_FirstRun: 1.2", "GameStats_App Start"}},
        {1, "1.3", {"GameStats_App Start"}},
        {4, "1.2", {"GameStats_AppIsUpdated", "GameStats_AppIsUpdated: 1.2", "GameStats_App Start"}},
    };
    Application::version = "1.3";
    for (const auto& [storedCount, storedVersion, events] : cases) {
        Store::RemoveAll();
        // `runCount` is static and outlives each round's object, so clearing the store alone would
        // not start the round afresh.
        Ridu2017Stats::runCount = 0;
        Store::SetInt("RunCount", storedCount);
        if (storedVersion) Store::SetText("ApplicationVersion", storedVersion);

        NewObject("Boot")->Add<Ridu2017Stats>()->GetData();
        EXPECT_EQ(Analytics::TakeNames(), events);
        EXPECT_EQ(Store::GetInt("RunCount"), storedCount + 1);
        EXPECT_EQ(Store::GetText("ApplicationVersion"), "1.3");
    }
}

TEST(Statistics, TheFirstLaunchIsCountedOnceAndPostsTheLaunchAndTheDevice) {
    LoopbackServer server;
    server.StandInForTheMakers();
    server.Answer("/analytics/v2/srun.php", "ok");
    // Sizes are reported rounded down to a multiple of 512: 511 gives 0, and 3687 gives 7 x 512 =
    // 3584.
    Device::SetGraphics({.memorySize = 511, .maxTextureSize = 3687});
    const LogRecorder log;
    Launch();

    EXPECT_EQ(Store::GetInt("RunCount"), 1);
    EXPECT_EQ(log.Count("ProAnalytics SendEvent - Game:Run:FirstTime"), 1);
    EXPECT_EQ(log.Count("UploadRun Form upload complete! Success"), 1);
    const Names events = Analytics::TakeNames();
    EXPECT_EQ(std::ranges::count(events, "HWS Pro 2 - Memory - Size - Graphics: 0"), 1);
    EXPECT_EQ(std::ranges::count(events, "HWS Pro 2 - Memory - Size - MaxTexture: 3584"), 1);

    const std::string firstRun = Store::GetText("ProFirstRun");
    // The time of the first run differs with each test run, so its form is checked here and the
    // stored text is then expected unchanged in the post.
    EXPECT_TRUE(std::regex_match(firstRun, std::regex(R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d)"))) << firstRun;
    const auto run = server.RequestsTo("/analytics/v2/srun.php").at(0);
    EXPECT_EQ(run.fields.at("info"), R"({"runCount":1,"firstRun":")" + firstRun + "\"}");
    EXPECT_TRUE(run.body.ends_with("&app=com.tarnwick.taxi.two"));
    // The values depend on the machine, so only the names and their order are compared.
    EXPECT_EQ(
        MemberNames(server.RequestsTo("/analytics/v2/sdevice.php").at(0).fields.at("device")),
        "appName appVersion appIdentifier engineVersion system systemLanguage deviceModel processorType "
        "processorFrequency processorCount systemMemorySize graphicsName graphicsVersion graphicsMemorySize "
        "graphicsMaxTextureSize graphicsShaderLevel screenWidth screenHeight screenRefreshRate screenDpi "
        "batteryStatus");
}

TEST(Statistics, ALaterLaunchPostsNoDeviceAndAFailureIsOnlyLogged) {
    LoopbackServer server;
    server.StandInForTheMakers();
    server.Answer("/analytics/v2/srun.php", "broken", 500);
    // One earlier launch makes this the second. No time was stored for the first, which is why
    // "-1" is posted in its place.
    Store::SetInt("ProRunCount", 1);
    const LogRecorder log;
    Launch();
    // A minute of play leaves room for a second attempt; the single request shows that a failed
    // post is not repeated.
    Play(60);

    const auto runs = server.RequestsTo("/analytics/v2/srun.php");
    ASSERT_EQ(runs.size(), 1U);
    EXPECT_EQ(runs[0].fields.at("info"), R"({"runCount":2,"firstRun":"-1"})");
    EXPECT_TRUE(server.RequestsTo("/analytics/v2/sdevice.php").empty());
    EXPECT_EQ(log.Count("UploadRun Error"), 1);
    EXPECT_EQ(log.Count("Response: broken"), 1);
}

TEST(Statistics, TheDressedDriverIsPostedWithWhatWasUnlockedMeanwhile) {
    LoopbackServer server;
    server.StandInForTheMakers();
    // The spelling "Famale" belongs to the stored keys and to the posted gender, while the posted
    // element names say "Female". Each must be matched as it is.
    Store::SetBool("IsMale", false);
    Store::SetInt("SkinFamaleIdp", 2);
    // Choices are posted as the stored index plus one: 25 becomes 26, and places with nothing
    // stored become 1. The male top stored below does not count for a female driver, whose "top"
    // stays 1.
    Store::SetInt("HandItemsRFamaleIdp", 25);
    Store::SetInt("TopMaleIdp", 9);
    // A top unlocked before this session. It is not among the posted unlocks, where "topFemale" is
    // 0 and only the hat unlocked below counts.
    Store::SetBool("TopFamaleLock_3", false);
    const Ref<Object> avatar = NewObject("Avatar");
    const auto statistic = avatar->Add<PlayerCustomiseStatistic>();
    statistic->prefs = avatar->Add<PlayerCustomisePrefs>();
    statistic->settings = avatar->Add<PlayerCustomiseSettings>();
    Launch();

    // Has to come before `SendUnlockData`, which posts the counts gathered so far.
    statistic->prefs->ElementUnlock("Hat", 16);
    statistic->SendUnlockData();
    UploadAvatar(*statistic, *statistic->prefs);
    PlayUntilRequestsEnd();

    // Both posts open with these same members, and only what follows differs.
    const std::string about = R"({"appName":"Kerbside","appVersion":"1.0.0","appIdentifier":"3101",)"
                              R"("engineVersion":"1.0.0","runCount":1,"gender":"Famale","skin":"Africa",)";
    EXPECT_EQ(server.RequestsTo("/analytics/v2/splayer.php").at(0).fields.at("player"),
              about + R"("top":1,"bottom":1,"shoes":1,"hair":1,"beard":1,"hat":1,"glasses":1,"watch":1,)"
                      R"("hand_left":1,"hand_right":26,"headphones":1})");
    EXPECT_EQ(server.RequestsTo("/analytics/v2/selements.php").at(0).fields.at("elements"),
              about +
                  R"("topMale":0,"bottomMale":0,"shoesMale":0,"hairMale":0,"beardMale":0,"hatMale":0,)"
                  R"("glassesMale":0,"watchMale":0,"handLeftMale":0,"handRightMale":0,"headphonesMale":0,)"
                  R"("topFemale":0,"bottomFemale":0,"shoesFemale":0,"hairFemale":0,"hatFemale":1,)"
                  R"("glassesFemale":0,"watchFemale":0,"handLeftFemale":0,"handRightFemale":0,)"
                  R"("headphonesFemale":0})");
}

TEST(Statistics, EachChoiceOfACarPostsTheCountsOfThatMoment) {
    LoopbackServer server;
    server.StandInForTheMakers();
    const auto garage = NewObject("Garage")->Add<TaxiStartSceneCarSelectAnalytics>();
    // There are no cars before `InitData`, so this choice must pass without a post.
    garage->CarIsSelect(0);
    garage->InitData({"Cab", "Van"}, {0, 1});
    // The flag tells whether the car is unlocked: true counts in "carShow", false in
    // "carShowLock". Index 2 is past the last car and -1 before the first, so neither changes a
    // count or sends a post.
    garage->CarIsShow(0, true);
    garage->CarIsShow(1, false);
    garage->CarIsShow(2, true);
    garage->CarIsSelect(-1);
    garage->CarIsSelect(0);
    // Unlocked twice, the van still counts once. The first post shows [0,0] although it is only
    // waited for afterwards, so its counts were fixed at the moment of the choice.
    garage->CarIsUnlock(1);
    garage->CarIsUnlock(1);
    PlayUntilRequestsEnd();
    garage->CarIsSelect(1);
    // The garage goes while its second post is under way, and the post must arrive all the same.
    Destroy(garage->object);
    PlayFrames();
    PlayUntilRequestsEnd();

    const auto posts = server.RequestsTo("/analytics/v2/scar.php");
    ASSERT_EQ(posts.size(), 2U);
    const std::string counts =
        R"({"carCodeName":["Cab","Van"],"carShow":[1,0],"carShowLock":[0,1],"carIsLock":[0,1],)";
    EXPECT_EQ(posts[0].fields.at("stats"),
              counts + R"("carUnlock":[0,0],"carSelect":0,"carSelectName":"Cab"})");
    EXPECT_EQ(posts[1].fields.at("stats"),
              counts + R"("carUnlock":[0,1],"carSelect":1,"carSelectName":"Van"})");
    EXPECT_TRUE(posts[1].body.ends_with("&app=com.tarnwick.taxi.two&appVersion=1.0.0&appIdentifier=3101"));
}

TEST(RoadSampler, WritesFiveHundredSamplesOnceWhateverThePositions) {
    Application::dataFolder = ScratchFolder();
    const LogRecorder log;
    Launch();
    const Ref<Object> car = NewObject("Car", {-0.5f, 2.7f, 10});
    ProAnalyticsRoad::StartRecord(car);
    // The first sample still has the old position, so it was taken inside `StartRecord`. Positions
    // are rounded down, -0.5 to -1 and 2.7 to 2, and those too large for an int, on either side,
    // are written as -2147483648.
    car->SetPosition({3e9f, -1e15f, 1e15f});
    Play(20);
    ProAnalyticsRoad::StartRecord(car);
    Play(20);

    std::ifstream file(ScratchFolder() / "road.json");
    const std::string json(std::istreambuf_iterator<char>(file), {});
    EXPECT_TRUE(json.starts_with(
        R"({"pos":[{"x":-1,"y":2,"z":10},{"x":-2147483648,"y":-2147483648,"z":-2147483648})"))
        << json.substr(0, 100);
    // Each sample has one 'x', so this counts the samples. The second `StartRecord` adds none, and
    // the file is logged once.
    EXPECT_EQ(std::ranges::count(json, 'x'), 500);
    EXPECT_EQ(log.Count("road.json"), 1);
}

}  // namespace
}  // namespace kerb
