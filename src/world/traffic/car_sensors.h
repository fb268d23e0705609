// The triggers of a street traffic car.
#pragma once

#include "platform/scene/object.h"

namespace kerb {

class Ridu2017TrafficCarL;

/// Brakes the car for whatever enters it, and lets it go as soon as anything leaves.
class Ridu2017TrafficCarFrontBumber : public Component {
public:
    Ref<Ridu2017TrafficCarL> car;
    bool waitingForLight = false;
    Ref<Object> lightObject;  ///< the stop cube it waits at

private:
    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Release();

    bool isBlocked = false;
    Ref<Object> obstacle;  ///< the last thing to enter, while `isBlocked`
};

/// Wrecks the car when anything but other traffic touches it.
class Ridu2017TrafficCarCollider : public Component {
public:
    Ref<Ridu2017TrafficCarL> car;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Marks what would take traffic cars out of the streets. They leave by themselves when far from the player.
class Ridu2017TrafficCarKiller : public Component {};

}  // namespace kerb
