/*
 * Populates curved paths near the player within two budgets, one shared by all paths and one for
 * each street. A street lays spawn points along its path; one that the view trigger enters sends
 * out a traveller, which a PathFollower then carries. When the trigger leaves the traveller, its
 * spawn point destroys it and gives both counts back. A crash takes a car off the path but not out
 * of the counts, so a wreck holds its place until the view leaves it.
 */
#include "world/traffic/path_traffic.h"

#include "platform/core.h"
#include "platform/navigation/path_follower.h"
#include "platform/physics/physics.h"

namespace kerb {
namespace {

/// The view reaches far, so a spawn point comes into it well ahead of the player. Only a vehicle that has
/// just been put down, as a respawn does, finds one this close: a traveller sent out there would start inside
/// it, and the two would hold each other up for good.
constexpr float kClearOfThePlayer = 20;  ///< units

bool IsPlayersView(const Collider& collider) { return collider.object->name == "CarViewCollider"; }

}  // namespace

void StreetSettings::OnStart() {
    if (!INSTANCE) INSTANCE = this;
}

Ref<Object> StreetSettings::GetCar() {
    const std::vector<Ref<Object>>& types = INSTANCE->carType;
    if (types.empty()) return nullptr;
    // The index outlives any one list, so it is wrapped before use: 5 with three templates gives
    // template 2, and the next turn is 0.
    const size_t turn = static_cast<size_t>(carTypeId) % types.size();
    carTypeId = static_cast<int>((turn + 1) % types.size());
    return types[turn];
}

void PathStreet::OnStart() {
    if (!pathContainer->isBezier) return;
    pathDetail = pathContainer->detail;
    const std::vector<Vec3> points = pathContainer->SampledPoints();
    const int stride = pathContainer->PointsPerWaypoint();
    // With 40 samples and 10 for each waypoint, four spawn points are laid, at samples 0, 10, 20
    // and 30.
    spawnCount = static_cast<int>(points.size()) / stride;
    for (int i = 0; i < spawnCount; ++i) {
        const Ref<Object> point = Copy(spawnPrefab, object);
        point->name = fmt::format("Spawn point {}", i + 1);
        point->SetPosition(points[static_cast<size_t>(stride) * i]);
        const auto spawn = point->Get<PathSpawn>();
        spawn->street = this;
        spawn->pathContainer = pathContainer;
        spawn->spawnPointId = i;
        spawn->reverse = reverse;
        point->SetActive(true);
    }
}

void PathSpawn::OnTriggerEnter(Collider& other) {
    if (!IsPlayersView(other)) return;
    if (Distance(other.object->Position(), object->Position()) < kClearOfThePlayer) return;
    CreateNPCar();
}

void PathSpawn::CreateNPCar() {
    // All limits are tested before a template is asked for, since GetCar moves on to the next type
    // with each call. The counts rise after the template is known, so a failure leaves them alone.
    if (childCount != 0 || !StreetSettings::CheckEmptyCar() || !street->CheckEmptyCar()) return;
    const Ref<Object> prefab = NextTemplate();
    if (!prefab) return LogError("{} has nothing to send out", street->object->name);
    street->AddCar();
    ++childCount;

    npCar = Copy(prefab, object);
    npCar->SetLocalPosition(kZero);
    const auto traveller = npCar->Get<PathTraveller>();
    traveller->spawnPointId = spawnPointId;
    traveller->spawn = this;
    traveller->pathContainer = pathContainer;
    traveller->reverse = reverse;
    // Switched on after its fields are set, because PathTraveller::OnStart hands them to the
    // follower.
    npCar->SetActive(true);
    StreetSettings::AddCar();
}

void PathSpawn::DestroyNPCar() {
    // Without this a second call would lower both counts again.
    if (childCount == 0) return;
    Destroy(npCar);
    npCar = nullptr;
    childCount = 0;
    StreetSettings::DestroyCar();
    street->DestroyCar();
}

void PathTraveller::OnStart() {
    mover = object->Add<PathFollower>();
    mover->path = pathContainer;
    mover->startWaypoint = spawnPointId;
    mover->isReversed = reverse;
    mover->speed = speed / 10;
}

void PathTraveller::OnTriggerExit(Collider& other) {
    if (IsPlayersView(other)) DestroyMe();
}

void PathTraveller::DestroyMe() {
    // Leaves the spawn point alone if it no longer holds this traveller.
    if (spawn->npCar == object) spawn->DestroyNPCar();
}

void PathTraveller::DestroyAnimation() {
    if (mover) mover->Stop();
    Destroy(Ref<Component>(mover));
    for (const Ref<Object>& part : {lodCollider, collisionLights}) {
        if (part) part->SetActive(true);
    }
}

// Speed runs down to -150 while braking, though the follower is given no less than 0. From 150 the
// car stands after 30 frames; once it has reached -150, it needs 100 frames after release before
// it moves again, which gives a pause.
void StreetCar::OnFrame() {
    if (speed > targetSpeed && targetSpeed < 0) {
        speed -= 5;
    } else if (speed < targetSpeed && targetSpeed > 0) {
        speed += 1.5f;
    }
    if (mover) mover->speed = std::max(speed, 0.0f) / 10;
}

void StreetCarRadar::OnTriggerEnter(Collider& other) {
    Log("Radar Collider Enter name: {}", other.object->name);
    isBlocked = true;
    obstacle = other.object;
    object->GetInParents<StreetCar>()->Breake();
}

void StreetCarRadar::OnTriggerExit(Collider& other) {
    Log("Radar Collider Enter name: {}", other.object->name);
    Release();
}

// A car ahead that is removed raises no exit.
void StreetCarRadar::OnStep() {
    if (isBlocked && !obstacle) Release();
}

void StreetCarRadar::Release() {
    isBlocked = false;
    object->GetInParents<StreetCar>()->Unbreake();
}

void StreetCarCollider::OnTriggerEnter(Collider& other) {
    const std::string& name = other.object->name;
    Log("Collider Enter name: {}", name);
    // "Body Collider" counts for the first hit alone, while the other two names always pass.
    if (name != "PlayerCarCollider" && name != "Lod Collider" && (name != "Body Collider" || test)) return;
    test = true;
    const auto car = object->GetInParents<StreetCar>();
    car->DestroyAnimation();
    // Physics takes over once the follower has been stopped; before that, both would move the car.
    car->object->Get<Rigidbody>()->SetKinematic(false);
    Destroy(object);
}

}  // namespace kerb
