/*
 * Passes trigger events up to the car found among the parents. The bumper remembers the stop cube
 * or obstacle it met, and releases the car on an exit or when OnStep finds that thing gone. The
 * body's collider reports collisions.
 */
#include "world/traffic/car_sensors.h"

#include "platform/core.h"
#include "platform/physics/collider.h"
#include "world/traffic/traffic_car.h"
#include "world/traffic/traffic_light.h"

namespace kerb {
namespace {

bool IsGone(const Ref<Object>& thing) { return !thing || !thing->IsActive(); }

}  // namespace

void Ridu2017TrafficCarFrontBumber::OnStart() { car = object->GetInParents<Ridu2017TrafficCarL>(); }

void Ridu2017TrafficCarFrontBumber::OnTriggerEnter(Collider& other) {
    const std::string& name = other.object->name;
    Log("Bumper Enter {}", name);
    // The light's box must not brake the car, so it is neither remembered nor passed on.
    if (name == Ridu2017TrafficLight::kBoxName) return;
    if (name == Ridu2017TrafficLight::kStopCubeName) {
        waitingForLight = true;
        lightObject = other.object;
    } else {
        isBlocked = true;
        obstacle = other.object;
    }
    car->OnFrontBumperTriggerEnter(other);
}

void Ridu2017TrafficCarFrontBumber::OnTriggerExit(Collider& other) {
    Log("Bumper Exit {}", other.object->name);
    Release();
}

// What is switched off or destroyed raises no exit: a stop cube, or a car ahead that was removed.
void Ridu2017TrafficCarFrontBumber::OnStep() {
    if (waitingForLight && IsGone(lightObject)) {
        // Cleared here because Release leaves it alone; otherwise the car would be released again
        // on every step.
        waitingForLight = false;
        lightObject = nullptr;
        Release();
    }
    // The Release above clears isBlocked, so one step does not release the car twice.
    if (isBlocked && IsGone(obstacle)) Release();
}

void Ridu2017TrafficCarFrontBumber::Release() {
    isBlocked = false;
    car->OnFrontBumperTriggerExit();
}

void Ridu2017TrafficCarCollider::OnStart() { car = object->GetInParents<Ridu2017TrafficCarL>(); }

void Ridu2017TrafficCarCollider::OnTriggerEnter(Collider& other) {
    const std::string& name = other.object->name;
    Log("Ridu2017TrafficCarCollider Enter {}", name);
    // Other traffic is known by these object names alone; renaming them would make cars wreck each
    // other.
    if (name != "Body Collider" && name != "Front Bumper") car->CarCollision();
}

void Ridu2017TrafficCarCollider::OnTriggerExit(Collider& other) {
    Log("Ridu2017TrafficCarCollider Exit {}", other.object->name);
}

}  // namespace kerb
