#pragma once

#include "platform/scene/object.h"

namespace kerb {

/// The door through which clients get in. A model without one is left alone.
class Ridu2017TaxiDoor : public Component {
public:
    Ref<Object> door;

    /// At once.
    void Open();
    void Close();
    /// Swings after `delay` seconds.
    void Open(float delay);
    void Close(float delay);
    void SetDoor(Ref<Object> newDoor);

private:
    void OnStart() override { HideOnBus(); }
    void HideOnBus();
    Vec3 TurnedTo(float yaw) const;
};

}  // namespace kerb
