// Swaps the body of the one player car for that of a catalogue model.
#include "career/jobs/car_covered.h"
#include "career/jobs/client_pathfinding.h"
#include "career/state/car_settings.h"
#include "career/state/edition.h"
#include "career/state/game_switch.h"
#include "career/vehicle/camera_manager.h"
#include "career/vehicle/car_damage.h"
#include "career/vehicle/car_lights.h"
#include "career/vehicle/car_manager.h"
#include "career/vehicle/car_prefab.h"
#include "career/vehicle/taxi_door.h"
#include "career/vehicle/tire_controller.h"
#include "platform/core.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/store/store.h"
#include "shared/layers.h"

namespace kerb {
namespace {

// Levels count from the part itself: 1 would leave it under its present parent, 2 puts it under
// its grandparent, beside that parent.
void MoveUp(Object& part, int levels) {
    Ref<Object> ancestor = part;
    for (int level = 0; level < levels; ++level) ancestor = ancestor->Parent();
    part.SetParent(ancestor);
}

/// At once for searches and physics, though it lingers until the frame ends.
void Scrap(const Ref<Object>& part) {
    if (part) part->SetActive(false);
    Destroy(part);
}

/// Only the chase camera ever sees the body.
void AimLensFlares(const Object& body) {
    // Inactive children are included so that a flare switched on later already has its camera.
    for (const auto& flare : body.GetAllInChildren<Ridu2017CarLensFlare>(Inactive::Include)) {
        flare->cameraTransform = Ridu2017CameraMenager::INSTANCE->cameraOutside;
    }
}

}  // namespace

// Does nothing without a shopCar. ReplaceBody has to run before the other replacements, because
// they take their parts from the record on the new copy and not from carPrefab. The car is put in
// its place last, once it is complete.
void Ridu2017CarManager::ChangeCar(bool isLocked) {
    if (!shopCar) return;
    if (carCovered) AcquireAtDealer();
    carPrefab = shopCar->GetInChildren<Ridu2017CarPrefab>();

    const Ref<Ridu2017CarPrefab> body = ReplaceBody();
    ReplaceDoor(*body);
    carLights->TakeLamps(*body->object->GetInChildren<Ridu2017CarPrefabLights>());
    AimLensFlares(*body->object);
    MoveMarkers(*body);
    ReplaceTyres(*body);
    ReplaceCollisionBody(*body);
    PlaceRebuiltCar(isLocked);
}

void Ridu2017CarManager::AcquireAtDealer() {
    // Clearing carCovered here makes later calls of ChangeCar skip this method until the field is
    // set again.
    std::exchange(carCovered, nullptr)->GetInChildren<Ridu2017CarCovered>(Inactive::Include)->UnlockCar();
    // A car already marked as bought keeps its stored record and levels; only a first purchase
    // writes the record and sets fuel and condition to 1.
    if (!Store::GetBool(CarBoughtKey(carName))) {
        StoreAsBought({carName, carPrice, carSpeed, carFuel, carCondition});
        Ridu2017CarSettings::SetFuelPercent(1);
        Ridu2017CarSettings::SetConditionPercent(1);
    }
    Store::SetText(kPlayerCarKey, carName);
}

Ref<Ridu2017CarPrefab> Ridu2017CarManager::ReplaceBody() {
    Scrap(playerCarBodyMesh);
    // The object copied must itself carry the Ridu2017CarPrefab, since the record returned below
    // is looked up on the copy and not among its children.
    playerCarBodyMesh = Copy(carPrefab->body.body, playerCarBody);
    playerCarBodyMesh->SetLocalPosition(carPrefab->body.position);
    playerCarBodyMesh->SetLocalEuler(carPrefab->body.rotation);
    playerCarBodyMesh->SetLocalScale(carPrefab->body.scale);
    // Done while the copy is still one tree, so that parts moved up out of it later are on the
    // player's layer too.
    playerCarBodyMesh->SetLayerOfTree(kLayerPlayerBody);
    return playerCarBodyMesh->Get<Ridu2017CarPrefab>();
}

void Ridu2017CarManager::ReplaceDoor(const Ridu2017CarPrefab& body) {
    // The previous door was moved up out of its place in the model, so it is scrapped separately
    // from the old body.
    Scrap(playerCarBodyDoor);
    playerCarBodyDoor = body.door.body;
    // A newType door starts two levels deeper, so climbing 4 instead of 2 brings both kinds to the
    // same height in the tree. A model without a door passes null on to SetDoor.
    if (playerCarBodyDoor) MoveUp(*playerCarBodyDoor, body.door.newType ? 4 : 2);
    playerCar->Get<Ridu2017TaxiDoor>()->SetDoor(playerCarBodyDoor);
}

// Moves the car's existing marker objects instead of replacing them, so references held to them
// stay valid. It copies world positions, which are right only after ReplaceBody has posed the
// copy.
void Ridu2017CarManager::MoveMarkers(const Ridu2017CarPrefab& body) {
    playerCarBodyTurbo1->SetPosition(body.exhaustPipe1->Position());
    playerCarBodyTurbo2->SetActive(static_cast<bool>(body.exhaustPipe2));
    if (body.exhaustPipe2) playerCarBodyTurbo2->SetPosition(body.exhaustPipe2->Position());
    playerCarClient->SetPosition(body.clientDoorPosition->Position());
    playerCarClientOut->SetPosition(body.clientOutDoorPosition->Position());
    playerCarFuelPistol->SetPosition(body.fuelPistolPosition->Position());
    if (const auto path = body.object->GetInChildren<Ridu2017ClientPathfinding>()) clientPath = path->object;
}

void Ridu2017CarManager::ReplaceTyres(const Ridu2017CarPrefab& body) {
    const auto& [fl, fr, bl, br] = body.wheels;
    tireController->SetRootObject(body.object);
    tireController->SetTirePosition(fl->LocalPosition(), fr->LocalPosition(), bl->LocalPosition(),
                                    br->LocalPosition());
    tireController->SetTireScale(fl->LocalScale(), fr->LocalScale(), bl->LocalScale(), br->LocalScale());
    tireController->SetTireVectorSpeed(body.tireFLV, body.tireFRV, body.tireBLV, body.tireBRV);
    tireController->SetTireLook(body);
    // The model's wheels serve only as patterns for the tire controller. They go last, since the
    // calls above still read their positions and scales and hand over the record that refers to
    // them.
    for (const Ref<Object>& wheel : {fl, fr, bl, br}) Scrap(wheel);
}

void Ridu2017CarManager::ReplaceCollisionBody(const Ridu2017CarPrefab& body) {
    // Must run while carColliderObject still names the old collision body, whose
    // Ridu2017CarCollider the new one takes over from. The exchange below then stores the new
    // object and scraps the old.
    body.bodyCollider->Add<Ridu2017CarCollider>()->TakeOver(*carColliderObject->Get<Ridu2017CarCollider>());
    Scrap(std::exchange(carColliderObject, body.bodyCollider));
    MoveUp(*carColliderObject, 3);
    carPresence->Get<Collider>()->SetShape(carColliderObject->Get<Collider>()->GetShape());
}

// Outside engine V2 the car goes home, and only there does isLocked darken it. Under V2 it goes
// home if IsHome is set, otherwise to carTargetPosition.
void Ridu2017CarManager::PlaceRebuiltCar(bool isLocked) {
    if (!Ridu2017GameSwitch::GameIsEngineV2()) {
        SetHomePosition();
        Ridu2017CameraMenager::FastOutCameraUpdate();
        Log("Car is isLocked {} manager", isLocked ? "True" : "False");
        if (isLocked) SetDarkMaterial();
    } else if (IsHome) {
        // A kinematic body is not moved by gravity or contacts, so the car holds its place until
        // UnlockRigidbody releases it 0.01 seconds later.
        playerCar->Get<Rigidbody>()->SetKinematic(true);
        SetHomePosition();
        After(0.01f, &Ridu2017CarManager::UnlockRigidbody);
    } else {
        SetPosition();
    }
}

void Ridu2017CarManager::SetDarkMaterial() {
    for (const Ref<MeshRenderer>& part : playerCar->GetAllInChildren<MeshRenderer>()) {
        // Fills every material slot, so parts with several materials turn dark as a whole. The
        // shadow is spared by its exact object name, which models have to keep.
        if (part->object->name != "Shadow") std::ranges::fill(part->materials, darkMaterial);
    }
}

void Ridu2017CarManager::SetHomePosition() {
    Log("SetHomePosition");
    const GameName edition = Ridu2017EngineSettings::GetGameName();
    const Ref<Object> home = edition == GameName::Bus_1    ? homePointBus_1
                             : edition == GameName::Taxi_1 ? homePointTaxi_1
                                                           : homePoint;
    playerCar->SetPosition(home->Position());
    playerCar->SetLocalEuler(home->LocalEuler());
    // Stopped after the move, so that the car does not carry its earlier motion into the new
    // place.
    playerCar->Get<Rigidbody>()->Stop();
}

void Ridu2017CarManager::SetPosition() {
    playerCar->SetPose(carTargetPosition->Position(), carTargetPosition->Rotation());
    Ridu2017CameraMenager::RespawnUpdate();
}

void Ridu2017CarManager::UnlockRigidbody() { playerCar->Get<Rigidbody>()->SetKinematic(false); }

void Ridu2017CarManager::UpdateCameraPosition() {
    Ridu2017CameraMenager::FastOutCameraUpdate();
    playerCar->SetLocalEuler({0, 90, 0});
}

}  // namespace kerb
