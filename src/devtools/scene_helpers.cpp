/*
 * Small scene hooks that act at start or on an event: two change the scene, by removing colliders
 * or activating listed objects, and two only write to the log.
 */
#include "devtools/scene_helpers.h"

#include "platform/device/log.h"
#include "platform/physics/collider.h"

namespace kerb {

void Pavements::OnStart() {
    for (const Ref<Collider>& collider : CollidersOf<Collider::Mesh>(*object))
        Destroy(Ref<Component>(collider));
}

void Ridu2017AutoActive::OnStart() {
    for (const Ref<Object>& sleeper : gameObjects) sleeper->SetActive(true);
}

void CarCollider::OnCollisionEnter(const Collision& collision) {
    Log("CarCollider hit: {}", collision.object->tag);
}

void NativeDialogListener::onClick(const void* /*dialog*/, int /*which*/) const {
    Log("Natywne okno Android zamknięte.");
}

}  // namespace kerb
