#pragma once

#include <optional>
#include <vector>

#include "platform/scene/object.h"

namespace kerb {

/// Drives the player's vehicle along the roads with the player's own controls. It keeps right, slows for
/// corners, waits for red lights and for other cars, and backs off from a car that waits for it. The controls
/// are let go when it is destroyed.
class TestDriver {
public:
    /// It will stop at `goal`, or at the kerb beside it, facing `yaw` if that is given.
    TestDriver(Ref<Object> driven, Vec3 goal, std::optional<float> yaw);
    TestDriver(const TestDriver&) = delete;
    TestDriver& operator=(const TestDriver&) = delete;
    ~TestDriver();

    /// Sets the controls for the next frame.
    void Steer();
    bool HasArrived() const;
    /// How far it still has to go.
    float Remaining() const;

private:
    struct OtherCar {
        Ref<Object> body;
        float speed;
        bool isWreck;
    };

    static std::vector<OtherCar> Traffic();
    float Speed() const;
    /// The point of the route so far ahead, carried on straight beyond its end.
    Vec3 Ahead(float distance) const;
    void Advance();
    float Steering() const;
    float CornerSpeed() const;
    /// How far the way ahead is free.
    float Clearance() const;
    float CrossTrafficClearance(const std::vector<OtherCar>& traffic) const;
    void SwerveRoundWreck(const std::vector<OtherCar>& traffic);
    /// Whether a car ahead has stopped with this one before its bumper: it waits for this one to move.
    bool IsWaitedForBy(const std::vector<OtherCar>& traffic) const;
    bool BackOutIfStuck(float wantedSpeed, bool isWaitedFor);

    Ref<Object> vehicle;
    Vec3 destination;
    std::optional<float> arrivalYaw;
    std::vector<Vec3> route;  ///< evenly spaced
    size_t passed = 0;
    float stuckFor = 0;  ///< seconds
    float backingFor = 0;
    bool wantedToGo = false;
};

/// Keeps a test driver going from one far corner of the city to the next or, in a level, from marker to
/// marker.
class TestCruise {
public:
    void Steer();

private:
    void FollowMarkers(Ref<Object> vehicle);

    Vec3 marker;
    std::optional<TestDriver> driver;
    size_t leg = 0;
};

}  // namespace kerb
