/*
 * Builds the city plan from a short list of centre lines and answers questions about it. The lines
 * are split into straight legs, and the legs are cut into streets wherever they meet at a node.
 * Each node is then classified by its arms, which settles where its streets begin, and the kerbs
 * are followed round to find the blocks. Plots and loops are added last from fixed coordinates.
 * OpenCityPlan keeps the one finished result, while outlines, heights and asphalt tests are worked
 * out on demand.
 */
#include "content/scenes/city/street_plan.h"

#include <map>
#include <set>
#include <utility>

#include "platform/navigation/path_follower.h"

namespace kerb {
namespace {

using enum Bearing;

constexpr float kStreet = 15;
constexpr float kAvenue = 30;
constexpr float kAvenueBend = 50;
constexpr float kStreetBend = 30;
constexpr float kLevel = StreetPlan::kKerbHeight;

/// A centre line on the map. Where two of them touch there is a node.
struct Stroke {
    float width;
    std::vector<Vec2> points;
};

// A street keeps its width through a crossing, and an avenue never ends on a two-lane street.
std::vector<Stroke> DrawStrokes() {
    // Every leg must run along an axis, and a stroke must end exactly on another's centre line:
    // streets are made only between meetings, so a loose tail would vanish.
    return {
        // The ring road; its south side is the waterfront.
        {kAvenue, {{-480, -450}, {-480, 530}, {480, 530}, {480, -450}, {-480, -450}}},
        // South to north.
        {kStreet, {{-360, -450}, {-360, 530}}},
        {kStreet, {{-250, -450}, {-250, 410}}},
        {kAvenue, {{-120, -450}, {-120, 530}}},
        {kStreet,
         {{40, -450}, {40, 20}, {-50, 20}, {-50, 140}, {40, 140}, {40, 530}}},  // winds through the park
        {kAvenue, {{190, -450}, {190, 530}}},
        {kStreet, {{340, -330}, {340, 530}}},
        // West to east.
        {kStreet, {{-360, -330}, {480, -330}}},
        {kStreet, {{-480, -210}, {40, -210}}},
        {kAvenue, {{190, -210}, {480, -210}}},
        {kAvenue, {{-480, -70}, {480, -70}}},
        {kStreet, {{-480, 80}, {-120, 80}}},
        {kStreet, {{190, 80}, {480, 80}}},
        {kAvenue, {{-480, 230}, {480, 230}}},
        {kStreet, {{-480, 410}, {480, 410}}},
    };
}

// The order of the tests matters: a place at (-300, -400) is OldTown, though it also lies in the
// southern strip that is otherwise Quay or Port.
District DistrictAt(Vec2 place) {
    if (place.y > 230) return District::Hill;
    if (place.x < -120) return District::OldTown;
    if (place.y < -330) return place.x > 190 ? District::Port : District::Quay;
    return place.x < 190 && place.y > -70 ? District::Park : District::Downtown;
}

void AddPlaces(StreetPlan& plan) {
    // Gates are set by hand to match the strokes: the home gate's z of -470 is the waterfront's
    // -450 less 15 of half width and 5 of pavement. Its x of -108.75 is the avenue's -120 plus
    // 11.25, the middle of the kerbside lane. Home must stay first, since the start position is
    // taken from the front of the list.
    plan.plots = {
        {PlotKind::Home, {-108.75f, kLevel, -470}, North},
        {PlotKind::Fuel, {111, kLevel, -430}, South},
        {PlotKind::Fuel, {-305, kLevel, -50}, South},
        {PlotKind::Fuel, {269, kLevel, 210}, North},
        {PlotKind::Service, {290, kLevel, -430}, South},
        {PlotKind::Service, {-416, kLevel, 210}, North},
        {PlotKind::Dealer, {-100, kLevel, -144}, West},
        {PlotKind::Dealer, {-36, StreetPlan::kHillHeight + kLevel, 422.5f}, South},
        {PlotKind::FreightYard, {330, kLevel, -470}, North, 150, 90},
    };
    // Straight ahead from here is the kerbside lane of the avenue that runs the length of the city.
    plan.startPosition = plan.plots.front().At(0, 14);
    plan.startYaw = YawOf(North);

    plan.parkGate = {175, kLevel, 80};
    plan.parkLoop = {{{150, kLevel, 80},
                      {146, kLevel, 15},
                      {112, kLevel, -22},
                      {78, kLevel, 12},
                      {58, kLevel, 80},
                      {78, kLevel, 148},
                      {112, kLevel, 182},
                      {146, kLevel, 145}},
                     9};
    // Fits inside the freight yard's plot, which covers x 255 to 405 and z -560 to -470, so the
    // two have to move together.
    plan.freightLoop = {{{278, kLevel, -484}, {382, kLevel, -484}, {382, kLevel, -540}, {278, kLevel, -540}},
                        9};
}

Vec3 OnRoad(Vec2 place) { return {place.x, StreetPlan::HeightAt(place.y), place.y}; }

/// One straight leg of a stroke, from its south or west end.
struct Leg {
    Vec2 low;
    Vec2 high;
    float width;

    bool RunsNorth() const { return low.x == high.x; }
    bool Holds(Vec2 p) const { return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y; }
};

std::vector<Leg> LegsOf(const std::vector<Stroke>& strokes) {
    std::vector<Leg> legs;
    for (const auto& [width, points] : strokes) {
        for (size_t i = 1; i < points.size(); ++i) {
            // Taking the minimum and maximum turns legs drawn southward or westward round, so that
            // all run north or east.
            legs.push_back({glm::min(points[i - 1], points[i]), glm::max(points[i - 1], points[i]), width});
        }
    }
    return legs;
}

/// Where other legs meet this one, from south to north or west to east.
std::set<std::pair<float, float>> Meetings(const Leg& leg, const std::vector<Leg>& legs) {
    // One coordinate is the same all along a leg, so the set's order is the order along it.
    // Coordinates are copied and never computed, so both legs at a meeting yield exactly the same
    // key.
    std::set<std::pair<float, float>> meetings;
    for (const Leg& other : legs) {
        if (other.RunsNorth() == leg.RunsNorth()) continue;
        const Vec2 p = leg.RunsNorth() ? Vec2{leg.low.x, other.low.y} : Vec2{other.low.x, leg.low.y};
        if (leg.Holds(p) && other.Holds(p)) meetings.insert({p.x, p.y});
    }
    return meetings;
}

void CutIntoStreets(StreetPlan& plan, const std::vector<Leg>& legs) {
    std::map<std::pair<float, float>, int> nodeAt;
    for (const Leg& leg : legs) {
        const Bearing heading = leg.RunsNorth() ? North : East;
        int previous = -1;
        for (const auto& place : Meetings(leg, legs)) {
            // The first leg to reach a place creates its node and the crossing leg finds it again.
            // Each fills in its own half of `size`: a north-running leg sets x, an east-running
            // one y.
            const auto [entry, isNew] = nodeAt.try_emplace(place, static_cast<int>(plan.nodes.size()));
            if (isNew) plan.nodes.emplace_back().centre = OnRoad({place.first, place.second});
            const int node = entry->second;
            plan.nodes[node].size[leg.RunsNorth() ? 0 : 1] = leg.width;
            // The end points stay blank here, because they depend on the kind of node, which is
            // known only once all arms are in place.
            if (previous >= 0) plan.Connect({{}, {}, heading, leg.width, previous, node});
            previous = node;
        }
    }
}

void Classify(PlanNode& node, const StreetPlan& plan) {
    const auto missing = std::ranges::count(node.arms, PlanNode::kNoStreet);
    for (const Bearing side : kBearings) {
        // Only an arm with nothing opposite says anything. A crossing has none and keeps its
        // default kind, and a T has just its stem. A curve has two, of which the one with the
        // other on its right becomes the stem: north, for arms north and east.
        if (!node.HasArm(side) || node.HasArm(Turned(side, 2))) continue;
        const bool isAvenue = plan.streets[node.Arm(side)].HasFourLanes();
        if (missing == 1) {
            node.kind = isAvenue ? PlanNode::Kind::BigTee : PlanNode::Kind::SideStreet;
            node.stem = side;
        } else if (node.HasArm(Turned(side, 1))) {
            node.kind = PlanNode::Kind::Curve;
            node.stem = side;
            node.radius = isAvenue ? kAvenueBend : kStreetBend;
        }
    }
}

/// A node and the arm by which it is left.
using Departure = std::pair<int, Bearing>;

/// Follows the right-hand kerb from `start` until it comes round again.
PlanBlock TraceBlock(const StreetPlan& plan, Departure start, std::set<Departure>& followed) {
    PlanBlock block;
    // Each departure has one kerb on its right and so belongs to one block. The walk ends when it
    // meets a departure already in `followed`, which the caller shares between walks.
    for (Departure at = start; followed.insert(at).second;) {
        const Bearing in = at.second;
        const PlanStreet& street = plan.streets[plan.nodes[at.first].Arm(in)];
        const int next = street.fromNode == at.first ? street.toNode : street.fromNode;
        const PlanNode& node = plan.nodes[next];
        // Right before straight before left keeps to the same kerb. Left is taken unchecked, so no
        // street may come to a dead end.
        const int turn = node.HasArm(Turned(in, 1)) ? 1 : node.HasArm(in) ? 0 : -1;
        const Bearing out = Turned(in, turn);
        at = {next, out};
        if (turn == 0) continue;

        const Vec3 point = node.centre + DirectionOf(Turned(in, 1)) * (street.width / 2) +
                           DirectionOf(Turned(out, 1)) * (plan.streets[node.Arm(out)].width / 2);
        // Moves the curve's radius from the centre line to the kerb: an avenue's 50 becomes 35 on
        // the inside, a right turn, and 65 on the outside.
        const float bend = node.radius - static_cast<float>(turn) * street.width / 2;
        block.corners.push_back({point, in, out, node.radius > 0 ? bend : StreetPlan::kCornerRadius});
    }
    Bounds box;
    for (const PlanBlock::Corner& corner : block.corners) box.Include(corner.point);
    block.bounds = {box.min.x, box.min.z, box.Size().x, box.Size().z};
    block.district = DistrictAt(block.bounds.Center());
    return block;
}

bool TurnsRight(const PlanBlock::Corner& corner) { return corner.out == Turned(corner.in, 1); }

void TraceBlocks(StreetPlan& plan) {
    std::set<Departure> followed;
    for (int node = 0; node < static_cast<int>(plan.nodes.size()); ++node) {
        for (const Bearing side : kBearings) {
            if (!plan.nodes[node].HasArm(side) || followed.contains({node, side})) continue;
            PlanBlock block = TraceBlock(plan, {node, side}, followed);
            // The walk round the outside of the ring turns only left, while a walk round a block
            // must turn right somewhere to close.
            const bool isInside = std::ranges::any_of(block.corners, TurnsRight);
            (isInside ? plan.blocks.emplace_back() : plan.outside) = std::move(block);
        }
    }
}

StreetPlan DrawPlan() {
    StreetPlan plan;
    CutIntoStreets(plan, LegsOf(DrawStrokes()));
    // Has to follow the cutting, which fills in the arms, and precede the next steps: Mouth()
    // needs the kind and radius, and the kerb corners need the radius.
    for (PlanNode& node : plan.nodes) Classify(node, plan);
    for (PlanStreet& street : plan.streets) {
        street.from = plan.nodes[street.fromNode].Mouth(street.heading);
        street.to = plan.nodes[street.toNode].Mouth(Turned(street.heading, 2));
    }
    TraceBlocks(plan);
    AddPlaces(plan);
    return plan;
}

void AddRoundedCorner(std::vector<Vec3>& outline, const PlanBlock::Corner& corner, float inset) {
    const Vec3 in = DirectionOf(corner.in);
    const Vec3 out = DirectionOf(corner.out);
    const Vec3 inward = DirectionOf(Turned(corner.in, 1)) + DirectionOf(Turned(corner.out, 1));
    // A right turn tightens as the inset grows and a left turn widens, so the arcs share one
    // centre. At 0 the corner is sharp: a radius of 3.75 with an inset of 5 gives the same point
    // four times.
    const float radius = std::max(corner.radius + (TurnsRight(corner) ? -inset : inset), 0.0f);
    const Vec3 centre = corner.point + inward * inset + (out - in) * radius;
    // Chosen by the corner's own radius and not the inset one, which keeps the number of points
    // equal for every inset.
    const int steps = corner.radius > StreetPlan::kCornerRadius ? 10 : 3;
    for (int i = 0; i <= steps; ++i) {
        const float angle = kPi / 2 * static_cast<float>(i) / static_cast<float>(steps);
        outline.push_back(centre + (in * std::sin(angle) - out * std::cos(angle)) * radius);
    }
}

}  // namespace

Vec3 PlanNode::Mouth(Bearing side) const {
    // The size along the arm counts, not across it: where a 30-wide avenue runs north over a
    // 15-wide street, the north mouth is 7.5 + 3.75 = 11.25 from the centre.
    const float half = (side == North || side == South ? size.y : size.x) / 2;
    return centre + DirectionOf(side) * (kind == Kind::Curve ? radius : half + StreetPlan::kCornerRadius);
}

std::vector<Vec3> PlanBlock::Outline(float inset) const {
    std::vector<Vec3> outline;
    for (size_t i = 0; i < corners.size(); ++i) {
        AddRoundedCorner(outline, corners[i], inset);
        // Corners take their height from their node, so a difference means that this side climbs
        // or descends the hill. The cuts are then added in the direction of travel, and x stays
        // that of the inset kerb.
        const float rise = corners[(i + 1) % corners.size()].point.y - corners[i].point.y;
        if (rise == 0) continue;
        const float x = outline.back().x;
        for (int cut = 0; cut <= StreetPlan::kHillSteps; ++cut) {
            outline.push_back(
                OnRoad({x, StreetPlan::HillCut(rise > 0 ? cut : StreetPlan::kHillSteps - cut)}));
        }
    }
    return outline;
}

Vec3 PlanPlot::At(float right, float back) const {
    return gate + DirectionOf(Turned(facing, 1)) * right - DirectionOf(facing) * back;
}

Rect PlanPlot::Area() const {
    // The two points are opposite corners. Which of them is lower depends on the facing, hence the
    // minimum and maximum.
    const Vec3 low = glm::min(At(-width / 2, 0), At(width / 2, depth));
    const Vec3 high = glm::max(At(-width / 2, 0), At(width / 2, depth));
    return {low.x, low.z, high.x - low.x, high.z - low.z};
}

float StreetPlan::HeightAt(float z) {
    // The smooth curve is sampled only at the cuts, with straight lines between. At z 330 this
    // gives 5.5 strips, halfway between 7 and 9.07, so about 8.04. Beyond either end both samples
    // agree and the ground is level.
    const float strips = InverseLerp(kHillFootZ, kHillTopZ, z) * kHillSteps;
    const float below = std::floor(strips);
    return kHillHeight *
           Lerp(SmoothStep(0, kHillSteps, below), SmoothStep(0, kHillSteps, below + 1), strips - below);
}

void StreetPlan::Connect(const PlanStreet& street) {
    const int index = static_cast<int>(streets.size());
    nodes[street.fromNode].arms[static_cast<size_t>(street.heading)] = index;
    // The street arrives at its far node from behind, so it is the arm opposite to its heading
    // there. Both nodes must already exist.
    nodes[street.toNode].arms[static_cast<size_t>(Turned(street.heading, 2))] = index;
    streets.push_back(street);
}

std::vector<PlanPlot> StreetPlan::Plots(PlotKind kind) const {
    std::vector<PlanPlot> found = plots;
    std::erase_if(found, [kind](const PlanPlot& plot) { return plot.kind != kind; });
    return found;
}

std::vector<Vec3> StreetPlan::ParkLoopPoints(int perWaypoint) const {
    return SmoothLoop(parkLoop.waypoints, perWaypoint);
}

bool StreetPlan::IsOnAsphalt(Vec3 point) const {
    const auto onStreet = [point](const PlanStreet& street) {
        const float along = Dot(point - street.from, DirectionOf(street.heading));
        const float across = Dot(point - street.from, DirectionOf(Turned(street.heading, 1)));
        return along >= 0 && along <= street.Length() && std::abs(across) <= street.width / 2;
    };
    const auto onNode = [point](const PlanNode& node) {
        if (node.kind == PlanNode::Kind::Curve) {
            const Vec3 out = Flat(point - node.ArcCentre());
            // Keeps the quarter of the ring that faces away from both arms, as seen from the arc's
            // centre. As in the other tests, height is ignored.
            return Dot(out, DirectionOf(node.stem)) <= 0 &&
                   Dot(out, DirectionOf(Turned(node.stem, 1))) <= 0 &&
                   std::abs(Length(out) - node.radius) <= node.size.x / 2;
        }
        const Vec3 offset = point - node.centre;
        // How far the point lies outside the overlap on each axis, negative within it. On a side
        // without an arm the asphalt ends right there.
        const Vec2 beyond = glm::abs(Vec2{offset.x, offset.z}) - node.size / 2.0f;
        if (beyond.x > 0 && !node.HasArm(offset.x > 0 ? East : West)) return false;
        if (beyond.y > 0 && !node.HasArm(offset.z > 0 ? North : South)) return false;
        // The circle cuts the rounded kerb out of each corner: 0.5 beyond on both axes is 4.6 from
        // its centre and still asphalt, while 2 on both is 2.5 away and is not.
        return std::max(beyond.x, beyond.y) <= kCornerRadius &&
               Distance(beyond, Vec2{kCornerRadius}) >= kCornerRadius;
    };
    return std::ranges::any_of(streets, onStreet) || std::ranges::any_of(nodes, onNode);
}

const StreetPlan& OpenCityPlan() {
    // Drawn on the first call and kept until the program ends, so references into it stay good.
    static const StreetPlan plan = DrawPlan();
    return plan;
}

}  // namespace kerb
