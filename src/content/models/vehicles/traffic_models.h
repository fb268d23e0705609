// The looks of street traffic. A model's origin is on the ground between its axles, which are about 4 apart.
#pragma once

#include <array>

#include "content/models/kit/mesh_builder.h"
#include "content/models/vehicles/street_designs.h"

namespace kerb {

enum class TrafficKind { Saloon, Hatchback, Estate, Suv, Pickup, Truck, Van, Scooter };
inline constexpr int kTrafficKindCount = 8;

/// The local axis about which a wheel turns to roll forward.
enum class WheelSpin { Backward, Forward };

/// The lamps on a van's roof: a bar in the middle, and a blue and a red pair in the same places.
struct VanSirens {
    Ref<Object> center, blueLeft, blueRight, redLeft, redRight;
};

struct TrafficModel {
    Ref<Object> shell;  ///< its renderer has one material
    /// Front left, front right, back left, back right. A scooter's right ones are empty objects.
    std::array<Ref<Object>, 4> wheels;
    Bounds bounds;                       ///< in the space of the body it was added to
    VanSirens sirens;                    ///< of the van
    Ref<Object> riderSeat, pillionSeat;  ///< of the scooter: the tops of its saddle
};

/// Builds a vehicle under `carBody`, moved by `offset`. Its lamps are the children of "Lights":
/// "light_front_left_ind" (lit, and switched off), "light_front_left_off", and so on for "right" and "tail".
TrafficModel AddTrafficModel(Ref<Object> carBody, TrafficKind kind, Vec3 offset = kZero,
                             WheelSpin spin = WheelSpin::Backward);

/// For the shell of the van.
MaterialPtr VanMaterial(VanLivery livery);
/// For the wheels of that kind: standing still, then ever more blurred.
std::vector<MaterialPtr> FakeTyreMaterials(TrafficKind kind);

}  // namespace kerb
