#pragma once

#include "platform/physics/hinge.h"
#include "platform/physics/native/bullet.h"

class btHingeConstraint;

namespace kerb::native {

class BodyProxy;

/// A running Hinge as Bullet sees it. It holds only while both of its bodies run.
class HingeProxy {
public:
    explicit HingeProxy(Hinge& component);
    HingeProxy(const HingeProxy&) = delete;
    HingeProxy& operator=(const HingeProxy&) = delete;
    ~HingeProxy();

    /// Before the step, once the bodies are prepared.
    static void PrepareAll();
    static bool Holds(const BodyProxy& body);
    static void ReleaseAllOf(const BodyProxy& body);

private:
    static std::vector<HingeProxy*>& All();

    void Prepare();
    void Connect();
    void MeasureFrames();
    void ApplyLimits();
    void Release();

    Hinge& owner;
    BodyProxy* own = nullptr;
    BodyProxy* other = nullptr;
    /// The joint, with z along its axis, from each object's position.
    std::optional<std::pair<btTransform, btTransform>> frames;
    std::unique_ptr<btHingeConstraint> joint;
    HingeLimits appliedLimits;
};

}  // namespace kerb::native
