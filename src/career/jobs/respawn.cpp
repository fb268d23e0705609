/*
 * Puts the player's car back on a road and holds a short lock while it settles. Respawn() branches
 * on the game engine version: the open city uses the last street detector recorded by
 * SetLastStreetDetector, the town uses its nearest usable node, and both fall back to the start
 * pose when they have none. The old traffic is cleared first, and each branch ends in PutCar,
 * whose Unlock sequence releases the static lock.
 */
#include "career/jobs/respawn.h"

#include "career/dispatch/client_grid.h"
#include "career/jobs/client_manager.h"
#include "career/jobs/pickups.h"
#include "career/state/car_settings.h"
#include "career/state/game_switch.h"
#include "career/state/gameplay_manager.h"
#include "career/vehicle/camera_manager.h"
#include "career/vehicle/hands.h"
#include "career/vehicle/vehicle_control.h"
#include "platform/core.h"
#include "platform/physics/rigidbody.h"
#include "services/stats.h"
#include "world/crossings/cars_creator.h"
#include "world/traffic/line_generator.h"
#include "world/traffic/path_traffic.h"
#include "world/traffic/traffic_detector.h"
#include "world/traffic/traffic_manager.h"

namespace kerb {
namespace {

// The right-hand lane, in a street detector's frame.
constexpr Vec3 kLaneOfFour{3.75f, 0.25f, 0};
constexpr Vec3 kLaneOfTwo{-1.15f, 0.25f, 0};

// The eastbound lane beyond a node of the town.
constexpr Vec3 kLaneFromNode{30, 0.5f, -7};
constexpr float kEast = 90;

}  // namespace

void Ridu2017CarRespawn::OnStart() {
    INSTANCE = this;
    positions.at(0) = startPosition->Position();
    // Only the town needs its nodes gathered. Without them the list stays empty, and RespawnV1
    // goes to the start.
    if (Ridu2017GameSwitch::GameIsEngineV2() || !detectorsV1) return;
    respawnPointsV1 = detectorsV1->GetAllInChildren<Ridu2017Taxi1TrafficDetector>(Inactive::Include);
    // The nodes are tested once, here. One that stops or starts qualifying later does not change
    // the list.
    std::erase_if(respawnPointsV1,
                  [](const auto& node) { return !node->onGameArea || !node->CheckAllDetectors(); });
}

void Ridu2017CarRespawn::Respawn() {
    if (Ridu2017CarSettings::carSpotStatus == CarStatus::Pause) return;
    Ridu2017Stats::SendNewEvent("HUD - Respawn - Press");
    respawnLock = true;
    Ridu2017GameSwitch::GameIsEngineV2() ? RespawnInOpenCity() : RespawnV1();
}

void Ridu2017CarRespawn::RespawnInOpenCity() {
    if (Ridu2017GameplayMenager::carIsEmpty) Ridu2017ClientMenager::DestroyAllClients();
    Ridu2017BonusMenager::DestroyAllBonus();
    Ridu2017TrafficManager::DestroyAllCars();
    Log("Respawn");
    if (!detector) return RespawnOnStart();

    const Object& point = *detector->object;
    const bool isFourLine = point.GetInParents<Ridu2017TrafficLineGenerator>()->isFourLine;
    // The offset is turned with the detector, so the lane follows the street's heading. The car
    // takes that heading too.
    PutCar(point.ToWorld(isFourLine ? kLaneOfFour : kLaneOfTwo), point.Rotation());
}

void Ridu2017CarRespawn::RespawnOnStartPosition() {
    Log("RespawnOnStartPosition");
    INSTANCE->RespawnOnStart();
}

void Ridu2017CarRespawn::RespawnOnStart() {
    Log("RespawnOnStart");
    PutCar(positions.at(0), Euler(rotations.at(0)));
}

void Ridu2017CarRespawn::RespawnV1() {
    carsCreator->KillAllCars();
    // A wreck on a curved street stays while it is in view, and it may lie on the lane the car is put in.
    for (const Ref<StreetSpawn>& spawn : FindAll<StreetSpawn>()) spawn->DestroyNPCar();
    // This must come before the search below, as taking the minimum of an empty range is
    // undefined.
    if (respawnPointsV1.empty()) return RespawnOnStart();
    const auto distanceToCar = [this](const auto& node) {
        return Distance(node->object->Position(), car->Position());
    };
    const Vec3 nearest = std::ranges::min(respawnPointsV1, {}, distanceToCar)->object->Position();
    // Unlike the open city's, this offset runs along the world's axes: whichever node is nearest,
    // the car stands 30 further along x and 7 back along z, and faces the same way.
    PutCar(Flat(nearest) + kLaneFromNode, Euler(0, kEast, 0));
}

void Ridu2017CarRespawn::SetLastStreetDetector(Ref<Ridu2017TrafficDetector> passed) {
    Log("SetLastStreetDetector: {}", passed->activeClient ? passed->activeClient->name : "");
    // A detector with an active client leaves the earlier one in force.
    if (!passed->activeClient) detector = passed;
}

// The body is stopped before it is moved, so that the old motion is not carried into the new
// place. The lock outlasts this call, since Unlock waits a second before it clears it and wakes
// the body.
void Ridu2017CarRespawn::PutCar(Vec3 position, Quat rotation) {
    car->Get<Rigidbody>()->Stop();
    car->Get<VehicleControl>()->ColisionDetection();
    car->SetPose(position, rotation);
    hand->ResetValue();
    Ridu2017CameraMenager::RespawnUpdate();
    Unlock();
}

Sequence Ridu2017CarRespawn::Unlock() {
    co_await Seconds(1);
    respawnLock = false;
    car->Get<Rigidbody>()->WakeUp();
}

}  // namespace kerb
