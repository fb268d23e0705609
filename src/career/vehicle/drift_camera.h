#pragma once

#include "platform/scene/object.h"

namespace kerb {

/// The chase camera. It waits, disabled, at a fixed pose until the shift starts; then it follows a point
/// behind the car, and swings round to the front while the car reverses.
class DriftCamera : public Component {
public:
    struct AdvancedOptions {
        bool updateCameraInFixedUpdate = true;
        bool updateCameraInLateUpdate = false;
    };

    float smoothing = 6;         ///< share of the distance to the chase point made up per second
    Ref<Object> lookAtTarget;    ///< a child of the car
    Ref<Object> positionTarget;  ///< the chase point, a child of the car
    AdvancedOptions advancedOptions;
    Ref<Object> camera;
    // The waiting pose.
    Vec3 startPosition;
    Vec3 startEulerAngles;

    /// Flies behind the car in two seconds, and follows from then on.
    void GoToStartPosition();
    /// Follows from now on, without the fly-in.
    void StartFollowing() { SetEnabled(true); }
    /// Puts the camera at the chase point at once.
    void FastUpdateCamera();
    Ref<Object> GetTargetTransform() const { return positionTarget; }

private:
    void OnStart() override;
    void OnStep() override;
    void OnLateFrame() override;
    void UpdateCamera();
    Vec3 SwingOut() const;

    // Local positions: the two points as the scene has them, and where they are heading.
    Vec3 lookAtTargetPosition;
    Vec3 positionTargetStartLocalPosition;
    Vec3 lookAtT;
    Vec3 positionT;
    float side = 1;  ///< 1 behind the car, -1 in front of it
    float sideT = 1;
};

/// Shakes its object and flashes the screen red after a crash.
class ObjectShake : public Component {
public:
    Ref<Object> redEffect;  ///< optional
    bool isActive = false;
    float power = 1;  ///< the reach of the shake

    /// How far a crash at that relative speed shakes.
    static float PowerOf(float magnitude) { return Clamp(magnitude * 0.3f / 20, 0.05f, 0.3f); }
    void Shake(float magnitude);

private:
    static constexpr int kSteps = 14;

    void OnStart() override;
    void OnStep() override;

    Vec3 startPos;
    int count = 0;
};

}  // namespace kerb
