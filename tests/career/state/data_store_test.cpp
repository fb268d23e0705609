/*
 * Checks what the data store makes of stored values, and when wallet, fuel and condition are
 * written back. The first test plants values in the store and reloads them. The others play until
 * a charge or a scene reload happens and then compare the store or the car's settings.
 */
#include "career/state/data_store.h"

#include "career/jobs/service.h"
#include "career/state/car_settings.h"
#include "career/state/game_core.h"
#include "platform/scene/scenes.h"
#include "platform/store/store.h"
#include "support/shift.h"

namespace kerb {
namespace {

using Consumables = Ridu2017CarSettings;

// Unloading first makes LoadData read the store again instead of keeping the values in memory.
Vec3 LoadWalletFuelAndCondition() {
    Ridu2017DataStore::Unload();
    Ridu2017DataStore::LoadData();
    return {Ridu2017DataStore::WALLET, Ridu2017DataStore::FUEL, Ridu2017DataStore::CONDITION};
}

TEST(DataStore, AlwaysLoadsACarThatCanBeDriven) {
    EXPECT_TRUE(IsNear(LoadWalletFuelAndCondition(), {1000, 80, 100}));

    // A debt is kept as it is, but fuel of 12 is raised to 40 and condition of 0 to 33.1.
    Store::SetFloat("Wallet_", -700);
    Store::SetFloat("FUEL_", 12);
    Store::SetFloat("CONDITION_", 0);
    EXPECT_TRUE(IsNear(LoadWalletFuelAndCondition(), {-700, 40, 33.1f}));

    // Text where a number belongs and fuel far out of range both give way to the defaults, 1000
    // and 80, while 61 is kept.
    Store::SetText("Wallet_", "plenty");
    Store::SetFloat("FUEL_", 1e9f);
    Store::SetFloat("CONDITION_", 61);
    EXPECT_TRUE(IsNear(LoadWalletFuelAndCondition(), {1000, 80, 61}));
}

TEST(DataStore, ARepairIsSavedInTheFrameThatChargesForIt) {
    Player player;
    StartShift(player);
    Consumables::SetCondition(60);
    FindFirst<Ridu2017Service>()->CarOnSpot();
    // Waiting until the damaged state has been stored proves that the 100 below was written by the
    // payment. No frame is run between the tap and the checks.
    ASSERT_TRUE(player.RunUntil([] { return Store::GetFloat("CONDITION_") == 60; }, 6));
    player.TapWhenReady("Pay");
    EXPECT_EQ(Store::GetFloat("Wallet_"), 800);
    EXPECT_EQ(Store::GetFloat("CONDITION_"), 100);
}

TEST(DataStore, ARescueIsSavedInTheFrameThatChargesForIt) {
    Player player;
    StartShift(player);
    Consumables::SetFuelPercent(0);
    ASSERT_TRUE(player.RunUntil([] { return Store::GetFloat("FUEL_") == 1; }, 6));
    player.TapWhenReady("Pay");
    EXPECT_EQ(Store::GetFloat("Wallet_"), 0);
    EXPECT_EQ(Store::GetFloat("FUEL_"), 80);
}

TEST(DataStore, AReloadedSceneGoesOnWithTheCarAsItWas) {
    Player player;
    GoToGarage(player);
    Consumables::SetFuelPercent(0.75f);
    Consumables::SetCondition(45);
    const Ref<Consumables> before = Consumables::INSTANCE;
    Scenes::Reload();
    player.Run(1);
    // The reference to the old component has gone empty, so the values below come from a new one.
    // A share of 0.75 of the 80 litre tank is 60.
    ASSERT_FALSE(before);
    EXPECT_EQ(Consumables::GetFuel(), 60);
    EXPECT_EQ(Consumables::GetCondition(), 45);
}

}  // namespace
}  // namespace kerb
