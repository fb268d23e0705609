// From the loading screen to the driving controls, in the real scene.
#include "career/state/car_settings.h"
#include "career/state/data_store.h"
#include "career/vehicle/car_manager.h"
#include "career/vehicle/cockpit.h"
#include "content/art/screen_art.h"
#include "platform/net/analytics.h"
#include "platform/render/screen.h"
#include "platform/store/store.h"
#include "platform/ui/widget.h"
#include "screens/daily_bonus.h"
#include "screens/start_menu.h"
#include "support/shift.h"

namespace kerb {
namespace {

int TimesSent(const std::vector<std::string>& events, std::string_view name) {
    return static_cast<int>(std::ranges::count(events, name));
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap, while one
// with any area overlaps itself.
bool Overlap(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(Calendar, WrapsAfterItsLastDayAndPaysOnce) {
    Player player;
    Ref<Ridu2017GUIDailyBonus> calendar;
    // The predicate also stores what it finds, and the double negation turns the reference into
    // the bool that is returned.
    ASSERT_TRUE(player.RunUntil([&] { return !!(calendar = FindFirst<Ridu2017GUIDailyBonus>()); }, 2));
    player.Run(0.2f);
    calendar->CancelCalls();  // Or the launch would go straight on to the menu.
    // Day indexes start at zero, so this is the last day, and the step after it must lead back to
    // day 0.
    calendar->AddBonus(calendar->dayCount - 1);
    const float pay = calendar->crash.front();
    // The default of -1 tells a day that was never stored from the first day, which is 0.
    EXPECT_EQ(Store::GetInt("LastBonusDay", -1), 0);

    player.TapWhenReady("Collect");
    player.Tap("Collect");
    EXPECT_EQ(Ridu2017DataStore::WALLET, 1000 + pay);
    EXPECT_TRUE(player.RunUntil([&] { return player.CanTap("Play"); }, 4));
}

TEST(Garage, PagesRoundAndStartsTheTakenCarOnce) {
    Player player;
    GoToGarage(player);
    const int count = Ridu2017CarManager::GetCarsCount();
    player.TapWhenReady("Previous");
    // Prints the count on both sides, such as "6/6": one step back from the first car reaches the
    // last.
    EXPECT_TRUE(player.Reads(fmt::format("{0}/{0}", count)));

    player.Tap("Select");
    // Comes right after Select with no wait and must not page away from the car just taken; the
    // stored name below confirms it.
    player.Tap("Next");
    player.TapWhenReady("Start engine");
    player.Tap("Start engine");
    player.Run(8);
    EXPECT_EQ(Store::GetText(kPlayerCarKey), Ridu2017CarManager::GetCarDataById(count - 1).name);
    EXPECT_EQ(TimesSent(Analytics::TakeNames(), "StartEngine"), 1);
    EXPECT_TRUE(player.CanTap("Accelerate"));
}

TEST(Garage, OffersNoStartForACarThatIsNotBought) {
    Player player;
    GoToGarage(player);
    // Must be cleared before Next, so that the car is already unbought when the garage shows it.
    Store::SetBool(CarBoughtKey(Ridu2017CarManager::GetCarDataById(1).name), false);
    player.TapWhenReady("Next");
    EXPECT_TRUE(player.CanTap("Locked"));
    EXPECT_FALSE(player.CanTap("Select"));
    EXPECT_FALSE(player.CanTap("Start engine"));
}

TEST(Hud, ItsPedalAndWheelDriveTheCarTogether) {
    Player player;
    StartShift(player, "Wheel");
    EXPECT_FALSE(player.CanTap("Left"));
    const float yaw = ReadState().car->yaw;

    InputFeed::TouchDown(1, player.WhereIs("Accelerate"));
    // A second finger, with its own id, takes the wheel while the first stays on the pedal. The
    // drag below then turns it.
    InputFeed::TouchDown(2, {210, 380});
    player.Run(0.1f);
    InputFeed::TouchMove(2, {340, 560});
    player.Run(1.5f);
    EXPECT_GT(ReadState().car->speed, 10);
    // DeltaAngle is signed and copes with the wrap at a full turn, so only a turn in the direction
    // of growing yaw passes.
    EXPECT_GT(DeltaAngle(yaw, ReadState().car->yaw), 3);
}

TEST(Hud, TheBusEditionsWheelsCarryABusInTheirHubs) {
    Player player({.edition = "bus-1"});
    player.TapWhenReady("Play");
    ASSERT_TRUE(player.RunUntil([&] { return player.CanTap("Wheel"); }, 20));
    const std::vector<Pixel> taxiWheel = SteeringWheelPicture(false)->Read().pixels;
    int wheels = 0;
    // Inactive images are included because the driving controls, with their own wheel, are not on
    // screen yet.
    for (const Ref<Image>& image : FindAll<Image>(Inactive::Include)) {
        const bool isCard = image->object->name == "Picture" && image->object->Parent()->name == "Wheel";
        if (!isCard && image->object->name != "Steering wheel") continue;
        ++wheels;
        EXPECT_NE(image->texture->Read().pixels, taxiWheel) << image->object->name;
    }
    // The card in the choice and the wheel in the controls must both be found, or the comparison
    // above could pass without running.
    EXPECT_EQ(wheels, 2);
}

TEST(Hud, StartsWithTheLimiterOffAndSurvivesTwoPauses) {
    Player player;
    StartShift(player);
    EXPECT_FALSE(Ridu2017CarSettings::IsSpeedLimit());
    for (int round = 0; round < 2; ++round) {
        player.Tap("Pause");
        EXPECT_FALSE(player.CanTap("Accelerate"));
        player.Tap("Resume");
    }
    player.Tap("Limiter");
    EXPECT_TRUE(Ridu2017CarSettings::IsSpeedLimit());
}

TEST(Hud, ItsSwitchesReachTheCar) {
    Player player;
    StartShift(player);
    // Each pass takes the names away, so a press counted here cannot come from the round before.
    for (const std::string name : {"Horn", "Camera", "Respawn"}) {
        player.Tap(name);
        EXPECT_EQ(TimesSent(Analytics::TakeNames(), "HUD - " + name + " - Press"), 1);
    }
    player.Tap("Wipers");
    EXPECT_TRUE(FindFirst<Ridu2017Wiper>(Inactive::Include)->status);
}

TEST(Hud, KeepsEveryButtonOnScreenAndApartAtAnyShape) {
    Player player;
    StartShift(player);
    // The number at the starting size is the reference: a button lost at another shape would
    // otherwise go unnoticed.
    const size_t count = Interface::Describe().buttons.size();
    for (const glm::ivec2 size : {glm::ivec2(1024, 768), {2560, 1080}, {640, 360}}) {
        Screen::SetSize(size.x, size.y);
        player.Run(0.1f);
        const auto buttons = Interface::Describe().buttons;
        EXPECT_EQ(buttons.size(), count);
        for (const auto& [name, area] : buttons) {
            const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
            // Tests two opposite corners, which is enough for an upright rectangle.
            EXPECT_TRUE(screen.Contains({area.x, area.y}) &&
                        screen.Contains(Vec2(area.x, area.y) + area.Size()))
                << name;
            // Every button overlaps itself, so a count of one means that it touches no other.
            EXPECT_EQ(
                std::ranges::count_if(buttons, [&](const auto& other) { return Overlap(area, other.area); }),
                1)
                << name;
        }
    }
}

}  // namespace
}  // namespace kerb
