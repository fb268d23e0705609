// The small components on and around a client's body.
#pragma once

#include "platform/scene/object.h"

namespace kerb {

class Animator;

/// On every body model, until the client sets off for the car.
class NPC : public Component {
public:
    Ref<Object> ragDoll;
    Ref<Animator> animator;
    bool isWoman = false;
    bool isVip = false;

    /// Whether the body's capsule stops a car.
    void SetSolid(bool isSolid) const;
    void DeactiveRagdoll() const;

private:
    void OnStart() override;
};

/// Passes the events of a body's clips on to the client above it. Only these move a ride on.
class Ridu2017PassengerAnimator : public Component {
public:
    void StartDoorOpen();
    void StartDoorClose();
    void DoorClosed();
    void GetOffFromCar();
    void GetOffFromCarEnd();
    void Turn90LeftComplete();
    void Turn90RightComplete();
    void Turn180LeftComplete();
    void Turn45RightComplete();

private:
    bool OnMessage(const Message& message) override;
};

/// The marker above a waiting client's head. It turns with the camera, and keeps its badge only for a VIP.
class Ridu2017ClientSpotCloud : public Component {
public:
    Ref<Object> cameraObject;  ///< the cockpit camera unless set
    Ref<Object> vip;

private:
    void OnStart() override;
    void OnStep() override;
};

/// A face that pops up, rises and is gone.
class Ridu2017ClientFace : public Component {
public:
    float time = 1.5f;  ///< seconds of rising

private:
    void OnStart() override;
};

/// At a bus stop: where the boarding passenger stands, and where the leaving one goes.
class Ridu2017ClientSpotBus : public Component {
public:
    Ref<Object> frontClientTargetTransform;
    Ref<Object> backClientTargetTransform;

    Vec3 GetFrontClientTargetPosition() const { return frontClientTargetTransform->Position(); }
    Vec3 GetBackClientTargetPosition() const { return backClientTargetTransform->Position(); }
    Ref<Object> GetFrontTransform() const { return frontClientTargetTransform; }
};

}  // namespace kerb
