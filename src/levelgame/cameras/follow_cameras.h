#pragma once

#include "platform/scene/object.h"

namespace kerb {

/// Keeps its distance from a target and looks at it. It turns with the target at once, and rises smoothly.
class FollowCamera : public Component {
public:
    Ref<Object> target;
    float distance = 10;
    float height = 5;
    float heightDamping = 2;
    float rotationDamping = 3;  ///< not read: the camera turns with its target at once
    bool cameraEnabled = true;

    /// Takes its height at once.
    void FastShow() { Follow(heightDamping); }

protected:
    /// `bearing` is 0 to stand behind the target, and 180 to stand in front.
    explicit FollowCamera(float bearing) : side(bearing) {}

    void OnLateFrame() override;

private:
    void Follow(float rise);

    float side;
};

class SmoothFollow : public FollowCamera {
public:
    SmoothFollow() : FollowCamera(0) {}

private:
    void OnStart() override;
};

class TopCamera : public FollowCamera {
public:
    TopCamera() : FollowCamera(0) {}
};

class ZoomCam : public FollowCamera {
public:
    ZoomCam() : FollowCamera(180) {}
};

/// A free camera that the mouse pans by dragging and zooms with its wheel.
class MaxCamera : public Component {
public:
    Ref<Object> target;  ///< made ahead of the camera if there is none
    Vec3 targetOffset;
    float distance = 5;
    float maxDistance = 20, minDistance = 0.6f;
    // Kept, but the camera does not orbit: only the pan and the zoom move it.
    float xSpeed = 200, ySpeed = 200;
    int yMinLimit = -80, yMaxLimit = 80;
    int zoomRate = 40;
    float panSpeed = 0.3f;
    float zoomDampening = 5;

    float xDeg = 0, yDeg = 0;  ///< degrees from the world's right and up to the camera's
    float currentDistance = 0, desiredDistance = 0;
    Quat currentRotation{kNoRotation}, desiredRotation{kNoRotation}, rotation{kNoRotation};
    Vec3 position;

    void Init();
    static float ClampAngle(float angle, float min, float max);

private:
    void OnEnable() override { Init(); }
    void OnStart() override { Init(); }
    void OnLateFrame() override;
};

}  // namespace kerb
