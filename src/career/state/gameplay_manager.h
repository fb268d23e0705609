#pragma once

#include <string>

#include "platform/scene/component.h"

namespace kerb {

class Ridu2017ClientMenager;
class Ridu2017GUIHUD;
class Ridu2017ShoulderNPCManager;
class Ridu2017Spots;

/// Whether a client is aboard, and whether the player's input is held.
class Ridu2017GameplayMenager : public Component {
public:
    static inline Ref<Ridu2017GameplayMenager> INSTANCE;
    static inline bool carIsEmpty = true;
    static inline bool carIsBlock = false;

    Ref<Ridu2017ClientMenager> clientMenager;  ///< found on the same object, as is the next
    Ref<Ridu2017ShoulderNPCManager> shoulderManager;
    Ref<Ridu2017GUIHUD> hud;
    Ref<Ridu2017Spots> spots;

    /// A client has taken the car: pumps, garages and dealers close until UnlockCar().
    static void LockCar();
    static void UnlockCar();
    static void BlockCar() { carIsBlock = true; }
    static void UnblockCar() { carIsBlock = false; }

    static bool CarIsEmpty() { return carIsEmpty; }
    static bool GetCarStatus() { return carIsEmpty; }
    static bool CarIsBlock() { return carIsBlock; }

    /// Shows a fine and takes it from the wallet.
    static void GivePunishment(float value, const std::string& text);

    static void CreateTutorialClient() {}
    static void InitGame() {}

private:
    void OnStart() override;
};

}  // namespace kerb
