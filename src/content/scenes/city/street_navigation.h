// Finding the way through the open city.
#pragma once

#include <optional>
#include <vector>

#include "content/scenes/city/street_plan.h"

namespace kerb {

class NavMesh;

/// Gives `mesh` all that routes may lead over: the asphalt, and the plots with their driveways.
void AddNavigationGround(NavMesh& mesh, const StreetPlan& plan);

/// The way a careful driver takes, as points about two units apart: on the right-hand side, turning wherever
/// streets meet but never about. It begins on the lane nearest to `from` that suits `yaw`, and ends in the
/// kerbside lane abreast of `to`, running along `arrivalYaw` if that is given and otherwise with `to` on its
/// right.
std::vector<Vec3> RouteAlongStreets(const StreetPlan& plan, Vec3 from, float yaw, Vec3 to,
                                    std::optional<float> arrivalYaw = std::nullopt);

}  // namespace kerb
