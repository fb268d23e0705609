#include "content/scenes/town/town_plan.h"

namespace kerb {
namespace {

/// A stop halfway along the street that leaves a node.
struct Call {
    int column;
    int row;
    Bearing heading;
};

using enum Bearing;
constexpr Call kBusRound[]{
    {3, 1, North}, {3, 3, North}, {3, 4, West},  {1, 4, North}, {1, 6, East},  {3, 6, East},
    {5, 6, South}, {5, 5, East},  {6, 4, South}, {6, 2, West},  {5, 1, South}, {5, 0, West},
    {3, 0, West},  {1, 0, North}, {1, 2, East},  {3, 2, East},
};

void AddStreet(StreetPlan& plan, int from, int to, Bearing heading) {
    constexpr float kHalfLane = StreetPlan::kLaneWidth / 2;
    plan.Connect({.from = plan.nodes[from].centre + DirectionOf(heading) * TownPlan::kMouth,
                  .to = plan.nodes[to].centre - DirectionOf(heading) * TownPlan::kMouth,
                  .heading = heading,
                  .width = TownPlan::kStreetWidth,
                  .fromNode = from,
                  .toNode = to,
                  .verge = TownPlan::kStreetWidth / 2 - TownPlan::kLaneOffset - kHalfLane,
                  .median = 2 * (TownPlan::kLaneOffset - kHalfLane)});
}

StreetPlan DrawGrid() {
    constexpr int kAcross = TownPlan::kNodesAcross;
    StreetPlan plan;
    for (int node = 0; node < kAcross * kAcross; ++node) {
        plan.nodes.push_back(
            {.centre = TownPlan::Node(node % kAcross, node / kAcross), .size = Vec2(TownPlan::kStreetWidth)});
        if (node % kAcross > 0) AddStreet(plan, node - 1, node, East);
        if (node >= kAcross) AddStreet(plan, node - kAcross, node, North);
    }
    plan.plots = {TownPlan::Home()};
    return plan;
}

}  // namespace

const StreetPlan& TownStreets() {
    static const StreetPlan plan = DrawGrid();
    return plan;
}

Vec3 TownBusStop::WaitingPlace() const {
    return centre + DirectionOf(Turned(heading, 1)) * -TownPlan::kClientOffset.z +
           kUp * StreetPlan::kKerbHeight;
}

PlanPlot TownPlan::Home() {
    const Vec3 gate = Node(3, 0) + Vec3{kLaneOffset, StreetPlan::kKerbHeight,
                                        -kStreetWidth / 2 - StreetPlan::kPavementWidth};
    return {PlotKind::Home, gate, North};
}

std::vector<TownBusStop> TownPlan::BusStops() {
    std::vector<TownBusStop> stops;
    for (const auto& [column, row, heading] : kBusRound) {
        stops.push_back({Node(column, row) + DirectionOf(heading) * (kPitch / 2), heading});
    }
    return stops;
}

}  // namespace kerb
