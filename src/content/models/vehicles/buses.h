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
    /// The leaves stand shut. Each opens by `kBusLeafOut`, then slides along z by its `...Slide`.
    Ref<Object> frontDoor, backDoorLeft, backDoorRight;
    /// Shows a blank row; a `uvOffset` of (0, -0.25), (0, -0.5) or (0, -0.75) shows a route.
    MaterialPtr displayMaterial;
};
inline constexpr Vec3 kBusLeafOut{0.2f, 0, 0};
inline constexpr Vec3 kBusFrontLeafSlide{0, 0, -1.4f};
inline constexpr Vec3 kBusBackLeftLeafSlide{0, 0, -1.2f};
inline constexpr Vec3 kBusBackRightLeafSlide{0, 0, 1.2f};

/// Adds the shell, its door leaves and the route display to `bus`.
BusParts AddBusBody(Ref<Object> bus, Coachwork& coach, const BusDesign& design);

/// A catalogue model.
void BuildPlayerBus(Ref<Object> root, const BusDesign& design);

}  // namespace kerb
