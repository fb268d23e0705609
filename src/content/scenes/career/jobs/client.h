#pragma once

#include "content/scenes/career/career_scene.h"

namespace kerb {

class Ridu2017Passenger;

/// From a client on the pavement to the middle of the lane beside it, in the client object's frame.
inline constexpr Vec3 kLaneFromClient{-5.75f, -0.33f, 0};

/// A client template without a park-here spot: the bodies, the voices and the trigger at which it hails the
/// car. It stands on a pavement with the road on its left, and faces the way of the traffic there.
Ref<Ridu2017Passenger> AddClientTemplate(CareerScene& scene);

}  // namespace kerb
