/*
 * Gives figures varied looks. `PasserBy` draws gender and look by chance, while `GetNPC` goes
 * round the templates and keeps a separate place in the looks of each gender.
 */
#include "world/people/walker_source.h"

#include "platform/core.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {

void WearLook(const Object& figure, std::span<const Vec2> looks, int index) {
    if (index >= std::ssize(looks)) return LogError("{} has no look {}", figure.name, index);
    // Includes inactive parts, because figures are dressed before they are shown.
    for (const auto& skin : figure.GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
        skin->uvOffset = looks[index];
    }
}

void PasserBy::OnStart() {
    const Figure& figure = Random().Chance(0.5f) ? man : woman;
    WearLook(*figure.body, figure.looks, Random().Index(kLooksPerGender));
    figure.body->SetActive(true);
}

Ref<Object> WalkerSource::GetNPC() {
    // Also catches an empty list, for which the remainder below would divide by zero.
    if (idp >= std::ssize(npcObjects)) {
        LogError("{} has no walker templates", object->name);
        return nullptr;
    }
    const Ref<Object> walker = Copy(npcObjects[idp]);
    idp = (idp + 1) % static_cast<int>(npcObjects.size());

    // A copy's name carries the suffix; any other name counts as a woman.
    const bool isMan = walker->name == "Man(Clone)";
    int& look = isMan ? manIdp : womanIdp;
    WearLook(*walker, isMan ? manTextureOffset : womanTextureOffset, look);
    look = (look + 1) % kLooksPerGender;
    return walker;
}

}  // namespace kerb
