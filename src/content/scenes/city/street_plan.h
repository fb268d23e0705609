// The open city on paper. Scenery, lanes, the navigation mesh and the test driver are all made from it.
// North is +z and east is +x; the sea lies to the south and the hill to the north. A Vec2 or Rect is (x, z).
#pragma once

#include <array>
#include <vector>

#include "platform/math/math.h"

namespace kerb {

enum class Bearing { North, East, South, West };
inline constexpr std::array kBearings{Bearing::North, Bearing::East, Bearing::South, Bearing::West};

/// `quarters` right turns on from `heading`; negative turns left.
constexpr Bearing Turned(Bearing heading, int quarters) {
    return static_cast<Bearing>((static_cast<int>(heading) + quarters + 4) % 4);
}
constexpr float YawOf(Bearing heading) { return 90.0f * static_cast<float>(heading); }
constexpr Vec3 DirectionOf(Bearing heading) {
    constexpr Vec3 kDirections[]{{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
    return kDirections[static_cast<int>(heading)];
}

/// A straight stretch between two nodes. It runs north or east.
struct PlanStreet {
    Vec3 from;  ///< on the centre line, where the node's own asphalt ends
    Vec3 to;
    Bearing heading = Bearing::North;
    float width = 0;  ///< kerb to kerb: 15 or 30
    int fromNode = 0;
    int toNode = 0;
    float verge = 0;   ///< along each kerb, where no car drives
    float median = 0;  ///< likewise, down the middle

    bool HasFourLanes() const { return width > 20; }
    bool IsSlope() const { return from.y != to.y; }
    float Length() const { return GroundDistance(from, to); }
};

/// Where streets meet or bend. Always flat.
struct PlanNode {
    enum class Kind {
        Crossing,    ///< four arms, under signals
        SideStreet,  ///< a two-lane street leaves a through street
        BigTee,      ///< a four-lane street leaves another
        Curve        ///< a quarter turn
    };
    static constexpr int kNoStreet = -1;

    Kind kind = Kind::Crossing;
    Vec3 centre;  ///< where the centre lines meet, or would without the curve
    Vec2 size;    ///< the overlap of the two carriageways; the streets begin kCornerRadius outside it
    std::array<int, 4> arms{kNoStreet, kNoStreet, kNoStreet, kNoStreet};  ///< street by Bearing
    Bearing stem =
        Bearing::North;  ///< of a T, the side arm; of a curve, the arm whose other is Turned(stem, 1)
    float radius = 0;    ///< of a curve's centre line

    int Arm(Bearing side) const { return arms[static_cast<size_t>(side)]; }
    bool HasArm(Bearing side) const { return Arm(side) != kNoStreet; }
    Vec3 ArcCentre() const { return centre + (DirectionOf(stem) + DirectionOf(Turned(stem, 1))) * radius; }
    /// The point of the centre line at which the street on that side begins.
    Vec3 Mouth(Bearing side) const;
};

enum class District { OldTown, Downtown, Park, Quay, Port, Hill };

/// The land between kerbs, pavement included. It stands kKerbHeight above StreetPlan::HeightAt().
struct PlanBlock {
    struct Corner {
        Vec3 point;  ///< where the two kerb lines would meet
        Bearing in = Bearing::North;
        Bearing out = Bearing::North;
        float radius = 0;
    };

    District district = District::Downtown;
    std::vector<Corner> corners;  ///< with the block on the right hand: four, but for the park's two halves
    Rect bounds;

    /// The kerb line at road height, moved `inset` into the block, with rounded corners and a point at each
    /// cut of the hill. Every inset gives the same number of points, so two outlines make a strip.
    std::vector<Vec3> Outline(float inset = 0) const;
};

enum class PlotKind { Home, Fuel, Service, Dealer, FreightYard };

/// Level ground at pavement height that a car can drive onto along its whole front.
struct PlanPlot {
    PlotKind kind = PlotKind::Home;
    Vec3 gate;                        ///< the middle of the front, at the back of the pavement
    Bearing facing = Bearing::North;  ///< from the plot toward its street
    float width = 60;
    float depth = 45;

    /// `right` of the middle for one who looks at the street, and `back` from the front.
    Vec3 At(float right, float back) const;
    Rect Area() const;
};

/// A one-way circuit away from the streets, with traffic of its own.
struct PlanLoop {
    std::vector<Vec3> waypoints;
    float width = 0;
};

struct StreetPlan {
    static constexpr float kLaneWidth = 7.5f;
    static constexpr float kPavementWidth = 5;
    static constexpr float kKerbHeight = 0.34f;
    static constexpr float kCornerRadius = 3.75f;  ///< of the kerb at a junction
    static constexpr float kStopLine = 13;  ///< how far outside a crossing's `size` the traffic waits at red
    static constexpr float kShoreZ = -485;  ///< the quay's edge; the two plots beyond it stand on piers

    // The hill is a function of z alone: level, a ramp of kHillSteps flat strips, level again.
    static constexpr float kHillFootZ = 264;
    static constexpr float kHillTopZ = 384;
    static constexpr float kHillHeight = 14;
    static constexpr int kHillSteps = 10;
    static constexpr float HillCut(int index) {
        return kHillFootZ + (kHillTopZ - kHillFootZ) * static_cast<float>(index) / kHillSteps;
    }
    /// The height of the asphalt.
    static float HeightAt(float z);

    std::vector<PlanStreet> streets;
    std::vector<PlanNode> nodes;
    std::vector<PlanBlock> blocks;
    PlanBlock outside;  ///< all that lies beyond the ring road; its insets grow outward
    std::vector<PlanPlot> plots;

    Vec3 startPosition;  ///< on the ground of the home plot
    float startYaw = 0;

    PlanLoop parkLoop;     ///< a smooth closed curve through its waypoints: see ParkLoopPoints()
    Vec3 parkGate;         ///< on the kerb, from where a drive leads to the park loop's first waypoint
    PlanLoop freightLoop;  ///< the corners of a rectangle, clockwise, rounded by kFreightLoopRadius
    static constexpr float kFreightLoopRadius = 16;

    /// Adds a street, as an arm of the nodes at both its ends.
    void Connect(const PlanStreet& street);

    std::vector<PlanPlot> Plots(PlotKind kind) const;
    /// The middle of the park loop, with `perWaypoint` points from each waypoint to the next.
    std::vector<Vec3> ParkLoopPoints(int perWaypoint) const;
    /// Between the kerbs of a street, junction or curve.
    bool IsOnAsphalt(Vec3 point) const;
};

const StreetPlan& OpenCityPlan();

}  // namespace kerb
