// The town's traffic car, its bumpers and its tyres.
#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/object.h"

namespace kerb {

class MeshRenderer;
class Rigidbody;
class Vadu2018TrafficCrossPoint;

/// Drives from crossing point to crossing point, until the graph ends or the player hits it.
class Vadu2018TrafficCar : public Component {
public:
    float maxSpeed = 1;  ///< units a second
    Ref<Vadu2018TrafficCrossPoint> startPoint, metaPoint;
    Vec3 startPosition, metaPosition;
    bool isActive = false;      ///< has begun to drive
    float journeyDistance = 0;  ///< in a straight line, on a curve too
    float startTime = 0;        ///< of the last move
    bool isPause = false;       ///< held by a bumper
    bool isBroken = false;
    float realSpeed = 0, targetSpeed = 0;
    float speedTime = 0;  ///< how briskly the speed closes in; below 0, seconds until it starts to
    Ref<Object> leftLights, rightLights;
    float fracJourney = 0;
    float distanceCovered = 0;
    bool roadIsFreeOnStart = true;
    Ref<Vadu2018TrafficCrossPoint> tempPoint;  ///< the point left last
    Ref<Rigidbody> rigidbody;
    Ref<Object> carBodyCollider;  ///< solid, once the car is broken

    void TriggerEnter(Collider& other);
    void TriggerExit(Collider& other);
    void DamagedTheCar();
    void UnlockStreet();

private:
    void OnStart() override;
    void OnStep() override;
    void OnDestroy() override { ReleaseReserved(); }
    void ChooseSegment();
    void Accelerate();
    void Move();
    void Arrive();
    void Halt() { speedTime = realSpeed = targetSpeed = 0; }
    void ReleaseReserved();

    /// What the car holds of the graph. It frees just that when it moves on, after a wait at a point too,
    /// and when it is removed, so that no point stays held for good and stops a later car there.
    std::vector<Ref<Vadu2018TrafficCrossPoint>> reserved;
};

/// A trigger of the car. It stops the car for the player or, with neither flag, for another car; the body
/// detector breaks it.
class Vadu2018TrafficCarBumper : public Component {
public:
    bool playerDetector = false;
    bool bodyDetector = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool StopsFor(const Collider& other) const;
};

/// Fakes a tyre's spin with pictures that are blurred more the faster the car goes.
class Ridu2017FakeTire : public Component {
public:
    Ref<Vadu2018TrafficCar> car;
    std::vector<MaterialPtr> materials;  ///< the still tyre first
    int materialCount = 0;
    Ref<MeshRenderer> renderer;
    float speed = 0;
    float maxSpeed = 1;

    void SetTireType(int idp);
    /// Leaves the tyre still for good.
    void KillMe();

private:
    void OnStart() override;
    void OnStep() override;
};

}  // namespace kerb
