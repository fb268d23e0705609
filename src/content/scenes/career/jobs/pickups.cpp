/*
 * Builds the three kinds of pickup for the open city, fuel, money and repair, as inactive
 * templates, and gives them to a bonus manager on the traffic object. Each template has the same
 * root, glow and trigger and differs in type, colour and icon. The templates copy the player's car
 * and the phone from the scene, so both must have been added before.
 */
#include "career/jobs/pickups.h"

#include "content/models/markers/pickup_models.h"
#include "content/scenes/career/career_scene.h"
#include "content/ui/theme.h"
#include "platform/physics/collider.h"
#include "shared/layers.h"
#include "world/traffic/traffic_manager.h"

namespace kerb {
namespace {

Ref<Ridu2017BonusItem> AddPickupTemplate(const CareerScene& scene, Ridu2017BonusItemType type, Color glow) {
    const Ref<Object> root = NewObject("Pickup");
    root->SetActive(false);
    Ref<Ridu2017BonusItem> pickup = root->Add<Ridu2017BonusItem>();
    pickup->type = type;
    pickup->car = scene.playerCar;
    pickup->phone = scene.phone;
    pickup->icon = root->AddChild("Icon");
    pickup->glow = root->AddChild("Glow");
    pickup->glowImage = PickupGlow(glow).AddTo(pickup->glow, "Rays");
    // It floats up to three units high, and must still reach down to the lowest car.
    root->SetLayer(kLayerSpot);
    // The box is 6 high around the root, so it reaches 3 down: at the top of its float, 3 units
    // up, its lower face still touches the ground.
    root->Add<Collider>(Collider::Box{.size = {3.5f, 6, 2.5f}}, Collider::kTrigger);
    return pickup;
}

// Returns the model switched off, for an icon that has several looks of which one is to be chosen
// later.
Ref<Object> AddHidden(const Shape& model, Ref<Object> parent, std::string name) {
    Ref<Object> added = model.AddTo(parent, std::move(name));
    added->SetActive(false);
    return added;
}

}  // namespace

void AddPickups(CareerScene& scene) {
    if (!scene.IsOpenCity()) return;
    const auto fuel = AddPickupTemplate(scene, Ridu2017BonusItemType::Fuel, Rgb(0xFF8A4C));
    JerrycanModel().AttachTo(fuel->icon);

    // Money has three models under one icon, all hidden at first. Fuel and repair have a single
    // model that is attached directly and needs no choice.
    const auto money = AddPickupTemplate(scene, Ridu2017BonusItemType::Money, Theme::kYellow);
    money->miniIcon = AddHidden(CoinModel(), money->icon, "Coin");
    money->normalIcon = AddHidden(CashBundleModel(), money->icon, "Bundle");
    money->bigIcon = AddHidden(MoneyBagModel(), money->icon, "Bag");

    const auto repair = AddPickupTemplate(scene, Ridu2017BonusItemType::Healt, Theme::kSky);
    ToolboxModel().AttachTo(repair->icon);

    scene.traffic->object->Add<Ridu2017BonusMenager>()->bonusObjects = {fuel->object, money->object,
                                                                        repair->object};
}

}  // namespace kerb
