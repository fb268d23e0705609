#pragma once

#include <deque>

#include "platform/scene/object.h"
#include "platform/time/sequence.h"

namespace kerb {

class Ridu2017TrafficCarAxis;
class Ridu2017TrafficCarLights;

/// What both kinds of lane car are made of: a body that is carried by two axle points. The root stays put.
class LaneCar : public Component {
public:
    Ref<Object> carBody;
    Ref<Object> frontAxis;
    Ref<Object> backAxis;
    /// Each turns about its own backward axis, which points to the car's right.
    Ref<Object> wheelFrontLeft, wheelFrontRight, wheelBackLeft, wheelBackRight;
    Ref<Object> wheelFrontCenter;  ///< a scooter's fork
    Ref<Object> startPoint;

protected:
    Vec3 Heading() const { return frontAxis->Position() - backAxis->Position(); }
    void SpinWheels(float degreesPerSecond) const;
};

/// A car of the street traffic. It stops for what its bumper senses, turns into a loose wreck when it is hit,
/// and removes itself far from the player.
class Ridu2017TrafficCarL : public LaneCar {
public:
    static constexpr float kWheelbase = 4;

    float maxSpeed = 1;
    float startDistance = 0;  ///< of the back axle, from `startPoint`
    bool isLeftSite = false;
    bool isTestCar = false;  ///< is never removed for distance, and follows its axles even as a wreck
    Ref<Object> player;
    Ref<Ridu2017TrafficCarAxis> frontAxisC;
    Ref<Ridu2017TrafficCarAxis> backAxisC;
    Ref<Ridu2017TrafficCarLights> lights;  ///< optional

    float speed = 0;
    float targetSpeed = 0;
    float wheelSpeed = 0;  ///< degrees a second
    float distance = 0;    ///< from the player
    int destroyDelay = 0;  ///< steps since it appeared, up to the age at which it may be removed
    bool isDamaged = false;
    Vec3 targetPositon;
    Quat targetRotation;

    void CarCollision();
    void OnFrontBumperTriggerEnter(const Collider& other);
    void OnFrontBumperTriggerExit();

private:
    void OnStart() override;
    void OnStep() override;
    void OnLateFrame() override;

    bool ShouldLeave();
    void FollowAxles();
};

/// A simpler car that senses nothing. It goes from point to point, and its back axle retraces the front one.
class Ridu2017TrafficCar : public LaneCar {
public:
    float speed = 5;
    float wheelSpeed = 100;   ///< degrees a second
    std::deque<Vec3> steps;   ///< where the front axle has been, oldest first
    float journeyLength = 0;  ///< driven from `startPoint`
    float carAxisDistance = 0;
    bool isStarted = false;

    void Next();
    /// Sets off after a second.
    Sequence ShowSummaryDelay();

private:
    void OnStart() override { ShowSummaryDelay(); }
    void OnFrame() override;

    Vec3 PlaceAt(float travelled) const;

    Ref<Object> targetPoint;
};

}  // namespace kerb
