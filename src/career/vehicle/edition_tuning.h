// The first career's taxi and bus have their own camera framing, mass and power.
#pragma once

#include "platform/scene/object.h"

namespace kerb {

class Rigidbody;
class VehicleControl;

/// Must start before the chase camera, which notes where its two points stand.
class GameChangeCameraSettings : public Component {
public:
    Vec3 cameraPositionTaxi_1{0, 5.53f, -10};
    Vec3 cameraTargetTaxi_1{0, 2.25f, 5};
    Vec3 cameraPositionBus_1{0, 9.2f, -18.2f};
    Vec3 cameraTargetBus_1{0, 2.25f, 0};
    Ref<Object> cameraPositionTransform;
    Ref<Object> cameraTargetTransform;

    void SetCameraPosition();

private:
    void OnStart() override { SetCameraPosition(); }
};

class GameChangeCarSettings : public Component {
public:
    Ref<Rigidbody> carRigidbody;
    Ref<VehicleControl> vehicleControl;

    void SetCarMass();

private:
    void OnStart() override { SetCarMass(); }
};

}  // namespace kerb
