#pragma once

#include "content/models/kit/mesh_builder.h"
#include "content/models/vehicles/coachwork/vehicle_design.h"

namespace kerb {

/// A right-hand wheel around the origin, its axle along x. Mirror it for the left side.
MeshBuilder BuildWheel(const Axles& axles, BodyDetail detail);

/// The picture on a wheel's face, shared by all with that rim. `blur` (0 to 1) smears it as if it were
/// spinning.
MaterialPtr WheelMaterial(const RimStyle& rim, BodyDetail detail, float blur = 0);

/// Front left, front right, back left, back right.
std::array<Vec3, 4> HubPositions(const Axles& axles);
/// Four finely made wheels in that order, unrotated.
std::array<Ref<Object>, 4> AddWheels(Ref<Object> parent, const Axles& axles);

}  // namespace kerb
