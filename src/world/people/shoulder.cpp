/*
 * Keeps walkers on one stretch of roadside at a time. A trigger's contact reaches `Enter`, which
 * has the parent manager clear the previous stretch before two new figures set out from the
 * opposite ends.
 */
#include "world/people/shoulder.h"

#include "platform/core.h"
#include "platform/render/mesh_renderer.h"
#include "world/people/walker.h"

namespace kerb {

void Ridu2017ShoulderManager::Configure() {
    constexpr float kWidth = 30;
    // With `lengthCount` 2 the length is 30, so the scale is {30, 1, 30} and the centre {-15.5, 0,
    // 14.5}.
    detector->SetLocalScale({kWidth, 1, GetLength()});
    detector->SetLocalPosition({-kWidth / 2 - 0.5f, 0, GetLength() / 2 - 0.5f});
}

void Ridu2017ShoulderManager::Enter() {
    if (isActive) return;
    const auto manager = object->GetInParents<Ridu2017ShoulderNPCManager>();
    // Comes before `isActive` is set, so that `Disable` does nothing if the manager still holds
    // this very stretch.
    manager->SetActiveShoulder(object);
    isActive = true;
    leftNPC = manager->GetNPC();
    rightNPC = manager->GetNPC();
    SendOut(leftNPC, left, -1);
    SendOut(rightNPC, right, 1);
}

void Ridu2017ShoulderManager::SendOut(Ref<Object> figure, Ref<Object> anchor, float direction) const {
    if (!figure) return;
    figure->SetParent(anchor);
    figure->SetLocalPosition(kZero);
    figure->SetLocalEuler({0, 180, 0});

    // Read back from the detector, so `Configure` must have sized it first: a scale of 30 gives a
    // walk of 29.
    const float length = detector->LocalScale().z - 1;
    const auto walker = figure->Get<Ridu2017NPC>();
    // The walker sets `direct` to 1 as it starts, so it is the target position below that sends
    // the left figure backward.
    walker->SetSettings(length, direction);
    // A walker goes by world positions, wherever its stretch lies.
    walker->SetRoadPosition(anchor->Position());
    walker->SetStartPosition(anchor->Position());
    walker->SetTargetPosition(anchor->Position() + object->Forward() * (length * direction));
    figure->SetActive(true);
}

void Ridu2017ShoulderManager::Disable() {
    if (!isActive) return;
    isActive = false;
    Destroy(leftNPC);
    Destroy(rightNPC);
}

void Ridu2017ShoulderCarDetector::OnStart() {
    shoulderManager = object->GetInParents<Ridu2017ShoulderManager>();
    if (const auto marker = object->Get<MeshRenderer>()) marker->SetEnabled(false);
}

void Ridu2017ShoulderNPCManager::OnStart() {
    streetObjects = object->GetAllInChildren<Ridu2017ShoulderManager>();
}

void Ridu2017ShoulderNPCManager::SetActiveShoulder(Ref<Object> segment) {
    if (activeShoulder) activeShoulder->Get<Ridu2017ShoulderManager>()->Disable();
    activeShoulder = segment;
}

Ref<Object> Ridu2017ShoulderNPCManager::GetMetaPoint(Ref<Object> segment) const {
    // Compares each stretch but the last: of A, B and C, A gives B, while C or a stranger falls
    // through to A.
    for (size_t i = 1; i < streetObjects.size(); ++i) {
        if (streetObjects[i - 1]->object == segment) return streetObjects[i]->object;
    }
    return streetObjects.empty() ? nullptr : streetObjects.front()->object;
}

}  // namespace kerb
