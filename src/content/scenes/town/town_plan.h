// The dispatcher's and the bus driver's town on paper: a level, square grid with the sea to the south.
// Columns count from the west and rows from the south.
#pragma once

#include <vector>

#include "content/scenes/city/street_plan.h"

namespace kerb {

struct TownBusStop {
    Vec3 centre;      ///< on the street's centre line
    Bearing heading;  ///< of the buses that call; the stop is on their right

    /// Where the passengers wait, on the pavement.
    Vec3 WaitingPlace() const;
};

struct TownPlan {
    static constexpr int kNodesAcross = 8;
    static constexpr float kPitch = 116;  ///< from one crossing to the next
    /// Kerb to kerb: a lane and a cycle lane each way, and a strip of setts between them.
    static constexpr float kStreetWidth = 26;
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

    static constexpr Vec3 Node(int column, int row) {
        constexpr float kMiddle = (kNodesAcross - 1) / 2.0f;
        return {(column - kMiddle) * kPitch, 0, (row - kMiddle) * kPitch};
    }
    /// The kerbs of the block north-east of a node.
    static constexpr Rect Block(int column, int row) {
        const Vec3 corner = Node(column, row);
        return {corner.x + kStreetWidth / 2, corner.z + kStreetWidth / 2, kPitch - kStreetWidth,
                kPitch - kStreetWidth};
    }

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
