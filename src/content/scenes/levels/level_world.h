// The world of the levels: a level grid of roads, with a small town to the south and farmland to the north.
// Columns count from the west and rows from the south. All ground is called "Floor".
#pragma once

#include "content/scenes/city/street_plan.h"
#include "content/scenes/square_grid.h"
#include "platform/scene/object.h"

namespace kerb {

/// A block with an empty yard along its south side. A vehicle can drive in anywhere along that front, and
/// whatever belongs to the place stands behind the yard or at its very sides.
struct LevelSite {
    static constexpr float kYardWidth = 70;
    static constexpr float kYardDepth = 52;

    int column = 0;  ///< of the node at the block's south-west corner
    int row = 0;

    /// On the yard's ground, `east` of its middle and `north` of its front.
    constexpr Vec3 At(float east, float north) const;
    constexpr Rect Yard() const {
        const Vec3 corner = At(-kYardWidth / 2, 0);
        return {corner.x, corner.z, kYardWidth, kYardDepth};
    }
};

/// Town streets have four lanes. Country roads have two, with level verges that make them just as wide.
struct LevelWorld : SquareGrid<6, 120.0f, 30.0f> {
    static constexpr int kLastTownRow = 3;  ///< of nodes; the roads beyond it are country roads
    static constexpr float kCountryRoadWidth = 15;
    static constexpr float kCornerRadius = 10;

    // From the centre line of a street.
    static constexpr float kLaneOffset = 3.75f;
    static constexpr float kKerbLaneOffset = 11.25f;  ///< in town
    static constexpr float kWalkOffset = 18.4f;       ///< a line along the pavement that is free of props

    /// Halfway along each town street, the pavements are bare for so far either way: room for a stop.
    static constexpr float kStopRoom = 14;

    static constexpr LevelSite kDepot{4, 0};  ///< warehouses, to set on fire
    static constexpr LevelSite kHospital{3, 1};
    static constexpr LevelSite kBuildingSite{1, 2};
    static constexpr LevelSite kCottages{4, 2};  ///< a green, for the fireman on foot
    static constexpr LevelSite kFarm{0, 3};
    static constexpr LevelSite kCamp{2, 3};  ///< a meadow, for tent, helicopter and mines
    static constexpr LevelSite kDump{4, 3};
    static constexpr LevelSite kQuarry{1, 4};
    static constexpr LevelSite kDock{3, 4};  ///< the granary, where wagons are unloaded
};

constexpr Vec3 LevelSite::At(float east, float north) const {
    const Rect block = LevelWorld::Block(column, row);
    return {block.Center().x + east, StreetPlan::kKerbHeight, block.y + StreetPlan::kPavementWidth + north};
}

/// The grid as streets and nodes, row by row, for RouteAlongStreets(). It has no blocks or plots.
const StreetPlan& LevelStreets();

/// Builds all of it, with its sun, into the running scene. Beyond the outer roads a wall closes it.
void AddLevelWorld();
/// Poplars behind the northern fields. They are flat, and turn to face the car.
void AddWindbreak(Ref<Object> car);

}  // namespace kerb
