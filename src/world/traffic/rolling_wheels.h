#pragma once

#include <array>

#include "platform/scene/object.h"

namespace kerb {

/// Turns the wheels of a vehicle that is carried along, by as much as its object has moved.
class RollingWheels : public Component {
public:
    std::array<Ref<Object>, 4> wheels;  ///< each rolls forward about its own backward axis
    float radius = 0.6f;

private:
    void OnStart() override { lastPosition = object->Position(); }

    void OnLateFrame() override {
        const Vec3 move = object->Position() - std::exchange(lastPosition, object->Position());
        const float degrees = Degrees(Dot(move, object->Forward()) / radius);
        for (const Ref<Object>& wheel : wheels) wheel->Rotate(-kForward * degrees);
    }

    Vec3 lastPosition = kZero;
};

}  // namespace kerb
