/*
 * Puts a piece of trash at a detector on request and removes it once the player is far away; the
 * piece hangs below its detector, which is how CreateTrash() sees that the place is still taken.
 */
#include "world/trash.h"

#include "platform/core.h"
#include "world/dismiss.h"
#include "world/traffic/traffic_manager.h"

namespace kerb {

void Ridu2017Trash::OnStep() {
    if (!Ridu2017TrafficManager::IsOutOfRange(object->Position())) return;
    Ridu2017TrashMenager::DestroyTrash();
    Dismiss(object);
}

void Ridu2017Trash::OnTriggerEnter(Collider& /*other*/) {
    Log("Ridu2017Trash");
    if (!destroyObj) return;
    Destroy(destroyObj);
    if (destroyEffect) destroyEffect->SetActive(true);
}

void Ridu2017TrashMenager::OnStart() {
    INSTANCE = this;
    trashTypeCount = static_cast<int>(trashObjects.size());
}

void Ridu2017TrashMenager::CreateTrash(Ref<Object> detector) {
    if (INSTANCE && !detector->GetInChildren<Ridu2017Trash>()) INSTANCE->CreateTrashObject(detector);
}

Ref<Object> Ridu2017TrashMenager::GetRandomTrash() {
    if (trashTypeCount == 0) {
        LogError("Ridu2017TrashMenager has no trash");
        return nullptr;
    }
    // trashId starts at -1, so the first call gives entry 0. The check above keeps the modulo from
    // dividing by zero.
    trashId = (trashId + 1) % trashTypeCount;
    return trashObjects[trashId];
}

void Ridu2017TrashMenager::CreateTrashObject(Ref<Object> detector) {
    if (superTrashObjects.size() < 4) return LogError("Ridu2017TrashMenager needs four super trash objects");
    const Ref<Object> trash = Copy(superTrashObjects[3]);
    trash->SetParent(detector);
    trash->SetLocalPosition({Random().Chance(0.5f) ? 5.2f : -5.2f, 0.4f, 0});
    // Without this component the piece would neither be found by CreateTrash() nor cleared far
    // from the player.
    if (!trash->Get<Ridu2017Trash>()) trash->Add<Ridu2017Trash>();
    trash->SetActive(true);
}

}  // namespace kerb
