#include "content/scenes/city/street_lanes.h"

#include <fmt/core.h>

#include <optional>

#include "shared/layers.h"
#include "world/traffic/lane.h"
#include "world/traffic/line_generator.h"
#include "world/traffic/traffic_detector.h"

namespace kerb {
namespace {

using Road = Ref<Ridu2017TrafficLineGenerator>;
using Kind = PlanNode::Kind;

constexpr float kStubLength = 6;
constexpr float kClientClearance = 14;  // from a junction
constexpr float kPlotClearance = 50;    // from the gate of a plot
constexpr float kCarClearance = 5;      // both axles of a new car must fit on the lane
constexpr float kExtraSpacing = 20;
constexpr int kExtrasPerTrash = 5;

/// The arm by which a curve's road comes in: northbound.
Bearing CurveEntry(const PlanNode& node) {
    const Bearing other = Turned(node.stem, 1);
    return node.stem == Bearing::South || other == Bearing::North ? node.stem : other;
}

Bearing CurveExit(const PlanNode& node) {
    return CurveEntry(node) == node.stem ? Turned(node.stem, 1) : node.stem;
}

/// The junction builders expect each neighbour to either start or end at them. A crossing takes both.
std::optional<bool> MustStartAt(const PlanNode& node, Bearing side, bool hasFourLanes) {
    if (node.kind == Kind::Crossing) return std::nullopt;
    if (node.kind == Kind::Curve) return side == CurveExit(node);
    return side == node.stem || side == Turned(node.stem, hasFourLanes ? -1 : 1);
}

/// Links two roads whose ends meet, whichever ends those are.
void Join(Road a, Road b) {
    const int lanes = a->isFourLine ? 4 : 2;
    const auto leadsInto = [](Road from, int fromLane, Road to, int toLane) {
        return Distance(LastPointOf(*LaneOf(*from->object, fromLane))->Position(),
                        FirstPointOf(*LaneOf(*to->object, toLane))->Position()) < 0.01f;
    };
    for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
        if (leadsInto(from, lanes, to, lanes)) {
            from->toConnect = to->object;
            return from->ConectLines();
        }
        // Roads that face each other number the same lane from opposite sides.
        for (int lane = 1; lane <= lanes; ++lane) {
            const int opposite = lanes + 1 - lane;
            if (!leadsInto(from, lane, to, opposite)) continue;
            LinkPoints(LastPointOf(*LaneOf(*from->object, lane)),
                       FirstPointOf(*LaneOf(*to->object, opposite)));
        }
    }
}

/// One that offers nothing but cars, and so may be asked again and again while the player waits.
void AddCarDetector(Road road, float along) {
    const Ref<Object> sensor = road->AddDetector(along, road->length);
    sensor->SetLayer(kLayerCarCall);
    const auto detector = sensor->Get<Ridu2017TrafficDetector>();
    detector->client = detector->npc = detector->trash = false;
    detector->bonusObject = sensor;  // The place for a pickup is taken for good.
}

class LaneLayer {
public:
    LaneLayer(Ref<Object> roadParent, const StreetPlan& streetPlan)
        : parent(roadParent), plan(streetPlan), roadsAt(plan.nodes.size()) {}

    void LayStreet(const PlanStreet& street);
    void LayNode(size_t index);

private:
    /// The roads that meet a node, by Bearing.
    struct Arms {
        Road& operator[](Bearing side) { return roads[static_cast<size_t>(side)]; }
        std::array<Road, 4> roads;
    };

    Road AddRoad(std::string_view kind, Vec3 start, Vec3 heading, float width);
    Road AddStraight(Vec3 from, Vec3 to, float width);
    void LayCrossing(const PlanNode& node, Arms& arms);
    void LayCurve(const PlanNode& node, Arms& arms);
    void LayTee(const PlanNode& node, Arms& arms);
    void AddDetectors(Road road);
    bool IsAtAGate(Vec3 position) const;

    Ref<Object> parent;
    const StreetPlan& plan;
    std::vector<Arms> roadsAt;
    int extraDetectors = 0;
};

/// `start` is on the centre line.
Road LaneLayer::AddRoad(std::string_view kind, Vec3 start, Vec3 heading, float width) {
    const Ref<Object> piece = parent->AddChild(fmt::format("{} {}", kind, parent->Children().size() + 1));
    const Quat facing = LookRotation(heading);
    piece->SetPose(start + facing * kRight * (width / 2), facing);
    const Road road = piece->Add<Ridu2017TrafficLineGenerator>();
    road->isFourLine = width > 2 * StreetPlan::kLaneWidth;
    return road;
}

Road LaneLayer::AddStraight(Vec3 from, Vec3 to, float width) {
    const Road road = AddRoad("Road", from, to - from, width);
    road->length = Distance(from, to);
    road->findGround = from.y != to.y;
    road->CreateLines();
    AddDetectors(road);
    return road;
}

void LaneLayer::LayStreet(const PlanStreet& street) {
    const Bearing back = Turned(street.heading, 2);
    const auto startsAtFrom = MustStartAt(plan.nodes[street.fromNode], street.heading, street.HasFourLanes());
    const auto startsAtTo = MustStartAt(plan.nodes[street.toNode], back, street.HasFourLanes());
    const bool runsAhead = startsAtFrom.value_or(!startsAtTo.value_or(false));
    const auto lay = [&](Vec3 from, Vec3 to, bool isAhead) {
        return isAhead ? AddStraight(from, to, street.width) : AddStraight(to, from, street.width);
    };

    Road& atFrom = roadsAt[street.fromNode][street.heading];
    Road& atTo = roadsAt[street.toNode][back];
    if (startsAtTo != runsAhead) {
        atFrom = atTo = lay(street.from, street.to, runsAhead);
        return;
    }
    // The two nodes disagree, so the far one gets a short road of its own.
    const Vec3 split = street.to - DirectionOf(street.heading) * kStubLength;
    atFrom = lay(street.from, split, runsAhead);
    atTo = lay(split, street.to, !runsAhead);
    Join(atFrom, atTo);
}

void LaneLayer::LayNode(size_t index) {
    const PlanNode& node = plan.nodes[index];
    if (node.kind == Kind::Crossing) return LayCrossing(node, roadsAt[index]);
    if (node.kind == Kind::Curve) return LayCurve(node, roadsAt[index]);
    LayTee(node, roadsAt[index]);
}

void LaneLayer::LayCrossing(const PlanNode& node, Arms& arms) {
    for (const Bearing ahead : {Bearing::North, Bearing::East}) {
        const Bearing behind = Turned(ahead, 2);
        const Road across =
            AddStraight(node.Mouth(behind), node.Mouth(ahead), plan.streets[node.Arm(ahead)].width);
        Join(arms[behind], across);
        Join(across, arms[ahead]);
    }
}

void LaneLayer::LayCurve(const PlanNode& node, Arms& arms) {
    const Bearing entry = CurveEntry(node);
    const Road curve = AddRoad("Curve", node.Mouth(entry), -DirectionOf(entry), node.size.x);
    curve->helper = curve->object->AddChild("Helper", curve->object->ToLocal(node.ArcCentre()));
    curve->CreateCourve();
    Join(arms[entry], curve);
    Join(curve, arms[CurveExit(node)]);
}

void LaneLayer::LayTee(const PlanNode& node, Arms& arms) {
    const float sideWidth = plan.streets[node.Arm(node.stem)].width;
    const Road left = arms[Turned(node.stem, 1)];
    const Road right = arms[Turned(node.stem, -1)];
    const Road tee = AddRoad("Junction", node.Mouth(node.stem), -DirectionOf(node.stem), sideWidth);
    tee->isFourLine = left->isFourLine;
    tee->helper = tee->object->AddChild("Helper", {-sideWidth - StreetPlan::kCornerRadius, 0, 0});
    if (node.kind == Kind::BigTee) {
        tee->leftCrossLine = left->object;
        tee->centerCrossLine = arms[node.stem]->object;
        tee->rightCrossLine = right->object;
        tee->CreateBigCross();
    } else {
        tee->twoSite = true;
        tee->prevConnect = left->object;
        tee->centerConnect = arms[node.stem]->object;
        tee->toConnect = right->object;
        tee->CreateCourve();
        tee->ConectLines();
    }
}

void LaneLayer::AddDetectors(Road road) {
    road->CreateDetectors();
    for (const auto& detector : road->object->GetAllInChildren<Ridu2017TrafficDetector>()) {
        const float along = detector->object->LocalPosition().z;
        detector->client = along >= kClientClearance && !IsAtAGate(detector->object->Position());
        detector->car = along >= kCarClearance;
        detector->trash = false;

        // Twice as many detectors keep cars coming at the fastest rate, and each one refused makes a walker.
        const auto extra =
            road->AddDetector(along + kExtraSpacing, road->length)->Get<Ridu2017TrafficDetector>();
        extra->client = false;
        // Trash lands a fixed way to either side, which is on both pavements only in an avenue.
        extra->trash = road->isFourLine && !IsAtAGate(extra->object->Position()) &&
                       ++extraDetectors % kExtrasPerTrash == 0;
        for (const float further : {0.5f, 1.5f}) AddCarDetector(road, along + further * kExtraSpacing);
    }
}

bool LaneLayer::IsAtAGate(Vec3 position) const {
    return std::ranges::any_of(plan.plots, [position](const PlanPlot& plot) {
        return GroundDistance(plot.gate, position) < kPlotClearance;
    });
}

}  // namespace

void LayLanes(Ref<Object> parent, const StreetPlan& plan) {
    LaneLayer layer(parent, plan);
    for (const PlanStreet& street : plan.streets) layer.LayStreet(street);
    for (size_t node = 0; node < plan.nodes.size(); ++node) layer.LayNode(node);
}

}  // namespace kerb
