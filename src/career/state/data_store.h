#pragma once

#include "platform/scene/component.h"

namespace kerb {

/// The wallet, and the stored fuel and condition. Every change of the wallet is saved at once.
class Ridu2017DataStore : public Component {
public:
    static inline bool dataIsLoaded = false;
    static inline float WALLET = 0;  ///< may be negative
    // What the car settings start with; the live values are theirs.
    static inline float FUEL = 0;
    static inline float CONDITION = 0;

    /// Reads the stored values, once in a process. The car always starts with enough to reach a station.
    static void LoadData();
    /// Makes the next LoadData() read the store again.
    static void Unload() { dataIsLoaded = false; }

    static void AddMoney(float cash);
    static void SpendMoney(float cash) { AddMoney(-cash); }
    static void ResetMoney();

    static void SaveFuel();
    static void SaveMoney();
    static void SaveCondition();
    static void SaveAll();

    static float GetWallet() { return WALLET; }
    static float GetFuel() { return FUEL; }
    static float GetCondition() { return CONDITION; }
};

}  // namespace kerb
