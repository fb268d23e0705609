#pragma once

#include <memory>
#include <optional>

#include "platform/scene/object.h"

namespace kerb {

class Rigidbody;

namespace native {
class HingeProxy;
}

/// Degrees about a hinge's axis. With `min` above `max` the hinge is held at `min`.
struct HingeLimits {
    float min = 0;
    float max = 0;
};

/// Joins the Rigidbody on its object to another, which it then no longer collides with. The pose in which the
/// two stand at the first step is angle 0. The limits may change at any time; the rest is read at that step.
class Hinge : public Component {
public:
    Ref<Rigidbody> connectedBody;
    Vec3 anchor;  ///< in this object's space
    /// In the connected object's space. Unset, it is wherever `anchor` lies at the first step.
    std::optional<Vec3> connectedAnchor;
    Vec3 axis = kRight;  ///< in this object's space; about kRight, negative angles raise the front
    bool useLimits = false;
    HingeLimits limits;

private:
    void OnEnable() override;
    void OnDisable() override;

    Transient<std::shared_ptr<native::HingeProxy>> proxy;
};

}  // namespace kerb
