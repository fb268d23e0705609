// The levels on paper: a vehicle, a route through the grid of roads, and a mission on the way.
#pragma once

#include <string_view>
#include <vector>

#include "content/models/vehicles/work_vehicles.h"

namespace kerb {

enum class Mission {
    None,
    Hold,
    Taxi,
    Delivery,
    Bus,
    Ambulance,
    BuildingSite,
    Freight,
    Harvest,
    Cannon,
    Rescue
};

/// One street of a route, from a crossing to the next.
struct RouteLeg {
    Vec3 middle;  ///< on the centre line
    float yaw = 0;

    /// So far to the right of the centre line and ahead of the middle.
    Vec3 At(float right, float ahead = 0) const { return middle + Euler(0, yaw, 0) * Vec3{right, 0, ahead}; }
};

struct LevelPlan {
    static constexpr int kEveryLeg = -1;

    WorkVehicle vehicle = WorkVehicle::Hatchback;
    glm::ivec2 from{0, 0};   ///< the crossing that the route leaves: column and row
    std::string_view moves;  ///< N, E, S or W for each leg. The car starts halfway along the first.
    Mission mission = Mission::None;
    int missionLeg = 0;
    std::string_view briefing;

    std::vector<RouteLeg> Legs() const;
    bool HasMissionOn(int leg) const;
};

/// Beyond the sixteenth, the levels come round again.
const LevelPlan& PlanOfLevel(int level);
/// A tour of the whole map with a hold marker in every second street.
const LevelPlan& TimeTrialPlan();

}  // namespace kerb
