#pragma once

#include "platform/scene/object.h"

namespace kerb {

class Ridu2017CarPrefab;
class VehicleControl;

/// Spins and steers the tyres that are seen on the player's car.
class Ridu2017TireController : public Component {
public:
    /// The holders, which stand with their z axis up and steer about it.
    Ref<Object> tireFL, tireFR, tireBL, tireBR;
    /// The meshes that spin inside them.
    Ref<Object> tireFL_IN, tireFR_IN, tireBL_IN, tireBR_IN;
    float speed = 1;                          ///< degrees a frame at the shown speed 160
    float wheelAngle = 25;                    ///< degrees at full lock
    Vec3 tireFLV, tireFRV, tireBLV, tireBRV;  ///< the axis each spins about
    Ref<VehicleControl> vc;

    void SetRootObject(Ref<Object> root);
    void SetTirePosition(Vec3 fl, Vec3 fr, Vec3 bl, Vec3 br);
    void SetTireScale(Vec3 fl, Vec3 fr, Vec3 bl, Vec3 br);
    void SetTireVectorSpeed(Vec3 fl, Vec3 fr, Vec3 bl, Vec3 br);
    /// Gives the tyres the rims and the paint of a model's wheels.
    void SetTireLook(const Ridu2017CarPrefab& model);

private:
    void OnFrame() override;
    void FollowSuspension();
};

}  // namespace kerb
