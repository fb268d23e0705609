// What the cars and the pedestrians of the levels share: going round a loop, and sleeping out of sight.
#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace kerb {

/// Hides the markers of a loop.
void HideWaypoints(const std::vector<Ref<Object>>& waypoints);

/// Moves its object round a closed loop: it speeds up, slows down on reaching each point, stands for a moment
/// and goes on. Speeds change by the frame. A loop of fewer than two points leaves it standing.
class LoopMover : public Component {
public:
    enum State { kDriving, kSlowing };

    float accel = 0.8f;    ///< its square is the speed gained in a frame
    float inertia = 0.9f;  ///< the share of the speed that is left after a frame of slowing
    float speedLimit = 10;
    float minSpeed = 1;
    float stopTime = 1;  ///< seconds
    float currentSpeed = 0;
    State functionState = kDriving;
    bool accelState = false, slowState = false;
    Ref<Object> waypoint;  ///< where it is heading
    float rotationDamping = 6;
    bool smoothRotation = true;
    std::vector<Ref<Object>> waypoints;
    int WPindexPointer = 0;

    /// One frame of going on.
    virtual void Accell() = 0;
    /// One frame of slowing down or standing.
    void Slow();

protected:
    void OnFrame() override;

    bool HasLoop() const { return waypoints.size() >= 2; }
    void AimAt(int index);
    void TurnAndSpeedUp();
    void MoveOn();
    float DistanceLeft() const { return Distance(object->Position(), waypoint->Position()); }
    /// True, and slowing from now on, if it has reached its point.
    bool Arrive();
    /// Called for every frame that it stood, `stopTime` later.
    virtual void SetOff() { functionState = kDriving; }
};

/// On the trigger of a car or a pedestrian, which moves and is seen only inside the activation volume "Cube".
class LoopSleeper : public Component {
protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// What is seen of it, if anything.
    virtual Ref<Object> Look() const = 0;
    void SetAwake(bool awake);

    bool isAwake = false;
};

/// On a child of a car or a pedestrian: holds it while the player's car is inside, and for 5 s after.
class PlayerCarDetector : public Component {
public:
    bool colision = false;
    bool people = false;  ///< it belongs to a pedestrian

    void Restart();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SetMoving(bool isMoving);
};

}  // namespace kerb
