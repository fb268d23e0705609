// The cars that the player can own.
#pragma once

#include "content/models/vehicles/coachwork/vehicle_design.h"

namespace kerb {

inline constexpr Color kTaxiYellow = Rgb(0xFFC21A);

/// The big yellow saloon that every career begins with.
VehicleDesign YellowCabDesign();
/// A green and white wedge.
VehicleDesign HybridDesign();
/// Tall and upright, with round lamps.
VehicleDesign HarbourCabDesign();
VehicleDesign PeopleCarrierDesign();
/// Two colours, fins and chrome.
VehicleDesign ClassicDesign();
/// A red fastback with a wing.
VehicleDesign GrandTourerDesign();

/// Two rails along a roof, between two z.
void AddRoofRails(Coachwork& coach, Interval length);

}  // namespace kerb
