/*
 * Turns the street plan into ground for the navigation mesh and into driving routes. The ground is
 * laid as quads for streets, curves and plots. A route first matches both ends to a way, which is
 * a street taken in one direction. A cheapest-first search then links the two ways across the
 * nodes, and the chain is sampled into lane points with rounded turns between streets. Ways point
 * into the plan's streets, so they hold only while that list stays unchanged.
 */
#include "content/scenes/city/street_navigation.h"

#include <map>
#include <set>

#include "platform/navigation/nav_mesh.h"

namespace kerb {
namespace {

constexpr float kPointSpacing = 2;
constexpr float kHalfLane = StreetPlan::kLaneWidth / 2;
constexpr float kLaneChangeLength = 25;
constexpr float kWrongWayCost = 40;  // how much further a lane may lie if it runs the right way
// Counted in units of street length: a detour that saves one turn wins if it is less than 25 units
// longer.
constexpr float kTurnCost = 25;

void AddQuad(NavMesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    constexpr uint32_t kIndices[]{0, 1, 2, 0, 2, 3};
    mesh.AddTriangles(std::array{a, b, c, d}, kIndices);
}

/// A band that reaches `across` to both sides of a line.
void AddBand(NavMesh& mesh, Vec3 from, Vec3 to, Vec3 across) {
    AddQuad(mesh, from - across, to - across, to + across, from + across);
}

void AddStreetGround(NavMesh& mesh, const PlanStreet& street, const StreetPlan& plan) {
    // At a junction the ground runs on to the centre, so the bands of the arms overlap and cover
    // it. At a curve it stops at the mouth, where AddCurveGround takes over.
    const auto reachInto = [](const PlanNode& node, Vec3 mouth) {
        return node.kind == PlanNode::Kind::Curve ? mouth : node.centre;
    };
    std::vector<Vec3> line{reachInto(plan.nodes[street.fromNode], street.from)};
    // A sloping street gets a point at each of the 11 cuts, z 264 to 384, so its quads lie exactly
    // on the strips of HeightAt. This needs a street that runs north and spans the whole hill.
    for (int cut = 0; street.IsSlope() && cut <= StreetPlan::kHillSteps; ++cut) {
        const float z = StreetPlan::HillCut(cut);
        line.emplace_back(street.from.x, StreetPlan::HeightAt(z), z);
    }
    line.push_back(reachInto(plan.nodes[street.toNode], street.to));
    const Vec3 across = DirectionOf(Turned(street.heading, 1)) * (street.width / 2);
    for (size_t i = 1; i < line.size(); ++i) AddBand(mesh, line[i - 1], line[i], across);
}

void AddCurveGround(NavMesh& mesh, const PlanNode& curve) {
    constexpr int kSteps = 8;
    // Step 0 lies at the mouth of the arm right of the stem, and step 8 at the stem's own mouth. A
    // positive `offset` lies outside the centre line.
    const auto at = [&curve](int step, float offset) {
        const float angle = kPi / 2 * static_cast<float>(step) / kSteps;
        const Vec3 inward =
            DirectionOf(curve.stem) * std::cos(angle) + DirectionOf(Turned(curve.stem, 1)) * std::sin(angle);
        return curve.ArcCentre() - inward * (curve.radius + offset);
    };
    const float half = curve.size.x / 2;
    for (int i = 0; i < kSteps; ++i)
        AddQuad(mesh, at(i, -half), at(i, half), at(i + 1, half), at(i + 1, -half));
}

/// One direction of a street.
struct Way {
    const PlanStreet* street = nullptr;
    bool isReversed = false;

    auto operator<=>(const Way&) const = default;

    Bearing Heading() const { return Turned(street->heading, isReversed ? 2 : 0); }
    Vec3 Start() const { return isReversed ? street->to : street->from; }
    int EndNode() const { return isReversed ? street->fromNode : street->toNode; }
    float KerbLane() const { return street->width / 2 - street->verge - kHalfLane; }
    float InnerLane() const { return street->median / 2 + kHalfLane; }
    // Clamped, so a point beyond either end of the street is measured from that end.
    float Along(Vec3 point) const {
        return Clamp(Dot(point - Start(), DirectionOf(Heading())), 0, street->Length());
    }
    Vec3 At(float along, float right) const {
        const Vec3 point =
            Start() + DirectionOf(Heading()) * along + DirectionOf(Turned(Heading(), 1)) * right;
        return street->IsSlope() ? WithY(point, StreetPlan::HeightAt(point.z)) : point;
    }
};

// Compares kerbside lanes by distance, plus up to 40 for facing the wrong way: an opposite lane 10
// away costs 50 and loses to a matching one 45 away. Without a yaw only distance counts, which
// favours the side that has the point on its right.
Way NearestWay(const StreetPlan& plan, Vec3 point, std::optional<float> yaw) {
    Way nearest;
    float lowest = kInfinity;
    for (const PlanStreet& street : plan.streets) {
        for (const Way way : {Way{&street, false}, Way{&street, true}}) {
            const float wrongness = yaw ? std::abs(DeltaAngle(*yaw, YawOf(way.Heading()))) / 180 : 0;
            const float cost =
                GroundDistance(point, way.At(way.Along(point), way.KerbLane())) + wrongness * kWrongWayCost;
            if (cost >= lowest) continue;
            lowest = cost;
            nearest = way;
        }
    }
    return nearest;
}

/// The shortest chain of ways that leaves `first` and reaches `last`, both included.
std::vector<Way> FindWays(const StreetPlan& plan, Way first, Way last) {
    std::map<Way, Way> cameFrom;
    std::set<std::tuple<float, Way, Way>> open;
    // Offers the ways straight on, right and left, but never back. Streets run north or east, so
    // one left by a south or west arm is driven in reverse.
    const auto explore = [&](Way from, float cost) {
        const PlanNode& node = plan.nodes[from.EndNode()];
        for (const int turn : {0, 1, -1}) {
            const Bearing heading = Turned(from.Heading(), turn);
            if (!node.HasArm(heading)) continue;
            const PlanStreet& street = plan.streets[node.Arm(heading)];
            open.emplace(cost + street.Length() + (turn != 0 ? kTurnCost : 0),
                         Way{&street, street.heading != heading}, from);
        }
    };
    explore(first, 0);
    // `first` is not marked as reached, so the search can come back to it when the goal lies
    // behind the start. The loop ends only at `last`, which must therefore be reachable.
    while (!cameFrom.contains(last)) {
        const auto [cost, way, from] = open.extract(open.begin()).value();
        // Entries come out cheapest first, so the first arrival at a way is final and later ones
        // are dropped.
        if (cameFrom.try_emplace(way, from).second) explore(way, cost);
    }
    std::vector<Way> ways{last};
    // Steps back at least once, so a trip round the block keeps `first` at both ends of the chain.
    do {
        ways.insert(ways.begin(), cameFrom.at(ways.front()));
    } while (ways.front() != first);
    return ways;
}

/// Carries the route on to `to`: straight, or round a quarter of an ellipse.
void AddTurn(std::vector<Vec3>& route, Bearing in, Vec3 to) {
    const Vec3 from = route.back();
    const Vec3 ahead = DirectionOf(in) * Dot(to - from, DirectionOf(in));
    const Vec3 aside = to - from - ahead;
    const float steps = std::ceil(Distance(from, to) / kPointSpacing);
    // Leaves out both ends: `from` is already in the route, and the caller adds `to` as the first
    // point of the next way.
    for (float step = 1; step < steps; ++step) {
        const float angle = kPi / 2 * step / steps;
        route.push_back(from + ahead * std::sin(angle) + aside * (1 - std::cos(angle)));
    }
}

}  // namespace

void AddNavigationGround(NavMesh& mesh, const StreetPlan& plan) {
    for (const PlanStreet& street : plan.streets) AddStreetGround(mesh, street, plan);
    for (const PlanNode& node : plan.nodes) {
        if (node.kind == PlanNode::Kind::Curve) AddCurveGround(mesh, node);
    }
    for (const PlanPlot& plot : plan.plots) {
        // The band starts 6 units in front of the gate: across the 5 of pavement and 1 over the
        // asphalt, so that the two grounds overlap.
        const Vec3 across = DirectionOf(Turned(plot.facing, 1)) * (plot.width / 2);
        AddBand(mesh, plot.At(0, -StreetPlan::kPavementWidth - 1), plot.At(0, plot.depth), across);
    }
}

std::vector<Vec3> RouteAlongStreets(const StreetPlan& plan, Vec3 from, float yaw, Vec3 to,
                                    std::optional<float> arrivalYaw) {
    const Way first = NearestWay(plan, from, yaw);
    const Way last = NearestWay(plan, to, arrivalYaw);
    // A goal behind the start on the same way needs a trip round, since the route never turns
    // about.
    const bool isJustAhead = first == last && first.Along(to) >= first.Along(from);
    const std::vector<Way> ways = isJustAhead ? std::vector{first} : FindWays(plan, first, last);

    // Avenues are driven in the inner lane, which makes for wide turns; the last stretch pulls over.
    std::vector<Vec3> route;
    for (size_t i = 0; i < ways.size(); ++i) {
        const Way& way = ways[i];
        const bool isLast = i + 1 == ways.size();
        const float begin = i == 0 ? way.Along(from) : 0;
        const float end = isLast ? way.Along(to) : way.street->Length();
        const auto at = [&](float along) {
            // Moves over between 50 and 25 units before the end, on an avenue from 3.75 to 11.25
            // right of the centre line. If the last stretch is shorter than 50, it begins part of
            // the way over.
            const float pulledOver =
                isLast ? SmoothStep(end - 2 * kLaneChangeLength, end - kLaneChangeLength, along) : 0;
            return way.At(along, Lerp(way.InnerLane(), way.KerbLane(), pulledOver));
        };
        if (i > 0) AddTurn(route, ways[i - 1].Heading(), at(0));
        // Stops early so that the end point is not crowded: the last gap is more than 1 and at
        // most 3 units.
        for (float along = begin; along < end - kPointSpacing / 2; along += kPointSpacing)
            route.push_back(at(along));
        route.push_back(at(end));
    }
    return route;
}

}  // namespace kerb
