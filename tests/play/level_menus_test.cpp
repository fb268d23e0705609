// The level game's way from the title into a level, and out again by each of its screens.
#include <fstream>

#include "levelgame/controls/steer_wheel.h"
#include "levelgame/menus/car_menu.h"
#include "levelgame/results/result_screens.h"
#include "levelgame/state/level_core.h"
#include "levelgame/state/user_settings.h"
#include "platform/net/analytics.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "services/level_ads.h"
#include "support/level_run.h"
#include "support/loopback_server.h"

namespace kerb {
namespace {

// The same folder serves as data folder and as home of the configuration, so a later Player built
// from these options finds what an earlier one stored there.
Options LevelGame(const std::string& configuration = "{}") {
    const std::filesystem::path file = ScratchFolder() / "config.json";
    // The unnamed stream is closed at the end of this statement, so the file is complete before a
    // Player can read it.
    std::ofstream(file) << configuration;
    return {.edition = "levels", .dataDir = ScratchFolder(), .configFile = file};
}

// Waits for each button before tapping it and then lets 0.3 s pass, the last button included. A
// check right after the call therefore sees the game 0.3 s after the last tap.
void TapThrough(Player& player, std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) {
        player.TapWhenReady(button);
        player.Run(0.3f);
    }
}

// Exactly one: an event reported twice fails the test just like one that is missing.
bool WasReported(const char* event) { return std::ranges::count(Analytics::TakeNames(), event) == 1; }

TEST(LevelMenus, AWonLevelShowsItsStarsAndOpensTheNextForGood) {
    // This player is gone when the lambda ends, so what the second one sees further down must come
    // from stored data.
    InAnEarlierLaunch([] {
        Player player(LevelGame());
        TapThrough(player, {"Play", "Arrows"});
        EXPECT_FALSE(player.CanTap("Level 2"));
        TapThrough(player, {"Level 1"});
        // A failed ASSERT leaves only the lambda; the rest of the test still runs.
        ASSERT_TRUE(WinLevel(player));

        player.Run(3);
        const Ref<HUD_EndLevel> result = LevelCore::INSTANCE->hudEndLevel;
        EXPECT_TRUE(result->star1 && result->badgeVisible);
        EXPECT_EQ(result->displayTime, LevelClock::GetTime());
        TapThrough(player, {"Next"});
        // Ids and star indices count from nought, the buttons from one: id 1 is Level 2, and
        // GetLevelStar(0) below belongs to Level 1.
        EXPECT_EQ(ReadState().level->id, 1);
        EXPECT_TRUE(WasReported("Start Level 1"));
    });

    Player player(LevelGame());
    TapThrough(player, {"Play", "Wheel"});
    EXPECT_TRUE(player.CanTap("Level 2"));
    EXPECT_FALSE(player.CanTap("Level 3"));
    EXPECT_GT(UserSettings::GetLevelStar(0), 0);
    EXPECT_GT(UserSettings::GetLevelTime(0), 5);
}

TEST(LevelMenus, EachWayOfSteeringTurnsTheCar) {
    // Screen y grows downwards, so the finger grips the rim at the top and is dragged to the lower
    // right, 135 degrees clockwise.
    const auto turnTheWheel = [] {
        const Rect wheel = HUD_SteerWheel::INSTANCE->wheelPosition;
        InputFeed::TouchDown(1, wheel.Center() + Vec2{0, -80});
        // Keeps the grip and the drag in separate frames, so that there is a first angle to turn
        // from.
        PlayFrames();
        InputFeed::TouchMove(1, wheel.Center() + Vec2{60, 60});
    };
    const auto holdTheRightArrow = [] {
        InputFeed::TouchDown(1, HUD_SteerWheel::INSTANCE->ArrowArea().Center() + Vec2{80, 0});
    };
    const auto leanRight = [] { InputFeed::SetTilt({0.6f, 0, 0}); };
    const std::pair<const char*, std::function<void()>> kWays[] = {
        {"Wheel", turnTheWheel}, {"Arrows", holdTheRightArrow}, {"Tilt", leanRight}};

    Player player(LevelGame());
    // Without a reading the last of the three choices would not be offered.
    InputFeed::SetTilt(kZero);  // a device with a tilt sensor, lying flat
    TapThrough(player, {"Play"});
    for (const auto& [choice, steerRight] : kWays) {
        TapThrough(player, {choice, "Level 1"});
        const float startYaw = ReadState().car->yaw;
        steerRight();
        // The finger or the tilt stays as it is during the hold, since a standing car would not
        // turn.
        player.Hold("Up", 1.5f);
        EXPECT_GT(DeltaAngle(startYaw, ReadState().car->yaw), 3) << choice;
        InputFeed::ReleaseAll();
        // Ends on the choice of steering, where the next pass begins.
        TapThrough(player, {"Pause", "Levels", "Back"});
    }
}

TEST(LevelMenus, TiltIsOfferedOnlyWhereTheDeviceHasATiltSensor) {
    Player player(LevelGame());
    TapThrough(player, {"Play"});
    const float middle = Screen::Size().x / 2;
    const Vec2 wheel = player.WhereIs("Wheel");
    const Vec2 arrows = player.WhereIs("Arrows");
    EXPECT_FALSE(player.CanTap("Tilt"));
    EXPECT_NEAR((wheel.x + arrows.x) / 2, middle, 1);
    EXPECT_EQ(wheel.y, arrows.y);

    InputFeed::SetTilt(kZero);
    player.Run(0.1f);
    ASSERT_TRUE(player.CanTap("Tilt"));
    // Taken from the places noted before the sensor appeared. Two buttons stand half a pitch to
    // either side of the middle; with three, Arrows moves to the middle and the others stand a
    // whole pitch away, so the spacing stays the same.
    const float pitch = arrows.x - wheel.x;
    EXPECT_NEAR(player.WhereIs("Arrows").x, middle, 1);
    EXPECT_NEAR(player.WhereIs("Arrows").x - player.WhereIs("Wheel").x, pitch, 1);
    EXPECT_NEAR(player.WhereIs("Tilt").x - player.WhereIs("Arrows").x, pitch, 1);
    EXPECT_EQ(player.WhereIs("Tilt").y, wheel.y);
}

TEST(LevelMenus, ThePauseScreenResumesRestartsSkipsAndLeaves) {
    Player player(LevelGame());
    TapThrough(player, {"Play", "Arrows", "Level 1"});
    // The clock starts with the pedal; without this drive it would stand at nought and the
    // comparisons below would prove little.
    player.Hold("Up", 1);
    TapThrough(player, {"Pause"});
    const float pausedAt = LevelClock::GetTime();
    // The key is held for a whole second, yet the event may be reported only once.
    player.Hold("Escape", 1);
    EXPECT_EQ(LevelClock::GetTime(), pausedAt);
    EXPECT_TRUE(WasReported("Application ending on pause scene"));
    TapThrough(player, {"Resume"});
    EXPECT_GT(LevelClock::GetTime(), pausedAt);

    TapThrough(player, {"Pause", "Restart"});
    // No pedal has been pressed since the restart, so the clock has not moved in the 0.3 s after
    // the tap.
    EXPECT_EQ(LevelClock::GetTime(), 0);
    TapThrough(player, {"Pause", "Skip"});
    EXPECT_EQ(ReadState().level->id, 1);
    // Skipping credits the level left behind with three stars.
    EXPECT_EQ(UserSettings::GetLevelStar(0), 3);

    TapThrough(player, {"Pause", "Levels", "Back", "Back"});
    EXPECT_TRUE(player.CanTap("Play"));
    // The title has now been entered twice, and the second visit must not add another
    // Advertisement.
    EXPECT_EQ(FindAll<Advertisement>().size(), 1U);
}

TEST(LevelMenus, ACrashOffersAnotherTryOrTheNextLevel) {
    Player player(LevelGame());
    TapThrough(player, {"Play", "Arrows", "Level 1"});
    // Both keys stay down to the end of the test. The first crash brings up Restart, and the
    // restarted car then drives itself into the second crash, which offers Skip.
    player.SetKey("Up", true);
    player.SetKey("Right", true);
    TapThrough(player, {"Restart"});
    EXPECT_FALSE(ReadState().level->hasFailed);
    EXPECT_EQ(UserSettings::GetLevelStar(1), UserSettings::kLocked);

    TapThrough(player, {"Skip"});
    EXPECT_EQ(ReadState().level->id, 1);
    EXPECT_EQ(UserSettings::GetLevelStar(0), 3);
}

TEST(LevelMenus, ASecondPageStaysInPlaceWhenItIsLeftOnTheMove) {
    Player player(LevelGame(R"({"levels": {"count": 20}})"));
    TapThrough(player, {"Play", "Arrows"});
    // Index 18 is Level 19, the first on the second page; nought stars opens it without its being
    // played.
    UserSettings::levelStars[18] = 0;
    const Vec2 firstCell = player.WhereIs("Level 1");
    EXPECT_FALSE(player.CanTap("Previous"));
    // Tap, unlike TapThrough, adds no 0.3 s, so Back comes while the pages are still moving.
    player.Tap("Next");
    player.Tap("Back");

    TapThrough(player, {"Arrows"});
    EXPECT_FALSE(player.CanTap("Next"));
    EXPECT_LT(Distance(player.WhereIs("Level 19"), firstCell), 1);
    TapThrough(player, {"Level 19"});
    EXPECT_EQ(ReadState().level->id, 18);
}

TEST(LevelMenus, TheCarMenuRemembersItsCarAndStartsTheChosenLevel) {
    Player player(LevelGame(R"({"levels": {"more_cars": true}})"));
    TapThrough(player, {"Play", "Arrows"});
    UserSettings::levelStars[1] = 0;
    TapThrough(player, {"Level 2"});
    player.Tap("Next");
    player.Tap("Next");
    // The car is stored while it is being looked through, before Select is tapped.
    EXPECT_EQ(StoredCarId(), 1);
    TapThrough(player, {"Select"});
    EXPECT_EQ(ReadState().level->id, 1);

    TapThrough(player, {"Pause", "Levels", "Level 1"});
    // Opened for another level, the menu must show the stored car in the middle without a tap on
    // Next.
    EXPECT_TRUE(IsNear(HUD_CarMenu::INSTANCE->car2->Position(), kZero));
    // Wheel is tapped straight after Back, so the car menu has to lead back to the choice of
    // steering.
    TapThrough(player, {"Back", "Wheel", "Back"});
    EXPECT_TRUE(player.CanTap("Arrows"));
}

TEST(LevelMenus, TakesUpAServersBannersAndFlags) {
    LoopbackServer server;
    // The answers are set before the Player exists, as its requests begin with the launch. The two
    // flags are parted by the asterisk.
    server.Answer("/settings_.php", "false*false");
    for (const char* banner :
         {"/_selfb/banner_.php", "/_selfb/smart/banner.php", "/_selfb/smart/bottom_banner.php"})
        server.Answer(banner, "com.tarnwick.bus.simulator*bus");
    server.Answer("/_selfb/images/bus.jpg", PngFile(300, 200));
    server.Answer("/_selfb/smart/images/bus.png", PngFile(200, 200));
    server.Answer("/_selfb/smart/images/banner/bus.png", PngFile(364, 60));

    // The doubled braces are fmt's escape for single ones; only the inner pair takes the address.
    Player player(LevelGame(fmt::format(R"({{"promotion_url": "{}"}})", server.Address())));
    PlayUntilRequestsEnd();
    EXPECT_FALSE(Server::ShowFirstLevelAds() || Server::ShowStartapp());
    TapThrough(player, {"Close"});
    EXPECT_TRUE(player.CanTap("Bottom banner"));

    TapThrough(player, {"Play", "Arrows", "Level 1"});
    PlayUntilRequestsEnd();
    TapThrough(player, {"Pause"});
    // The banners and Restart must be tappable together, so neither banner may take the place of
    // the pause screen's own buttons.
    EXPECT_TRUE(player.CanTap("Side banner") && player.CanTap("Bottom banner") && player.CanTap("Restart"));
}

}  // namespace
}  // namespace kerb
