#include "career/state/data_store.h"

#include "career/state/car_settings.h"
#include "platform/device/log.h"
#include "platform/math/math.h"
#include "platform/store/store.h"

namespace kerb {
namespace {

constexpr const char* kWalletKey = "Wallet_";
constexpr const char* kFuelKey = "FUEL_";
constexpr const char* kConditionKey = "CONDITION_";

constexpr float kFirstWallet = 1000;
constexpr float kLeastFuel = 40;
constexpr float kLeastCondition = 33.1f;  // Just above where the engine starts to smoke.

}  // namespace

void Ridu2017DataStore::LoadData() {
    Log("Ridu2017GameStore LoadData");
    if (std::exchange(dataIsLoaded, true)) return;
    constexpr float kTank = Ridu2017CarSettings::kMaxFuel;
    constexpr float kSound = Ridu2017CarSettings::kMaxCondition;
    WALLET = Store::GetFloat(kWalletKey, kFirstWallet);
    // A damaged store may hold anything; the car never starts with more than a full tank or a sound body.
    FUEL = Clamp(Store::GetFloat(kFuelKey, kTank), kLeastFuel, kTank);
    CONDITION = Clamp(Store::GetFloat(kConditionKey, kSound), kLeastCondition, kSound);
}

void Ridu2017DataStore::AddMoney(float cash) {
    WALLET += cash;
    SaveMoney();
}

void Ridu2017DataStore::ResetMoney() {
    WALLET = 0;
    SaveMoney();
}

void Ridu2017DataStore::SaveFuel() { Store::SetFloat(kFuelKey, Ridu2017CarSettings::GetFuel()); }

// Shared, so that what a second copy of the game earns at the same time is kept.
void Ridu2017DataStore::SaveMoney() { Store::SetSharedFloat(kWalletKey, WALLET, kFirstWallet); }

void Ridu2017DataStore::SaveCondition() {
    Store::SetFloat(kConditionKey, Ridu2017CarSettings::GetCondition());
}

void Ridu2017DataStore::SaveAll() {
    SaveFuel();
    SaveMoney();
    SaveCondition();
}

}  // namespace kerb
