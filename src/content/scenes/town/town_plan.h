// The dispatcher's and the bus driver's town on paper: a level, square grid with the sea to the south.
// Columns count from the west and rows from the south.
#pragma once

#include <vector>

#include "content/scenes/city/street_plan.h"
#include "content/scenes/square_grid.h"

namespace kerb {

struct TownBusStop {
    Vec3 centre;      ///< on the street's centre line
    Bearing heading;  ///< of the buses that call; the stop is on their right

    /// Where the passengers wait, on the pavement.
    Vec3 WaitingPlace() const;
};

/// Each street has a lane and a cycle lane each way, and a strip of setts between them.
struct TownPlan : SquareGrid<8, 116.0f, 26.0f> {
    static constexpr float kLaneOffset = 7;  ///< from the centre line to the middle of a lane
    static constexpr float kCornerRadius = 8;
    /// From a crossing's centre to where its streets begin.
    static constexpr float kMouth = kStreetWidth / 2 + kCornerRadius;

    /// The quay's edge.
    static constexpr float kShoreZ = -kPitch * (kNodesAcross - 1) / 2 - kStreetWidth / 2 - 19;

    /// At this scale a node's own offsets put its traffic on the lanes and its clients on the pavement.
    static constexpr float kNodeScale = 30;
    /// From a crossing to the client who waits east of it; the one to the west stands opposite.
    static constexpr Vec3 kClientOffset{1.6107f * kNodeScale, 0, -0.5133f * kNodeScale};

    /// On a pier, in line with the northbound lane of a street.
    static PlanPlot Home();
    static Vec3 StartPosition() { return Home().At(0, 14); }
    static constexpr float kStartYaw = 0;

    /// One round of the town, in driving order.
    static std::vector<TownBusStop> BusStops();
};

/// The grid as streets and nodes, row by row, with the home as its one plot. It has no blocks.
const StreetPlan& TownStreets();

}  // namespace kerb
