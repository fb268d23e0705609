/*
 * Checks how many cars a player can still unlock, what each costs, and how stored counts that make
 * no sense are read. NewProgress builds the progress manager, its settings and the key on one
 * object. The application's identifier, which is global, selects the edition and begins the names
 * under which the key's values are stored.
 */
#include "career/dispatch/key.h"

#include "career/state/edition.h"
#include "platform/device/application.h"
#include "platform/store/store.h"
#include "support/play.h"

namespace kerb {
namespace {

/// Four taxis, or four buses with a step table that is too short for them.
Ref<Ridu2017ProgressManager> NewProgress(std::string identifier) {
    Application::identifier = std::move(identifier);
    const Ref<Object> holder = NewObject("Progress");
    holder->Add<Ridu2017EngineSettings>();
    Ref<Ridu2017ProgressManager> progress = holder->Add<Ridu2017ProgressManager>();
    progress->settings = holder->Add<Ridu2017ProgressManagerSettings>();
    progress->settings->busProgressStepPoints = {0, 1000, 5000};
    progress->key = holder->Add<Ridu2017Key>();
    const auto cars = progress->key->settings = holder->Add<Ridu2017KeySettings>();
    cars->carListTaxi1 = cars->carListBus1 = {"A", "B", "C", "D"};
    PlayFrames();
    return progress;
}

TEST(DispatchKey, TwoOfFourTaxisAreThereToEarnWhateverIsStored) {
    const Ref<Ridu2017Key> key = NewProgress("com.tarnwick.taxi.simulator")->key;
    key->UnlockNextCar(false);
    EXPECT_FALSE(key->IsAllCarUnlocked());
    key->UnlockNextCar(false);
    EXPECT_TRUE(key->IsAllCarUnlocked());

    // Stored numbers are held within limits when they are read: the cars between 1 and 3, the key
    // parts between 0 and 4.
    for (const auto& [stored, cars, part] : {std::tuple{-3, 1, 0}, {99, 3, 4}}) {
        Store::SetInt("com.tarnwick.taxi.simulator_Unlocked_Cars", stored);
        Store::SetInt("com.tarnwick.taxi.simulator_Key_Part", stored);
        EXPECT_EQ(key->GetUnlockedCarCount(), cars);
        EXPECT_EQ(key->GetKeyPartId(), part);
    }
}

TEST(DispatchKey, BusesBeyondTheStepTableCostItsLastEntry) {
    const Ref<Ridu2017ProgressManager> progress = NewProgress("com.tarnwick.bus.simulator");
    std::vector<float> prices;
    // The limit of nine prices ends the loop even if unlocking never reaches the last car.
    while (!progress->key->IsAllCarUnlocked() && prices.size() < 9) {
        prices.push_back(progress->GetStepPoints());
        progress->key->UnlockNextCar(false);
    }
    // The first unlock costs entry 1 of the table and the second entry 2. The third would need
    // entry 3, which is not there, so it costs 5000 again.
    EXPECT_EQ(prices, (std::vector<float>{1000, 5000, 5000}));
}

}  // namespace
}  // namespace kerb
