/*
 * Puts pickups over the lanes and pays them out when the player's car touches them. A street
 * detector is passed to CreateBonus, and the manager chooses a kind, holds to the time gap and
 * copies a template under that detector. The item then looks after itself until it is grabbed or
 * left too far behind. Both ends go through its Destroy, which keeps the manager's count in step.
 */
#include "career/jobs/pickups.h"

#include "career/jobs/car_presence.h"
#include "career/jobs/phone.h"
#include "career/jobs/respawn.h"
#include "career/state/car_settings.h"
#include "career/state/data_store.h"
#include "career/state/game_core.h"
#include "career/state/remote_settings.h"
#include "career/state/sound_manager.h"
#include "platform/core.h"
#include "platform/render/camera.h"
#include "services/stats.h"
#include "world/traffic/line_generator.h"

namespace kerb {
namespace {

constexpr float kSecondsBetweenPickups = 10;
constexpr float kFarthestFromCar = 160;

/// A kind of pickup: its place among the templates, and whether it may appear.
struct Offer {
    size_t index;
    bool isAllowed;
};

/// Under a tenth, the player is meant to pay for help.
bool IsRunningLow(float share, float low) {
    // With a limit of 0.4, a share of 0.3 counts as low, while 0.05 and 0.4 do not. Roughly one
    // draw in a thousand says no anyway, and the choice passes to the next kind.
    return share >= 0.1f && share < low && Random().Int(0, 999) != 0;
}

Offer ChooseOffer() {
    // Fuel is asked first, so it wins when both are low; money is the fallback. The indexes follow
    // the templates, not the order of the item enum.
    if (IsRunningLow(Ridu2017CarSettings::FuelPercent(), 0.4f))
        return {0, Ridu2017RemoteSettings::ShowBonusFuel};
    if (IsRunningLow(Ridu2017CarSettings::ConditionPercent(), 0.5f)) {
        return {2, Ridu2017RemoteSettings::ShowBonusHealt};
    }
    return {1, Ridu2017RemoteSettings::ShowBonusMoney};
}

void Report(std::string_view action, Ridu2017BonusItemType type) {
    constexpr std::string_view kNames[] = {"Money", "Fuel", "Healt"};
    // A chest has no entry in the names and would index past their end.
    if (type == Ridu2017BonusItemType::Chest) return;
    Ridu2017Stats::SendNewEvent(fmt::format("Bonus - {} - {}", action, kNames[static_cast<int>(type)]));
}

}  // namespace

void Ridu2017BonusMenager::OnStart() {
    INSTANCE = this;
    // Counting from the start of the scene delays the first pickup by the full gap.
    lastTime = Time::Now();
}

Ref<Object> Ridu2017BonusMenager::CreateBonus(Ref<Object> detector) {
    if (!INSTANCE || Ridu2017CarRespawn::respawnLock) return {};
    ++bonusCount;
    return INSTANCE->CreateBonusObject(std::move(detector));
}

Ref<Object> Ridu2017BonusMenager::CreateBonusObject(Ref<Object> detector) {
    const bool isFourLine = detector->GetInParents<Ridu2017TrafficLineGenerator>()->isFourLine;
    const Offer offer = ChooseOffer();
    if (Time::Now() - lastTime < kSecondsBetweenPickups) return {};
    // Restarted before the permission check, so a kind that is switched off still uses up the turn
    // and nothing comes for another ten seconds.
    lastTime = Time::Now();
    if (!offer.isAllowed) return {};

    Ref<Object> pickup = Copy(bonusObjects[offer.index]);
    pickup->SetParent(detector);
    pickup->SetLocalPosition(isFourLine ? Vec3{Random().Pick(fourLinePosition), 0.8f, 0}
                                        : Vec3{Random().Pick(twoLinePosition), 1, 0});
    pickup->SetActive(true);
    return pickup;
}

// Held at zero, since DestroyAllBonus may already have cleared the count.
void Ridu2017BonusMenager::DestroyBonus() { bonusCount = std::max(bonusCount - 1, 0); }

void Ridu2017BonusMenager::DestroyAllBonus() {
    // Reads and clears the count in one go. A count above zero also means INSTANCE was set, as
    // CreateBonus adds to it only then.
    if (std::exchange(bonusCount, 0) == 0) return;
    for (const auto& pickup : INSTANCE->object->GetAllInChildren<Ridu2017BonusItem>())
        Destroy(pickup->object);
}

// Repeats in the list act as weights: 9 of 18 entries are 100, 6 are 250 and 3 are 1000, an
// average of 300.
float Ridu2017BonusMenager::GetRandomMoney() { return Random().Pick(bonusMoneyValue); }

void Ridu2017BonusItem::OnStart() {
    Report("Create", type);
    if (type == Ridu2017BonusItemType::Money) DrawMoney();
    // A random heading keeps neighbouring pickups from turning in unison.
    icon->Rotate({0, Random().Range(0, 360), 0});
}

void Ridu2017BonusItem::DrawMoney() {
    money = Ridu2017BonusMenager::GetRandomMoney();
    (money == 1000 ? bigIcon : money == 250 ? normalIcon : miniIcon)->SetActive(true);
}

void Ridu2017BonusItem::OnFrame() {
    glowImage->Rotate({0, 0, -10 * Time::Delta()});
    glow->SetRotation(Ridu2017GameCoreObjects::activeCamera->object->Rotation());
    // 30 degrees a second, a full turn in 12 seconds.
    icon->Rotate({0, 30 * Time::Delta(), 0});
}

void Ridu2017BonusItem::OnStep() {
    // The flag stops a pickup that is already going from being counted off twice.
    if (!isGone && Distance(object->Position(), car->Position()) > kFarthestFromCar) Destroy();
}

void Ridu2017BonusItem::OnTriggerEnter(Collider& other) {
    if (isGone || !IsPlayerBody(other)) return;
    Report("Grab", type);
    PayOut();
    Destroy();
}

void Ridu2017BonusItem::PayOut() {
    // These amounts match the phone's fuel and health templates, so a new value here needs a
    // template there to be shown.
    const float percent = Random().Pick(randomValue);
    switch (type) {
        case Ridu2017BonusItemType::Healt:
            phone->ShowPowerUp(percent, Ridu2017PowerUpType::Healt);
            Ridu2017CarSettings::AddConditionPercent(percent / 100);
            Ridu2017SoundManager::PlayRepairSound();
            break;
        case Ridu2017BonusItemType::Fuel:
            phone->ShowPowerUp(percent, Ridu2017PowerUpType::Fuel);
            // The setter takes the new total, unlike AddConditionPercent, which takes the gain: 25
            // on a tank at 0.3 passes 0.55.
            Ridu2017CarSettings::SetFuelPercent(percent / 100 + Ridu2017CarSettings::FuelPercent());
            Ridu2017SoundManager::PlayFuelSound();
            break;
        case Ridu2017BonusItemType::Money:
            phone->ShowPowerUp(money, Ridu2017PowerUpType::Money);
            Ridu2017DataStore::AddMoney(money);
            Ridu2017SoundManager::PlayCoinSound();
            break;
        case Ridu2017BonusItemType::Chest: break;
    }
}

void Ridu2017BonusItem::Destroy() {
    Log("Destroy Bonus");
    isGone = true;
    Ridu2017BonusMenager::DestroyBonus();
    // Qualified because the member of the same name hides the free function and would call itself.
    kerb::Destroy(object);
}

}  // namespace kerb
