/*
 * Plays a taxi client's way in and out as a chain of tweens and animation callbacks. GoToCar holds
 * the car and leads through MoveToCar, FindPathToDoor and GoPath to SitInCar; the door steps
 * follow, and SetOnMeta gives the car back. GetOutOfTheCar starts the way out, which ends with the
 * client walking off. The body is a child of the client object on foot and of the car during the
 * ride, so local positions change meaning between the two halves.
 */
#include "career/dispatch/taxi_gameplay.h"
#include "career/jobs/client_body.h"
#include "career/jobs/client_manager.h"
#include "career/jobs/client_pathfinding.h"
#include "career/jobs/fare.h"
#include "career/jobs/passenger.h"
#include "career/jobs/spots.h"
#include "career/state/car_settings.h"
#include "career/state/edition.h"
#include "career/state/game_core.h"
#include "career/state/game_switch.h"
#include "career/state/gameplay_manager.h"
#include "career/vehicle/camera_manager.h"
#include "career/vehicle/car.h"
#include "career/vehicle/car_prefab.h"
#include "career/vehicle/taxi_door.h"
#include "platform/core.h"
#include "services/stats.h"
#include "shared/start_animation.h"

namespace kerb {
namespace {

// Distance units a second: a hop of 6 takes 3 seconds.
constexpr float kWalkingSpeed = 2;
constexpr float kWalkOffHeight = 0.066f;  ///< above the client object

/// The points by which a client at `from` gets round the car to the door the shorter way; not the door
/// itself.
std::vector<Ref<Object>> WayRound(const Ridu2017ClientPathfinding& path, Vec3 from, Vec3 door) {
    const int start = path.GetNearestPointId(from, door);
    // With no nearest point the list is empty, and the client walks straight to the door.
    if (start < 0) return {};
    // The reverse list is taken to hold the same points backwards, so the index is mirrored: of 8
    // points, number 2 becomes 8 - 1 - 2 = 5.
    const int reverseStart = static_cast<int>(path.points.size()) - 1 - start;
    const float normal = Ridu2017ClientPathfinding::GetPointsDistance(path.points, start, door);
    const float reverse =
        Ridu2017ClientPathfinding::GetPointsDistance(path.reversePoints, reverseStart, door);
    Log("FindPathToDoor normalDistance: {} reverseDistance {}", normal, reverse);
    // On equal distances the normal direction wins.
    if (reverse < normal) return {path.reversePoints.begin() + reverseStart, path.reversePoints.end()};
    return {path.points.begin() + start, path.points.end()};
}

}  // namespace

void Ridu2017Passenger::GoToCar() {
    Ridu2017Stats::SendNewEvent("Client - GoToCar");
    type = Ridu2017PassengerType::Active;
    Ridu2017CarSettings::carStatus = CarStatus::Pause;
    Ridu2017GameCore::ClientInCar();
    if (passenger) kerb::Destroy(passenger->Get<NPC>());
    Ridu2017GameplayMenager::BlockCar();
    Ridu2017GameplayMenager::LockCar();
    Ridu2017CameraMenager::StartClientAnimation();
    isIdle = false;
    spot->SetActive(false);
    Ridu2017Fare::isVip = vip;
    // The bus edition leaves here, so the walk and the removal of the marker below belong to the
    // taxi alone.
    if (IsBusEdition()) return GoToBus();

    MoveToCar();
    const auto marker = clientPositionSpot->GetInChildren<Ridu2017ClientSpotCloud>(Inactive::Include);
    if (marker) kerb::Destroy(marker->object);
}

void Ridu2017Passenger::MoveToCar() {
    if (!Ridu2017GameSwitch::GameIsEngineV2()) taxiV1Gameplay->ClientGoToCar();
    startAnimation->PlayAnimation("walk");
    FindPathToDoor();
}

void Ridu2017Passenger::FindPathToDoor() {
    if (const Ref<Ridu2017ClientPathfinding> path = car->GetInChildren<Ridu2017ClientPathfinding>()) {
        // Kept for later: SitInCar adds it to the seat height and GetOutOfTheCar takes it off
        // again. Without a path component it stays 0.
        clientYPosFix = path->clientYPosFix;
        pathPoints = WayRound(*path, clientPositionSpot->Position(), target->Position());
    }
    // Added even when no way round was found, so GoPath has at least one point to take.
    pathPoints.push_back(target);
    GoPath();
}

void Ridu2017Passenger::GoPath() {
    // The index moves on before the next step is chosen, so it equals the size once the last point
    // is taken. With three points, the first two hops lead back to GoPath and the third to
    // LookAtDoor.
    const Vec3 point = pathPoints.at(pathCount++)->Position();
    // Held at the client object's height, so the body doesn't climb or sink towards a point set
    // higher or lower.
    targetPosition = WithY(point, object->Position().y);
    const auto next =
        pathCount == pathPoints.size() ? &Ridu2017Passenger::LookAtDoor : &Ridu2017Passenger::GoPath;
    // The tween works in world space, but the time is measured in the client object's frame, where
    // the body's local position lives.
    TweenPosition(passenger, targetPosition, SecondsToWalk(object->ToLocal(point)))
        .Ease(Ease::Linear)
        .Then(this, next);
    TurnToward(targetPosition);
}

float Ridu2017Passenger::SecondsToWalk(Vec3 localPoint) const {
    return Distance(localPoint, passenger->LocalPosition()) / kWalkingSpeed;
}

void Ridu2017Passenger::TurnToward(Vec3 point) const {
    TweenLookAt(passenger, point, 0.25f).Ease(Ease::Linear);
}

void Ridu2017Passenger::LookAtDoor() {
    TweenRotation(passenger, target->Rotation(), 0.2f).Then(this, &Ridu2017Passenger::SitInCar);
}

void Ridu2017Passenger::SitInCar() {
    startAnimation->CrossFadeAnimation("carSitLow Mirror");
    targetPosition = WithY(target->Position(), object->Position().y + clientYPosFix);
    // Nothing is chained here: the door steps that follow are not started by this tween. The slide
    // begins after 0.8 seconds and ends at 1.8.
    TweenPosition(passenger, targetPosition, 1).Delay(0.8f).Ease(Ease::Linear);
}

void Ridu2017Passenger::OpenDoor() {
    Log("OpenDoor");
    car->Get<Ridu2017TaxiDoor>()->Open(0);
    car->Get<Ridu2017CarAudio>()->PlayOpenDoor();
}

// Only starts the door moving; the sound waits for DoorClosed.
void Ridu2017Passenger::DoorClose() {
    Log("DoorClose");
    car->Get<Ridu2017TaxiDoor>()->Close(0);
}

void Ridu2017Passenger::DoorClosed() {
    Log("DoorClosed");
    passenger->SetActive(false);
    // From here the hidden body travels with the car, and GetOutOfTheCar relies on that to place
    // it.
    passenger->SetParent(car);
    object->GetInChildren<Ridu2017PassengerCarDetectior>()->SetTargetSpot(true);
    Ridu2017CarSettings::carStatus = CarStatus::Run;
    car->Get<Ridu2017CarAudio>()->PlayCloseDoor();
    SetOnMeta();
}

// Returns control to the player: ends the camera animation and lifts the block that GoToCar set.
void Ridu2017Passenger::SetOnMeta() {
    Log("SetOnMeta");
    clientMenager->SetClientOnMeta(object);
    Ridu2017CameraMenager::EndClientAnimation();
    Ridu2017GameplayMenager::UnblockCar();
    Ridu2017CarSettings::carSpotStatus = CarStatus::Run;
    if (!Ridu2017GameSwitch::GameIsEngineV2()) taxiV1Gameplay->MoveClientToMeta();
}

void Ridu2017Passenger::GetOutOfTheCar() {
    Ridu2017CarSettings::carStatus = CarStatus::Pause;
    Log("GetOutOfTheCar {}", passenger->name);
    Ridu2017GameCore::CarOnTarget();
    spot->SetActive(false);

    // The pose is given in the car's frame, so it must be set while the car is still the parent,
    // before the body goes back to the client object.
    passenger->SetLocalRotation(kNoRotation);
    passenger->SetLocalPosition(targetOUT->LocalPosition() - clientYPosFix * kUp);
    passenger->SetParent(object);
    passenger->SetActive(true);
    startAnimation->PlayAnimation("GetOffFromCar");
}

void Ridu2017Passenger::GetOffFromCarEnd() {
    Log("GetOffFromCarEnd {}", passenger->name);
    startAnimation->PlayAnimation("turn 90 left");
    car->Get<Ridu2017CarAudio>()->PlayCloseDoor();
}

void Ridu2017Passenger::Turn90LeftComplete() {
    Log("Turn90LeftComplete");
    startAnimation->CrossFadeAnimation("walk");
    const Vec3 away = car->GetInChildren<Ridu2017CarPrefab>()->goAway->Position();
    // Converted to the client object's frame, as both the local tween and SecondsToWalk expect.
    // TurnToward below takes the world point instead, at the body's own height so that it doesn't
    // tilt.
    targetPosition = WithY(object->ToLocal(away), kWalkOffHeight);
    TweenLocalPosition(passenger, targetPosition, SecondsToWalk(targetPosition))
        .Ease(Ease::Linear)
        .Then(this, &Ridu2017Passenger::GetOffComplete);
    TurnToward(WithY(away, passenger->Position().y));
    // Set as the walk begins, so the car spot doesn't wait for the client to finish leaving.
    Ridu2017CarSettings::carSpotStatus = CarStatus::Run;
}

void Ridu2017Passenger::GetOffComplete() {
    Log("GetOffComplete2");
    Ridu2017Stats::SendNewEvent("Client - GetOutCarComplete");
    // The last clip of the ride; Turn90RightComplete then removes the client.
    startAnimation->PlayAnimation("turn 90 right");
}

}  // namespace kerb
