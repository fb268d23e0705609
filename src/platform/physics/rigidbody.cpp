/*
 * Turns forces and impulses into changes of the velocity fields, and ties the native body's life
 * to the component being enabled. Each such change invalidates the colliders below.
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/native/body_proxy.h"
#include "platform/time/clock.h"

namespace kerb {

void Rigidbody::SetKinematic(bool kinematic) {
    isKinematic = kinematic;
    if (kinematic) Stop();
}

void Rigidbody::AddForce(Vec3 force) { AddImpulse(force * Time::kStep); }

void Rigidbody::AddImpulse(Vec3 impulse) { AddVelocity(impulse / mass); }

void Rigidbody::AddVelocity(Vec3 linear, Vec3 angular) {
    if (isKinematic) return;
    velocity += linear;
    angularVelocity += angular;
}

void Rigidbody::Stop() { velocity = angularVelocity = kZero; }

// Without a native body, as while disabled, the answer is false.
bool Rigidbody::IsSleeping() const { return *proxy && !(*proxy)->Native().isActive(); }

void Rigidbody::WakeUp() {
    if (*proxy) (*proxy)->Native().activate();
}

void Rigidbody::OnEnable() {
    *proxy = std::make_shared<native::BodyProxy>(*this);
    ReassignColliders();
}

void Rigidbody::OnDisable() {
    // Dropped first, so that colliders are invalidated once the body is gone.
    proxy->reset();
    ReassignColliders();
}

void Rigidbody::ReassignColliders() {
    for (const Ref<Collider>& collider : object->GetAllInChildren<Collider>()) collider->Invalidate();
}

}  // namespace kerb
