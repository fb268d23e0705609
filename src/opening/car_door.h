#pragma once

#include <functional>

#include "platform/scene/object.h"

namespace kerb {

/// Swings its object between two local rotations.
class CarDoor : public Component {
public:
    Quat _openRotation = kNoRotation;
    Quat _closeRotation = kNoRotation;

    void OpenDoor() { object->SetLocalRotation(_openRotation); }
    void CloseDoor() { object->SetLocalRotation(_closeRotation); }
    void OpenDoor(
        float duration, float delay = 0, std::function<void()> onComplete = [] {});
    void CloseDoor(
        float duration, float delay = 0, std::function<void()> onComplete = [] {});
    /// Takes the door's present rotation as the open one.
    void CopyOpen() { _openRotation = object->LocalRotation(); }
};

}  // namespace kerb
