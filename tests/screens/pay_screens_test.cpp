// The screens that move money, worked by touch in the real scene.
#include "career/jobs/car_covered.h"
#include "career/jobs/fare.h"
#include "career/jobs/service.h"
#include "career/state/car_settings.h"
#include "career/state/data_store.h"
#include "career/state/game_core.h"
#include "career/state/gameplay_manager.h"
#include "career/vehicle/car_manager.h"
#include "platform/net/analytics.h"
#include "platform/render/screen.h"
#include "platform/store/store.h"
#include "screens/controller.h"
#include "screens/pay/fuel_screen.h"
#include "screens/shop/car_shop.h"
#include "support/shift.h"

namespace kerb {
namespace {

using CarSettings = Ridu2017CarSettings;

class PayScreens : public testing::Test {
protected:
    PayScreens() {
        StartShift(player);
        screens = Ridu2017GameCore::INSTANCE->guiController;
    }

    static float Wallet() { return Ridu2017DataStore::WALLET; }

    // The spot is read once, after the button has had time to settle, and touched twice. The
    // second touch lands there even if the button has gone, which shows whether an action runs
    // twice. A failed ASSERT leaves this helper but not the calling test.
    void DoubleTap(std::string_view button) {
        ASSERT_TRUE(player.RunUntil([&] { return player.CanTap(button); }, 10)) << button;
        player.Run(0.6f);
        const Vec2 where = player.WhereIs(button);
        player.TapAt(where);
        player.TapAt(where);
    }

    // Writes the fare's shared values directly, so a summary can be opened without a ride.
    void OpenSummary(float fare, float tip, bool isVip) {
        Ridu2017Fare::price = fare;
        Ridu2017Fare::tip = tip;
        Ridu2017Fare::isVip = isVip;
        screens->ShowSummary(false);
    }

    Ref<Ridu2017GuiCarShop> OpenShop() {
        const CarShopPrefab car = Ridu2017CarManager::GetCarDataById(1);
        // The price of 1200 is given here in place of the car's own, which leaves the starting
        // wallet of 1000 just 200 short.
        Ridu2017CarManager::INSTANCE->ShowShop(FindFirst<Ridu2017CarCovered>()->object, car.name, 1200,
                                               car.speed, car.fuel, car.condition);
        return Ridu2017CarManager::INSTANCE->guiCarShop;
    }

    Player player;
    Ref<Ridu2017GUIController> screens;
};

TEST_F(PayScreens, ASummaryCollectedEarlyPaysOnceAndLeavesNothingToTheNext) {
    OpenSummary(40, 10, true);
    DoubleTap("Collect");
    // The fare of 40 and the tip of 10 are doubled for a VIP: 1000 + 2 * 50 = 1100. The tap comes
    // before the figures have finished counting up.
    EXPECT_EQ(Wallet(), 1100);

    OpenSummary(7, 0, false);
    player.Run(0.8f);
    for (const std::string& text : Interface::Describe().texts) {
        // So early, an amount must still be "$0"; the form with a space, as in "$ 400", is the
        // wallet. Anything else would be left over from the previous summary.
        EXPECT_TRUE(text == "$0" || !text.starts_with('$') || text.starts_with("$ ")) << text;
    }
    player.Run(6);
    EXPECT_TRUE(player.Reads("$7"));
    DoubleTap("Collect");
    EXPECT_EQ(Wallet(), 1107);
}

TEST_F(PayScreens, ThePumpChargesWholeLitresAndStopsWhenPayIsPressed) {
    CarSettings::SetFuelPercent(0.5f);
    screens->ShowFuel(false);
    EXPECT_FALSE(player.CanTap("Pay"));
    // This finger is never lifted, so it is Pay that has to stop the pump while the touch goes on.
    InputFeed::TouchDown(7, player.WhereIs("Pump"));
    player.Run(2);
    EXPECT_FALSE(player.CanTap("Exit"));

    player.Tap("Pay");
    const float fuel = CarSettings::GetFuel();
    DoubleTap("Pay");
    // Eight whole litres at 5 each, charged once although Pay was touched twice.
    EXPECT_EQ(Wallet(), 1000 - 8 * 5);
    // Had the pump run on under the finger, the stored fuel would have moved away from the reading
    // taken after the first Pay.
    EXPECT_NEAR(Store::GetFloat("FUEL_"), fuel, 1);
    EXPECT_FALSE(screens->fuelCanvas->Get<Ridu2017GUIFuel>()->fuelIsActive);
}

TEST_F(PayScreens, ANearlyFullTankStillCostsOneLitre) {
    CarSettings::SetFuelPercent(0.995f);
    screens->ShowFuel(false);
    InputFeed::TouchDown(7, player.WhereIs("Pump"));
    player.Run(1);
    player.Tap("Pay");
    player.Run(2);
    // What is missing from the tank is tiny, yet the bill is for one full litre.
    EXPECT_TRUE(player.Reads("-$5"));
}

TEST_F(PayScreens, ARepairPaidAtOnceBringsNoCloseButton) {
    CarSettings::SetConditionPercent(0.4f);
    Ridu2017GameCore::StartCarService(FindFirst<Ridu2017Service>());
    DoubleTap("Pay");
    // Watches for the full three seconds, since on an unpaid bill Close appears only after a
    // delay.
    EXPECT_FALSE(player.RunUntil([&] { return player.CanTap("Close"); }, 3));
    EXPECT_EQ(Wallet(), 700);
    EXPECT_EQ(CarSettings::GetCondition(), 100);
    EXPECT_TRUE(player.CanTap("Accelerate"));
}

TEST_F(PayScreens, ARepairCanBeDeclined) {
    CarSettings::SetConditionPercent(0.95f);
    Ridu2017GameCore::StartCarService(FindFirst<Ridu2017Service>());
    // Gives the bill time to finish its count and bring in the Close button.
    player.Run(4);
    EXPECT_TRUE(player.Reads("-$50"));
    DoubleTap("Close");
    player.Run(1.2f);
    EXPECT_EQ(Wallet(), 1000);
    // Declining must leave both the money and the damage as they were.
    EXPECT_EQ(CarSettings::GetCondition(), 95);
    EXPECT_TRUE(player.CanTap("Accelerate"));
}

TEST_F(PayScreens, AssistanceKeepsItsBillThroughASecondCallAndMayOverdrawTheWallet) {
    Ridu2017DataStore::SpendMoney(600);
    // An empty tank makes the assistance screen open by itself; the direct call below is then the
    // second one.
    CarSettings::SetFuelPercent(0);
    ASSERT_TRUE(player.RunUntil([&] { return screens->assistanceCanvas->IsActive(); }, 5));
    player.Run(0.3f);
    screens->ShowAssistance();
    player.Run(2);
    EXPECT_TRUE(player.Reads("Refuel your car"));
    EXPECT_TRUE(player.Reads("-$1,000"));
    EXPECT_TRUE(player.Reads("$ 400"));
    EXPECT_FALSE(player.CanTap("Watch ad"));

    // Empties the list, so the comparison below sees only what paying sends. A payment that ran
    // twice would show its names twice.
    Analytics::TakeNames();
    DoubleTap("Pay");
    // 1000 - 600 leaves 400, and the bill of 1000 is taken in full: 400 - 1000 = -600.
    EXPECT_EQ(Wallet(), -600);
    EXPECT_NEAR(CarSettings::FuelPercent(), 1, 0.01f);
    EXPECT_EQ(Analytics::TakeNames(),
              (std::vector<std::string>{"Screen - Assistance - Pay", "Screen - Assistance - Pay - NoFuel"}));
}

/// The bill drops in from above the screen, and the window may change its size on the way: the button on
/// the bill must still land where a finger can reach it.
TEST_F(PayScreens, ABillThatDropsInWhileTheWindowChangesSizeLandsOnTheScreen) {
    struct Opening {
        const char* button;
        Ref<Object> canvas;
        std::function<void()> open;
    };
    const Opening openings[] = {
        {"Pay", screens->assistanceCanvas, [] { CarSettings::SetFuelPercent(0); }},
        {"Exit", screens->fuelCanvas, [&] { screens->ShowFuel(false); }},
        {"Pay", screens->serviceCanvas,
         [] {
             CarSettings::SetConditionPercent(0.4f);
             Ridu2017GameCore::StartCarService(FindFirst<Ridu2017Service>());
         }},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.canvas->name);
        Screen::SetSize(2560, 1080);
        opening.open();
        ASSERT_TRUE(player.RunUntil([&] { return opening.canvas->IsActive(); }, 5));
        // The sizes switch between wide and tall at intervals of 0.3 seconds, while the bill is
        // still moving, and end on the tall one, where the button must be reachable.
        for (const Vec2 size : {Vec2{1280, 720}, Vec2{720, 1280}, Vec2{640, 360}, Vec2{720, 1280}}) {
            player.Run(0.3f);
            Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        }
        EXPECT_TRUE(player.RunUntil([&] { return player.CanTap(opening.button); }, 3));
        // Also closes the screen, so the next opening starts from a clear view.
        DoubleTap(opening.button);
        player.Run(3);
    }
}

TEST_F(PayScreens, AFineWhileATicketShowsIsTakenButNotShown) {
    Ridu2017GameplayMenager::GivePunishment(12.5f, "RED LIGHT");
    player.Run(1);
    Ridu2017GameplayMenager::GivePunishment(50, "SPEEDING");
    player.Run(1.5f);
    EXPECT_TRUE(player.Reads("-$12.5"));
    // Four seconds outlast the first ticket, which shows that the second fine is dropped from view
    // and not queued.
    EXPECT_FALSE(player.RunUntil([&] { return player.Reads("SPEEDING"); }, 4));
    // Both fines are taken: 1000 - 12.5 - 50 = 937.5.
    EXPECT_EQ(Wallet(), 937.5f);

    Ridu2017GameplayMenager::GivePunishment(50, "SPEEDING");
    EXPECT_TRUE(player.RunUntil([&] { return player.Reads("SPEEDING"); }, 3));
}

TEST_F(PayScreens, TheShopSellsOnlyToAWalletThatHoldsThePrice) {
    OpenShop()->ShowNormalButtons();
    player.TapWhenReady("Buy");
    EXPECT_FALSE(player.CanTap("Select"));
    player.Tap("OK");
    EXPECT_EQ(Wallet(), 1000);

    // Brings the wallet to exactly 1200: a sum equal to the price is enough, and a second charge
    // would take it below zero.
    Ridu2017DataStore::AddMoney(200);
    DoubleTap("Buy");
    EXPECT_EQ(Wallet(), 0);
    EXPECT_EQ(Store::GetText(kPlayerCarKey), Ridu2017CarManager::GetCarDataById(1).name);
    EXPECT_EQ(CarSettings::carStatus, CarStatus::Run);
}

TEST_F(PayScreens, TheShopWaitsForItsModelAndDoesNotEraseAStall) {
    CarSettings::carStatus = CarStatus::Water;
    const Ref<Ridu2017GuiCarShop> shop = OpenShop();
    // Pressed straight after opening, before the model is there, so the shop must ignore it and
    // stay open.
    shop->SelectButtonPress();
    EXPECT_TRUE(shop->object->IsActive());

    player.TapWhenReady("Next");
    player.TapWhenReady("Close");
    // Buying a car sets the status to Run; looking round and closing must not, or a visit to the
    // shop would lift the car out of the water.
    EXPECT_EQ(CarSettings::carStatus, CarStatus::Water);
}

}  // namespace
}  // namespace kerb
