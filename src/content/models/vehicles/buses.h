#pragma once

#include "content/models/vehicles/coachwork/coachwork.h"

namespace kerb {

/// Every bus has its doorways on the right, in the same places, so that every stop suits every bus.
inline constexpr Interval kBusFrontDoorway{5.75f, 7.25f};
inline constexpr Interval kBusBackDoorway{-2.3f, 0.3f};
inline constexpr float kBusFloorHeight = 0.72f;

struct BusDesign {
    VehicleDesign body;
    Interval displayHeight;  ///< of the route display above the windscreen
};

BusDesign CityBusDesign();
/// Round-nosed, in red and cream.
BusDesign HeritageBusDesign();
BusDesign ElectricBusDesign();

/// What a stop needs of a bus.
struct BusParts {
    Ref<Object> frontDoor, backDoorLeft, backDoorRight;
    /// Shows a blank row; a `uvOffset` of (0, -0.25), (0, -0.5) or (0, -0.75) shows a route.
    MaterialPtr displayMaterial;
};

/// Opens the doorways in the body, and adds the door leaves and the route display to `bus`.
BusParts AddBusFittings(Ref<Object> bus, Coachwork& coach, Interval displayHeight);

/// A catalogue model.
void BuildPlayerBus(Ref<Object> root, const BusDesign& design);

}  // namespace kerb
