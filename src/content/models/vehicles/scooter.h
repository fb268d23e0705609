/*
 * Holds the scooter's measurements, which its body and the traffic model must share for seats,
 * wheels and lamps to meet the mesh.
 */
#pragma once

#include "content/models/kit/mesh_builder.h"
#include "content/models/vehicles/coachwork/vehicle_design.h"

namespace kerb {

// A halfTrack of zero is what tells the wheel builder to make one wheel per axle.
inline constexpr Axles kScooterAxles{.front = 1.15f,
                                     .rear = -0.95f,
                                     .halfTrack = 0,
                                     .radius = 0.36f,
                                     .tyreWidth = 0.22f,
                                     .rim = {.size = 0.6f}};
inline constexpr Vec3 kScooterRiderSeat{0, 1.2f, -0.1f};
inline constexpr Vec3 kScooterPillionSeat{0, 1.24f, -0.6f};
/// The right-hand ones.
inline constexpr Vec3 kScooterFrontLamp{0.26f, 1.3f, 0.98f};
inline constexpr Vec3 kScooterTailLamp{0.12f, 0.9f, -1.42f};

/// All but the wheels.
MeshBuilder BuildScooterBody();

}  // namespace kerb
