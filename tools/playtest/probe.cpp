/*
 * Answers from the game's current objects and static state what the player drives, how it stands
 * and whether it obeys the controls, and finds active objects by name. The first three look for a
 * level, then for the career; with neither, the state is blank, the vehicle null and control
 * false. Nothing is kept between calls, so an answer holds only for the moment it is asked.
 */
#include "playtest/probe.h"

#include "career/dispatch/taxi_gameplay.h"
#include "career/jobs/client_manager.h"
#include "career/jobs/spots.h"
#include "career/state/car_settings.h"
#include "career/state/data_store.h"
#include "career/state/game_core.h"
#include "career/state/game_switch.h"
#include "career/state/gameplay_manager.h"
#include "career/vehicle/car.h"
#include "levelgame/car/level_car.h"
#include "levelgame/route/compass.h"
#include "levelgame/state/level_core.h"
#include "platform/physics/rigidbody.h"

namespace kerb {
namespace {

void CollectCalled(const std::vector<Ref<Object>>& objects, std::string_view name,
                   std::vector<Ref<Object>>& found) {
    const auto isOfClass = [name](const auto& component) { return component->Type().name == name; };
    for (const Ref<Object>& object : objects) {
        // An inactive object hides everything below it, even children that are active themselves.
        if (!object->IsActive()) continue;
        // An object is added once however many of its components match, and before its matching
        // descendants.
        if (object->name == name || std::ranges::any_of(object->Components(), isOfClass))
            found.push_back(object);
        CollectCalled(object->Children(), name, found);
    }
}

/// The spot of the one client there is: where it waits or, once it has boarded, where it is going.
std::optional<Vec3> ClientSpot() {
    const Ref<Ridu2017ClientMenager> clients = Ridu2017ClientMenager::INSTANCE;
    Ref<Object> client = clients ? clients->activeClient : nullptr;
    // Outside engine V2 the dispatcher alone decides, and whatever the client manager gave is
    // dropped, even if the dispatcher has no spot.
    if (!Ridu2017GameSwitch::GameIsEngineV2()) {
        const Ref<Ridu2017TaxiV1Gameplay> dispatcher = Ridu2017GameCore::INSTANCE->taxiV1Gameplay;
        client = dispatcher ? dispatcher->clientSpot : nullptr;
    }
    const auto spot = client ? client->GetInChildren<Ridu2017PassengerCarDetectior>() : nullptr;
    return spot ? std::optional(spot->object->Position()) : std::nullopt;
}

GameState ReadCareer() {
    // Needs a game core that already has its car; ReadState checks only for the core.
    const Object& car = *Ridu2017GameCore::INSTANCE->car->object;
    return {.car = {{.position = car.Position(),
                     .yaw = car.Euler().y,
                     .speed = Ridu2017Car::speed,
                     .status = std::string(NameOf(Ridu2017CarSettings::carStatus))}},
            .wallet = Ridu2017DataStore::WALLET,
            .fuel = Ridu2017CarSettings::GetFuel(),
            .condition = Ridu2017CarSettings::GetCondition(),
            .isRiding = !Ridu2017GameplayMenager::carIsEmpty,
            .target = ClientSpot()};
}

GameState ReadLevel() {
    const LevelCore& core = *LevelCore::INSTANCE;
    const Object& car = *core.player;
    // Inactive children are searched too, so a compass that is switched off still gives its goal.
    const Ref<Object> marker = car.GetInChildren<Compass>(Inactive::Include)->Goal();
    GameState state;
    // The speed is the length of the whole velocity, so it is never negative, even in reverse: 10
    // units a second read as 30. Wallet, fuel, condition and isRiding stay empty in a level.
    state.car = {.position = car.Position(),
                 .yaw = car.Euler().y,
                 .speed = 3 * Length(car.Get<Rigidbody>()->velocity),  // in the career's scale
                 .status = std::nullopt};
    if (marker) state.target = marker->Position();
    state.level = {CoreSettings::GetActiveLevel(), LevelClock::GetTime(), core.levelEnd, core.levelFailed};
    return state;
}

bool CanDriveLevel() {
    const Object& car = *LevelCore::INSTANCE->player;
    return !LevelCore::IsScreenDisplay() && !car.Get<Rigidbody>()->IsKinematic() && !car.Get<Car>()->block;
}

}  // namespace

GameState ReadState() {
    if (LevelCore::INSTANCE) return ReadLevel();
    return Ridu2017GameCore::INSTANCE ? ReadCareer() : GameState{};
}

Ref<Object> PlayerVehicle() {
    if (LevelCore::INSTANCE) return LevelCore::INSTANCE->player;
    return Ridu2017GameCore::INSTANCE ? Ridu2017GameCore::INSTANCE->car->object : nullptr;
}

bool PlayerHasControl() {
    if (LevelCore::INSTANCE) return CanDriveLevel();
    // The statuses can be read with no car about, so the vehicle test comes first and rules out a
    // menu scene. Both statuses must be Run; either one alone is not enough.
    return PlayerVehicle() && Ridu2017CarSettings::carStatus == CarStatus::Run &&
           Ridu2017CarSettings::carSpotStatus == CarStatus::Run && !Ridu2017GameplayMenager::carIsBlock;
}

std::vector<Ref<Object>> ObjectsCalled(std::string_view name) {
    std::vector<Ref<Object>> found;
    CollectCalled(RootObjects(), name, found);
    return found;
}

}  // namespace kerb
