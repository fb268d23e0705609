// Money, fuel and repairs that float over the lanes of the open city.
#pragma once

#include <array>

#include "platform/scene/object.h"

namespace kerb {

class Ridu2017Phone;

enum class Ridu2017BonusItemType { Money, Fuel, Healt, Chest };

/// Places a pickup at most every ten seconds, of what the player lacks most. It must lie above the street
/// detectors for a respawn to clear their pickups.
class Ridu2017BonusMenager : public Component {
public:
    static inline Ref<Ridu2017BonusMenager> INSTANCE;
    static inline std::array<float, 18> bonusMoneyValue{100, 100, 100,  250, 250, 1000, 100, 100, 100,
                                                        250, 250, 1000, 100, 100, 100,  250, 250, 1000};
    static inline int bonusCount = 0;  ///< requests, also refused ones, less the pickups removed

    std::array<Ref<Object>, 3> bonusObjects;  ///< the templates: fuel, money, health
    float lastTime = 0;
    // The lanes, in a street detector's frame.
    std::array<float, 2> twoLinePosition{-1.25f, -3.75f};
    std::array<float, 4> fourLinePosition{3.75f, 1.25f, -1.25f, -3.75f};

    /// The new pickup, or nothing.
    static Ref<Object> CreateBonus(Ref<Object> detector);
    Ref<Object> CreateBonusObject(Ref<Object> detector);
    static void DestroyBonus();
    static void DestroyAllBonus();
    static float GetRandomMoney();
    static int GetCount() { return bonusCount; }

private:
    void OnStart() override;
};

class Ridu2017BonusItem : public Component {
public:
    Ref<Object> icon;
    Ref<Object> glow;  ///< faces the camera
    Ref<Object> glowImage;
    Ref<Object> miniIcon, normalIcon, bigIcon;  ///< a money pickup's models for 100, 250 and 1000
    Ridu2017BonusItemType type = Ridu2017BonusItemType::Money;
    Ref<Ridu2017Phone> phone;
    float money = 0;
    Ref<Object> car;
    std::array<float, 3> randomValue{10, 25, 50};  ///< percent of a tank, or of a sound car

    void Destroy();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;
    void DrawMoney();
    void PayOut();

    bool isGone = false;
};

}  // namespace kerb
