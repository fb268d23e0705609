// The everyday vehicles of the streets.
#pragma once

#include "content/models/vehicles/coachwork/vehicle_design.h"

namespace kerb {

VehicleDesign SaloonDesign(Color paint);
VehicleDesign HatchbackDesign(Color paint);
VehicleDesign EstateDesign(Color paint);
VehicleDesign SuvDesign(Color paint);
VehicleDesign PickupDesign(Color paint);
/// A cab on a bare chassis that ends at `tail`, for a box, a tipping bed or a tank.
VehicleDesign LorryDesign(Color paint, float tail);
VehicleDesign BoxTruckDesign();

enum class VanLivery { Police, Ambulance, Service, Parcels };
/// All liveries have the same body.
VehicleDesign VanDesign(VanLivery livery);

/// A square body with softened edges, for the back of a lorry.
Hull BoxHull(Interval length, Interval height, float halfWidth);

}  // namespace kerb
