#pragma once

#include "platform/scene/object.h"

namespace kerb {

enum class Ridu2017ServiceStatus { On, Off, CarIn, CarOut };

/// A repair garage: shuts its door behind a parked car while the camera steps outside. The service screen
/// repairs and charges.
class Ridu2017Service : public Component {
public:
    Ref<Object> car;
    Ref<Object> spot;
    Ref<Object> sound;
    Ref<Object> door;
    // Where the chase camera looks and stands while the car is inside, and the two that carry it there.
    Ref<Object> cameraOutTarget, cameraOutPosition;
    Ref<Object> cameraOutTargetObject, cameraOutPositionObject;
    Ref<Object> carExitTarget;
    Ridu2017ServiceStatus status = Ridu2017ServiceStatus::CarOut;
    bool cameraInside = false;  ///< the car came in the cockpit view

    void CarOnSpot();
    /// The repair is done: the car comes out.
    void StartRepair();

    void OpenDoor();
    void CloseDoor();
    void UpdateCameraPosition();

    /// The spot and the map pin.
    void Show() { SetOpen(true); }
    void Hide() { SetOpen(false); }

private:
    void OnStart() override;
    void OnLateFrame() override;
    void GlideCamera();
    void SetOpen(bool isOpen);
};

}  // namespace kerb
