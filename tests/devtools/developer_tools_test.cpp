/*
 * Plays the game in development mode and works its tools as a developer would, by tapping their
 * buttons and holding their keys, then checks the effect on the career, the scene, the screen
 * settings or the log. A production player is started once to show that none of this is offered
 * there. The last two tests use small tools directly, without a running game.
 */
#include "career/state/car_settings.h"
#include "career/state/data_store.h"
#include "devtools/benchmark.h"
#include "devtools/inspection.h"
#include "devtools/project_info.h"
#include "devtools/scene_helpers.h"
#include "opening/prototype/prototype_scene.h"
#include "platform/device/application.h"
#include "platform/physics/collider.h"
#include "platform/render/screen.h"
#include "platform/store/store.h"
#include "platform/ui/interface.h"
#include "shared/car_shop_prefab.h"
#include "support/shift.h"

namespace kerb {
namespace {

// Does not descend into an inactive object, so switching off a parent with ten active children
// lowers the count by eleven.
size_t CountActive(const std::vector<Ref<Object>>& objects) {
    size_t count = 0;
    for (const Ref<Object>& object : objects) {
        if (object->IsActive()) count += 1 + CountActive(object->Children());
    }
    return count;
}

class DeveloperTools : public testing::Test {
protected:
    // The members are built before this body runs, so the recorder already listens while the shift
    // starts.
    DeveloperTools() {
        SetLogEnabled(false);
        StartShift(player);
    }

    // Opens the tools, picks one and closes them again, so each call must begin with the list
    // closed.
    void Use(std::string_view tool) {
        player.Tap("Tools");
        player.Tap(tool);
        player.Tap("Tools");
    }

    Player player{{.isDevelopment = true}};
    LogRecorder log;
};

// Not part of the fixture, whose player is always a development one.
TEST(ProductionStart, HasNoToolsAndNoKeysForThem) {
    Player player;
    StartShift(player);
    for (const char* key : {"F7", "F11", "P", "Keypad 3"}) player.Hold(key, 0.1f);
    player.Run(2);
    EXPECT_FALSE(player.CanTap("Tools") || player.CanTap("Show Info") || player.CanTap("Pay") ||
                 player.Reads("FPS"));
    // The keys held above would have changed the wallet or erased the stored name had they worked.
    EXPECT_EQ(Ridu2017DataStore::WALLET, 1000);
    EXPECT_TRUE(Store::Has("Car_player_name"));
}

/// What follows `label` on the screen, or nothing when no text starts with it.
std::optional<std::string> ReadAfter(std::string_view label) {
    for (const std::string& text : Interface::Describe().texts) {
        // Matches only at the start of a text, so "Version: " does not pick up "Bundle Version: ".
        if (text.starts_with(label)) return text.substr(label.size());
    }
    return std::nullopt;
}

TEST_F(DeveloperTools, TheOverlayShowsOneModeAtATime) {
    player.Tap("Show Info");
    EXPECT_TRUE(player.Reads("Hud is visible: True"));
    player.Tap("Device Id");
    player.Tap("Project Info");
    player.Run(0.1f);
    EXPECT_EQ(ReadAfter("Version: "), Application::version);
    EXPECT_EQ(ReadAfter("Bundle Version: "), "3101");
    // A missing label becomes an empty string here and fails just as an empty value does.
    EXPECT_NE(ReadAfter("Architecture: ").value_or(""), "");
    EXPECT_FALSE(player.Reads("GAID"));

    player.Tap("Hide Info");
    player.Run(0.1f);
    player.Tap("Show Info");
    EXPECT_TRUE(player.Reads("Car is free: True"));
    // Text cut off in the middle of the JSON yields empty data, not an exception.
    EXPECT_EQ(ProjectInfoData::CreateFromJSON(R"({"version": )").version, "");
}

TEST_F(DeveloperTools, TheOverlaysButtonsAskForAdsAndSwitchTheFrameRateWindow) {
    // The window is open at first, which gives the later tap on FPS something to switch off.
    ASSERT_TRUE(player.Reads("60.0 FPS"));
    for (const char* button : {"Show Info", "Ad", "Rew Ad", "FPS"}) player.Tap(button);
    player.Run(0.1f);
    EXPECT_EQ(log.Count("Show Test Ad"), 1);
    EXPECT_EQ(log.Count("Show Test RewardedAd"), 1);
    EXPECT_FALSE(player.Reads("60.0 FPS"));
}

TEST_F(DeveloperTools, ResettingTheCarsForgetsAPurchaseAndQuits) {
    Store::SetBool(CarBoughtKey("Express_GT"), true);
    player.Tap("Tools");
    player.Tap("Reset cars, quit");
    // The fallback is true, so false can only come from a stored value: the purchase is
    // overwritten, not merely erased.
    EXPECT_FALSE(Store::GetBool(CarBoughtKey("Express_GT"), true));
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(DeveloperTools, ThePrototypesPassengerGoesRoundTheCarToTheRearDoor) {
    const Ref<TaxiStartScene> prototype = FindFirst<TaxiStartScene>();
    const Vec3 door = prototype->_pathfinding->_doorBackRight->Position();
    // Makes sure that the passenger starts well away from the door, or arriving there would prove
    // nothing.
    ASSERT_GT(Distance(prototype->_player->Position(), door), 3);
    Use("Passenger to car");
    player.Run(10);
    EXPECT_LT(Distance(prototype->_player->Position(), door), 0.2f);
    EXPECT_FALSE(prototype->_movePath->IsActive());
}

TEST_F(DeveloperTools, KeysAndMoneyButtonsChangeTheCareer) {
    for (const char* key : {"O", "K", "F11", "Keypad 4"}) player.Hold(key, 0.05f);
    // The money buttons stay on the screen after the list of tools is closed, so the next tap can
    // reach them.
    Use("Money");
    player.Tap("-100");
    player.Run(1);
    EXPECT_NEAR(Ridu2017CarSettings::FuelPercent(), 0.05f, 0.01f);
    EXPECT_EQ(Ridu2017CarSettings::GetCondition(), 5);
    EXPECT_TRUE(player.Reads("CAR DEMAGED"));

    player.Hold("F7", 0.05f);
    EXPECT_FALSE(Store::Has("Car_player_name"));
    // The wallet starts at 1000 and the button takes 100, so the other keys and taps bring in
    // 1000.
    EXPECT_EQ(Ridu2017DataStore::WALLET, 1900);
}

TEST_F(DeveloperTools, TheBenchmarkDrivesItsPathAndReports) {
    const Vec3 start = ReadState().car->position;
    Use("Benchmark");
    // Stops as soon as the report is logged and gives up after 120 seconds.
    ASSERT_TRUE(player.RunUntil([&] { return log.Count("Benchmark: ") == 1; }, 120));
    EXPECT_EQ(log.Count("mean 60.0 FPS, min 60.0, max 60.0"), 1);
    EXPECT_EQ(log.Count(", 0 critical"), 1);
    // Measured in a straight line, so the path itself is longer still; a car that never left its
    // place would fail here.
    EXPECT_GT(Distance(start, ReadState().car->position), 500);

    // With game time stopped the meter must still read 60, so it cannot count in scaled time.
    Time::SetScale(0);
    player.Run(2);
    EXPECT_TRUE(player.Reads("60.0 FPS"));
}

TEST_F(DeveloperTools, AShortRecordingIsReplayedToItsOwnEnd) {
    Use("Record path");
    player.Hold("Up", 1);
    Use("Stop recording");
    const Ref<AutoPilot> pilot = FindFirst<AutoPilot>();
    // Switches the frame rate window off, which shows that the report does not depend on it.
    for (const char* button : {"Show Info", "FPS", "Hide Info"}) player.Tap(button);
    Use("Benchmark");
    Use("Record path");  // Ignored during a replay.
    // The recording lasts about a second, so its replay must end within 2 instead of running on
    // along the longer built-in path.
    EXPECT_TRUE(player.RunUntil([&] { return !pilot->play; }, 2));
    player.Run(0.05f);
    EXPECT_EQ(log.Count("mean 60.0 FPS, min 60.0"), 1);
    // Compares with the last recorded position, which a second recording during the replay would
    // have changed.
    EXPECT_TRUE(IsNear(ReadState().car->position, pilot->position.back(), 0.1f));
}

TEST_F(DeveloperTools, TogglesWorkOnTheRealCity) {
    Use("Half resolution");
    EXPECT_EQ(Screen::ResolutionLimit(), 450);
    Use("Resolution");
    EXPECT_EQ(Screen::ResolutionLimit(), 648);
    // Each tap moves on by one, and the third comes back to 0.
    for (const int count : {1, 2, 0}) {
        Use("Vertical sync");
        EXPECT_EQ(Screen::VsyncCount(), count);
    }
    Use("Frame rate");
    EXPECT_EQ(Screen::TargetFrameRate(), 15);
    for (const char* group : {"Buildings", "Skyline", "Traffic", "Route", "Map", "Ground", "Street props",
                              "Dashboard", "Car body", "Controls"}) {
        // Counted afresh for each group, and the second tap toggles the group back, so one group's
        // absence does not eat into the next one's drop.
        const size_t before = CountActive(RootObjects());
        Use(group);
        EXPECT_LT(CountActive(RootObjects()), before) << group;
        Use(group);
    }
}

TEST_F(DeveloperTools, InspectingTwiceLeavesOneSetOfMarks) {
    Use("Heat map");
    const size_t cells = FindAll<HeatCounter>().size();
    EXPECT_GT(cells, 0U);
    Use("Heat map");
    // A second run must replace or keep the earlier counters; adding to them would double the
    // number.
    EXPECT_EQ(FindAll<HeatCounter>().size(), cells);
    Use("Clear heat map");
    EXPECT_TRUE(FindAll<HeatCounter>().empty());

    Use("Show markers");
    const size_t flames = ObjectsCalled("ExhaustPipeFlame_Test").size();
    EXPECT_GT(flames, 0U);
    Use("Show markers");
    EXPECT_EQ(ObjectsCalled("ExhaustPipeFlame_Test").size(), flames);
    EXPECT_TRUE(FindFirst<TestCarPrefab>()->FindObjectByName("Car/Fuel Pistol")->Get<MeshRenderer>());

    // Such lines may have been logged already, so only the increase is compared.
    const int listenersAtStart = log.Count(" : True");
    for (const char* tool : {"Measure", "Align to car", "Drop bare meshes", "List listeners"}) Use(tool);
    EXPECT_EQ(log.Count("Collider Size : "), 1);
    EXPECT_EQ(log.Count("0 meshes dropped"), 1);
    EXPECT_EQ(log.Count(" : True"), listenersAtStart + 1);

    Use("Hide markers");
    EXPECT_TRUE(ObjectsCalled("ExhaustPipeFlame_Test").empty());
    Use("Remove model");
    // A reference to a destroyed or unfound component reads as false.
    EXPECT_FALSE(FindFirst<TestCarPrefab>());
}

TEST(RotationFix, LogsAnglesSnappedToEighthsOfATurn) {
    const LogRecorder log;
    // The angle is returned unchanged and the snapped one only logged: 358 gives 360 and 47 gives
    // 45, while 22.5, halfway between two steps, is logged as it is.
    for (const float angle : {358.0f, 47.0f, 22.5f}) EXPECT_EQ(RotationFix::GetFixedValue(angle), angle);
    for (const char* fixed : {"360", "45", "22.5"}) EXPECT_EQ(log.Count(fixed), 1) << fixed;
}

TEST(Pavements, LoseOnlyTheirMeshColliders) {
    const Ref<Object> street = NewObject("Street");
    const auto slab =
        street->AddChild("Slab")->Add<Collider>(Collider::Mesh{MakeCollisionMesh({kZero, kRight, kForward})});
    const auto post = street->AddChild("Post")->Add<Collider>(Collider::Box{});
    // Added after the colliders, which it must find among the street's children by the next frame.
    street->Add<Pavements>();
    PlayFrames();
    EXPECT_FALSE(slab);
    EXPECT_TRUE(post);
}

}  // namespace
}  // namespace kerb
