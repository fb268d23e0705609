// Cars that are scenery. The origin is on the ground between the axles; they are about 7 by 2.9.
#pragma once

#include "content/models/kit/mesh_builder.h"

namespace kerb {

inline constexpr int kParkedCarVariants = 12;

/// Three shapes in twelve colours, of three materials between them. `variant` wraps around.
const MeshBuilder& ParkedCar(int variant);
/// A car under a dust sheet, for a dealer's forecourt.
const MeshBuilder& CoveredCar();

}  // namespace kerb
