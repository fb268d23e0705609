// The vehicles of the levels, as plain models. Each has its origin on the ground between its axles, and is
// built to the career's scale (a car is 7 long): scale `root` for a smaller world.
#pragma once

#include <array>

#include "platform/scene/object.h"

namespace kerb {

/// The first three are those of the car menu, slowest first.
enum class WorkVehicle {
    Hatchback,
    Offroader,
    Racer,
    Taxi,
    DeliveryVan,
    Bus,
    Ambulance,
    Tipper,
    FireTruck,
    Tractor,
    Wagon
};

/// What a vehicle does not have is left empty.
struct WorkModel {
    Ref<Object> root;
    Bounds bounds;  ///< of the body, from the ground up; without a tipper's bed or a wagon's drawbar
    /// Front left, front right, back left, back right; unrotated, with their axles along x.
    std::array<Ref<Object>, 4> wheels;
    std::array<float, 4> wheelRadii{};
    std::array<Ref<Object>, 2> brakeLamps;  ///< left and right; lit, and switched off

    /// The taxi's right rear door. It is shut at local Euler angles (270, 270, 0) and open at (270, 180, 0).
    Ref<Object> door;
    Ref<Object> redSiren, whiteSiren;  ///< of ambulance and fire truck; both begin switched on
    Ref<Object> bed;           ///< the tipper's, with its origin on the hinge; a negative pitch tips it
    Bounds loadSpace;          ///< within the walls: in the bed's space, or in the wagon's
    Ref<Object> hitch;         ///< the tractor's hook, or the eye of the wagon's drawbar
    Ref<Object> cannonSwing;   ///< turns about its local z, which points up
    Ref<Object> cannonBarrel;  ///< level at a local pitch of 0
    Ref<Object> nozzle;        ///< looks along the jet
};

WorkModel AddWorkVehicle(Ref<Object> parent, WorkVehicle vehicle);

struct HelicopterModel {
    Ref<Object> root;       ///< on the ground between the skids; about 14 long
    Ref<Object> rotor;      ///< turns about its local y
    Ref<Object> tailRotor;  ///< turns about its local x
};

HelicopterModel AddHelicopter(Ref<Object> parent);

}  // namespace kerb
