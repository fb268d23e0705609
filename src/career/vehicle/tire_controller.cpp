/*
 * Animates the visible tyres from the physical wheels of VehicleControl, while the setters fit
 * them to a car model. Spin and suspension travel go to the inner meshes and steering to the front
 * holders, so the motions do not disturb one another. The wheels of `vc` must exist before the
 * first running frame.
 */
#include "career/vehicle/tire_controller.h"

#include "career/vehicle/car.h"
#include "career/vehicle/car_prefab.h"
#include "career/vehicle/vehicle_control.h"
#include "platform/physics/wheel.h"
#include "platform/render/mesh_renderer.h"
#include "platform/time/clock.h"

namespace kerb {

void Ridu2017TireController::OnFrame() {
    if (Time::Delta() == 0) return;
    // The size comes from the car's speed and the sign from the wheels' rpm: at 80, rolling
    // backward with a factor of 1, the turn is -0.5 degrees. It is applied per frame, not scaled
    // by frame time.
    const float turn = std::copysign(Ridu2017Car::speed / 160, vc->rpm) * speed;
    tireFL_IN->Rotate(tireFLV * turn);
    tireFR_IN->Rotate(tireFRV * turn);
    tireBL_IN->Rotate(tireBLV * turn);
    tireBR_IN->Rotate(tireBRV * turn);
    for (const Ref<Object>& holder : {tireFL, tireFR}) {
        holder->SetLocalEuler({holder->LocalEuler().x, holder->LocalEuler().y, vc->steer * wheelAngle});
    }
    FollowSuspension();
}

// The holders lean and dip with the body, while the tyres must stay on the road.
void Ridu2017TireController::FollowSuspension() {
    const auto follow = [this](const Ref<Object>& tyre, VehicleControl::WheelPlace place) {
        const Wheel& wheel = *vc->wheels[place].collider;
        const float travel = wheel.suspensionDistance / 2;
        // The rise is capped at half the suspension travel, so at 0.1 for a travel of 0.2; the
        // drop has no bound here.
        tyre->SetLocalPosition({0, 0, std::min(wheel.Lift(), travel)});
    };
    follow(tireFL_IN, VehicleControl::kFrontLeft);
    follow(tireFR_IN, VehicleControl::kFrontRight);
    follow(tireBL_IN, VehicleControl::kBackLeft);
    follow(tireBR_IN, VehicleControl::kBackRight);
}

void Ridu2017TireController::SetRootObject(Ref<Object> root) {
    // Keeping the local pose puts each holder at the same place relative to the new root, instead
    // of leaving it where it was in the world.
    for (const Ref<Object>& holder : {tireFL, tireFR, tireBL, tireBR}) holder->SetParent(root, Keep::Local);
}

void Ridu2017TireController::SetTirePosition(Vec3 fl, Vec3 fr, Vec3 bl, Vec3 br) {
    tireFL->SetLocalPosition(fl);
    tireFR->SetLocalPosition(fr);
    tireBL->SetLocalPosition(bl);
    tireBR->SetLocalPosition(br);
}

void Ridu2017TireController::SetTireScale(Vec3 fl, Vec3 fr, Vec3 bl, Vec3 br) {
    tireFL->SetLocalScale(fl);
    tireFR->SetLocalScale(fr);
    tireBL->SetLocalScale(bl);
    tireBR->SetLocalScale(br);
}

void Ridu2017TireController::SetTireVectorSpeed(Vec3 fl, Vec3 fr, Vec3 bl, Vec3 br) {
    tireFLV = fl;
    tireFRV = fr;
    tireBLV = bl;
    tireBRV = br;
}

void Ridu2017TireController::SetTireLook(const Ridu2017CarPrefab& model) {
    const auto dress = [](const Ref<Object>& tyre, const Ref<Object>& original) {
        const MeshRenderer& look = *original->Get<MeshRenderer>();
        tyre->Get<MeshRenderer>()->mesh = look.mesh;
        tyre->Get<MeshRenderer>()->materials = look.materials;
    };
    dress(tireFL_IN, model.wheels.wheelFrontLeft);
    dress(tireFR_IN, model.wheels.wheelFrontRight);
    dress(tireBL_IN, model.wheels.wheelBackLeft);
    dress(tireBR_IN, model.wheels.wheelBackright);
}

}  // namespace kerb
