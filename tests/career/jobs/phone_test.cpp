/*
 * Checks the phone's labels and pop-ups and the pause key by driving a simulated player. The phone
 * tests start a shift in the fixture, write the wallet or ask for a pop-up directly, and read the
 * widgets back. The pause test presses a key instead and judges the result by the time scale and
 * by which button can be tapped.
 */
#include "career/jobs/phone.h"

#include "career/jobs/pause.h"
#include "career/state/data_store.h"
#include "platform/ui/widget.h"
#include "support/shift.h"

namespace kerb {
namespace {

struct Phone : testing::Test {
    Phone() {
        StartShift(player);
        phone = FindFirst<Ridu2017Phone>();
    }

    size_t PopUps() const { return phone->object->GetAllInChildren<Ridu2017PowerUP>().size(); }

    Player player;
    Ref<Ridu2017Phone> phone;
};

TEST_F(Phone, ShowsTheWalletInWholeDollarsGroupedByThousands) {
    // Amounts are rounded, not cut: 1234.6 becomes 1,235 while 999.4 stays 999. The minus sign
    // follows the dollar sign and is no digit for the grouping, so -700 gets no comma.
    const std::pair<float, const char*> cases[] = {
        {12500, "$ 12,500"}, {1234.6f, "$ 1,235"}, {999.4f, "$ 999"}, {-700, "$ -700"}, {-1234, "$ -1,234"}};
    for (const auto& [wallet, shown] : cases) {
        Ridu2017DataStore::WALLET = wallet;
        PlaySteps(1);
        EXPECT_EQ(phone->wallet->text, shown);
        EXPECT_EQ(phone->fareTotal->text, shown);
    }
}

TEST_F(Phone, PopsUpOnlyTheAmountsAPickupCanGiveAndOnlyWhileTheClockShows) {
    using enum Ridu2017PowerUpType;
    const struct {
        float value;
        Ridu2017PowerUpType type;
        size_t shown;
    } cases[] = {{100, Money, 1}, {1000, Money, 1}, {500, Money, 0}, {25, Fuel, 1},
                 {30, Fuel, 0},   {50, Healt, 1},   {100, Healt, 0}};
    for (const auto& [value, type, shown] : cases) {
        phone->ShowPowerUp(value, type);
        EXPECT_EQ(PopUps(), shown) << value << " of kind " << static_cast<int>(type);
        // PopUps counts whatever still hangs under the phone, so one left over from this case
        // would be counted in the next.
        ASSERT_TRUE(player.RunUntil([&] { return PopUps() == 0; }, 2)) << "a pop-up stays";
    }

    phone->clock3d->SetActive(false);
    // The same 25 of fuel popped up above, so only the hidden clock can explain the zero.
    phone->ShowPowerUp(25, Fuel);
    EXPECT_EQ(PopUps(), 0);
}

TEST(Pause, EscapePausesOnlyADriveButAlwaysResumes) {
    Player player;
    GoToGarage(player);
    const auto press = [&] {
        player.SetKey("Escape", true);
        player.Run(0.05f);
        player.SetKey("Escape", false);
        player.Run(0.05f);
    };
    press();
    EXPECT_EQ(Time::Scale(), 1) << "paused from the garage";

    StartEngine(player);
    press();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(player.CanTap("Resume"));
    press();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(player.CanTap("Pause"));
}

}  // namespace
}  // namespace kerb
