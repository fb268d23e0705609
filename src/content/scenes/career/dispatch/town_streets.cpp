// What the town's jobs and traffic find their way by.
#include <fmt/core.h>
#include <map>

#include "career/dispatch/bus_gameplay.h"
#include "career/dispatch/bus_routes.h"
#include "career/dispatch/client_grid.h"
#include "career/dispatch/taxi_gameplay.h"
#include "career/jobs/respawn.h"
#include "career/state/game_switch.h"
#include "content/scenes/career/dispatch/dispatch_parts.h"
#include "content/scenes/city/street_cast.h"
#include "content/scenes/city/street_navigation.h"
#include "content/scenes/town/town_plan.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/collider.h"
#include "shared/layers.h"
#include "world/crossings/cars_creator.h"
#include "world/crossings/cross_point.h"
#include "world/props.h"

namespace kerb {
namespace {

using Node = Ridu2017Taxi1TrafficDetector;
using Point = Vadu2018TrafficCrossPoint;

/// A node hangs so high that the client it stands below itself is on the pavement.
constexpr float kNodeHeight = StreetPlan::kKerbHeight + 0.512f * TownPlan::kNodeScale;

// AddTraffic() makes one car template of each entry; the number is the speed that the template
// gets.
constexpr std::pair<TrafficKind, float> kTownCars[]{{TrafficKind::Saloon, 13},    {TrafficKind::Van, 12},
                                                    {TrafficKind::Hatchback, 13}, {TrafficKind::Pickup, 12},
                                                    {TrafficKind::Estate, 13},    {TrafficKind::Suv, 13}};

// Ties a side of a crossing to the two fields of a node that describe it. Through these member
// pointers one loop can fill all four sides.
struct NodeLink {
    Bearing side;
    bool Node::*exists;
    Ref<Object> Node::*neighbour;
};

// The nodes speak of up, right, down and left, and the plan of bearings. Each line has to name the
// same side three times, or cars and clients would be sent the wrong way.
constexpr NodeLink kLinks[]{{Bearing::North, &Node::up, &Node::upDetector},
                            {Bearing::East, &Node::right, &Node::rightDetector},
                            {Bearing::South, &Node::down, &Node::downDetector},
                            {Bearing::West, &Node::left, &Node::leftDetector}};

// Asks only for a side that has an arm. A street runs from fromNode to toNode along its heading:
// if one heads east from node 3 to node 4, then node 3 looking east gets 4, and node 4 looking
// west gets 3.
size_t NeighbourOf(const PlanNode& node, Bearing side) {
    const PlanStreet& street = TownStreets().streets[node.Arm(side)];
    return street.heading == side ? street.toNode : street.fromNode;
}

Ref<Object> AddStreetNodes(const CareerScene& scene, Ref<Ridu2017Taxi1TrafficClientManager> manager) {
    // The node's scale also enlarges its collider, so the width is divided by it beforehand. The
    // trigger then covers exactly the width of the street.
    constexpr float kAcross = TownPlan::kStreetWidth / TownPlan::kNodeScale;
    const std::vector<PlanNode>& crossings = TownStreets().nodes;
    const Ref<Object> holder = NewObject("Street Nodes");
    holder->SetLayer(kLayerSpot);
    // All objects are made before any is linked, because a neighbour may come later in the list.
    // Child i has to stay crossing i, so nothing else may be added to the holder.
    for (size_t i = 0; i < crossings.size(); ++i) {
        const Ref<Object> node =
            holder->AddChild(fmt::format("Node {}", i), crossings[i].centre + kUp * kNodeHeight);
        node->SetLocalScale(Vec3(TownPlan::kNodeScale));
        node->Add<Collider>(Collider::Box{.size = {kAcross, 1.2f, kAcross}}, Collider::kTrigger);
    }
    for (size_t i = 0; i < crossings.size(); ++i) {
        Node& node = *holder->Children()[i]->Add<Node>();
        node.clientManager = manager;
        node.carBody = scene.playerCar;
        const auto point = node.object->Add<Ridu2017StreetPoint>();
        for (const NodeLink& link : kLinks) {
            // A side without an arm gets a false flag and no neighbour, so whoever reads the
            // neighbour has to look at the flag first.
            node.*link.exists = crossings[i].HasArm(link.side);
            if (!(node.*link.exists)) continue;
            node.*link.neighbour = holder->Children()[NeighbourOf(crossings[i], link.side)];
            point->nextPoints.push_back(node.*link.neighbour);
        }
    }
    return holder;
}

/// Lays the points of one lane through every crossing. All curves from one point turn the same way, so right
/// turns leave from the mouth, and left turns from a point further in.
class CrossingGraph {
public:
    explicit CrossingGraph(Ref<Object> holder) {
        const std::vector<PlanNode>& nodes = TownStreets().nodes;
        // The crossings are stored in the order of the plan, so that a node's index finds its
        // object in At().
        for (const PlanNode& node : nodes) {
            crossings.push_back(holder->AddChild(fmt::format("Crossing {}", crossings.size()), node.centre));
            crossings.back()->Add<Vadu2018TrafficCrossCore>();
        }
        for (size_t node = 0; node < nodes.size(); ++node) {
            for (const Bearing heading : kBearings) {
                // Whoever drives along `heading` comes in by the arm behind, two quarter turns
                // away: a car going north enters from the south. Without that arm there is no way
                // in to link.
                if (nodes[node].HasArm(Turned(heading, 2))) LinkWaysIn(node, heading);
                if (!nodes[node].HasArm(heading)) continue;
                // The way out runs from the inner point to the mouth, and from there to the next
                // crossing's entry, which lies at -kMouth because it comes before the middle.
                At(node, heading, kInner).nextPoints.emplace_back(&At(node, heading, kMouth));
                At(node, heading, kMouth)
                    .nextPoints.emplace_back(&At(NeighbourOf(nodes[node], heading), heading, -kMouth));
            }
        }
    }

private:
    static constexpr float kMouth = TownPlan::kMouth;
    // How far the inner points lie from the middle of a crossing, on the way in and on the way
    // out.
    static constexpr float kInner = 14;

    /// The point of the lane that runs along `heading`, so far past the middle of a crossing.
    Point& At(size_t node, Bearing heading, float past) {
        // A point is made when it is first asked for and shared afterwards, so links can be made
        // in any order. The distance is a float in the key, which works because callers pass only
        // the two constants and their negatives.
        Ref<Point>& point = points[{node, heading, past}];
        if (!point) {
            // One quarter turn from the heading is its right, so the lanes keep to the right of
            // the street. Heading north with `past` at -14, the point lies 14 south of the middle
            // and one lane offset to the east.
            const Vec3 place =
                DirectionOf(heading) * past + DirectionOf(Turned(heading, 1)) * TownPlan::kLaneOffset;
            point = crossings[node]->AddChild("Point", place)->Add<Point>();
        }
        return *point;
    }

    // At a crossing of four arms the entry leads to the right-hand mouth and to the inner point,
    // which leads on straight and to the left. The way back is never offered.
    void LinkWaysIn(size_t node, Bearing heading) {
        const PlanNode& crossing = TownStreets().nodes[node];
        Point& entry = At(node, heading, -kMouth);
        const Bearing right = Turned(heading, 1);
        if (crossing.HasArm(right)) entry.nextPoints.emplace_back(&At(node, right, kMouth));
        for (const Bearing way : {heading, Turned(heading, -1)}) {
            if (!crossing.HasArm(way)) continue;
            Point& inside = At(node, heading, -kInner);
            // The inner point has no links until the first of the two ways is added, so the entry
            // is joined to it once. This has to be tested before the link below is made.
            if (inside.nextPoints.empty()) entry.nextPoints.emplace_back(&inside);
            inside.isLeft = true;
            inside.nextPoints.emplace_back(&At(node, way, kInner));
        }
    }

    std::vector<Ref<Object>> crossings;
    std::map<std::tuple<size_t, Bearing, float>, Ref<Point>> points;
};

/// For whoever lays the graph out: traces it from its southernmost point, never north of its northernmost.
void AddPathTest(Ref<Object> graph) {
    // Has to run after the points are laid, since it searches for them. Of several points equally
    // far out, the first one found is kept.
    const auto test = graph->AddChild("Path Test")->Add<Vadu2018PathFind>();
    for (const Ref<Point>& point : graph->GetAllInChildren<Point>()) {
        const float z = point->object->Position().z;
        if (!test->startPoint || z < test->startPoint->object->Position().z) test->startPoint = point;
        if (!test->targetPoint || z > test->targetPoint->object->Position().z) test->targetPoint = point;
    }
}

Ref<CarsCreator> AddTraffic(const CareerScene& scene) {
    const Ref<Object> traffic = scene.gameSwitch->taxi1Traffic = NewObject("Town Traffic");
    const auto creator = traffic->AddChild("Crossing Points")->Add<CarsCreator>();
    creator->playerCar = scene.playerCar;
    // The cars get a holder beside the crossing points, so the graph's children are never mixed
    // with them.
    creator->cars = traffic->AddChild("Cars");
    for (const auto& [kind, speed] : kTownCars)
        creator->carPrefabs.push_back(CrossingCarTemplate(kind, speed));
    // The graph is only needed while it builds; the points it made stay in the scene as
    // components.
    const CrossingGraph graph(creator->object);
    AddPathTest(creator->object);
    return creator;
}

/// A stop looks north or east; one that is served the other way has its passengers on its left.
Ref<Ridu2017BusRoute> AddBusStops() {
    using Side = Ridu2017BusRoutePointDirection;
    // Sideways from the middle of the street to where a client stands, at the height of the kerb.
    constexpr Vec3 kRightPavement{-TownPlan::kClientOffset.z, StreetPlan::kKerbHeight, 0};
    const auto route = NewObject("Bus Stops")->Add<Ridu2017BusRoute>();
    for (const TownBusStop& stop : TownPlan::BusStops()) {
        // Take a stop served southwards: it is turned to look north and marked Left. The
        // right-hand pavement of a southbound bus is the west one, which is on the left of a stop
        // that looks north.
        const bool isRight = stop.heading == Bearing::North || stop.heading == Bearing::East;
        const float yaw = YawOf(Turned(stop.heading, isRight ? 0 : 2));
        const auto point =
            route->object->AddChild("Bus Stop", stop.centre, {0, yaw, 0})->Add<Ridu2017BusRoutePoint>();
        point->rightPosition = point->object->AddChild("Right", kRightPavement);
        // Negating the vector would also put it below the road, so the height of the kerb is set
        // again.
        point->leftPosition = point->object->AddChild("Left", WithY(-kRightPavement, kRightPavement.y));
        // The two lists run in parallel: entry i of one describes entry i of the other, so they
        // must grow together.
        route->stopPoints.push_back(point);
        route->stopPointsDirection.push_back(isRight ? Side::Right : Side::Left);
    }
    return route;
}

}  // namespace

void AddTownStreets(CareerScene& scene, const DispatchParts& parts) {
    const auto ground = NewObject("Navigation")->Add<NavMesh>();
    ground->clearance = 6;
    AddNavigationGround(*ground, TownStreets());

    const auto clients = parts.taxi->clientManager;
    // The nodes and the traffic are also given to the respawn, so both work on the same objects.
    // The manager that the nodes point to was made earlier, by AddTaxiJobs().
    clients->detectorsCoreObject = scene.respawn->detectorsV1 = AddStreetNodes(scene, clients);
    clients->carsCreator = scene.respawn->carsCreator = AddTraffic(scene);
    scene.respawn->taxi1StartPosition = scene.respawn->bus1StartPosition = scene.home;
    // The client manager holds this same route manager, so the stops reach it without being set
    // there too.
    parts.bus->routeManager->activeRoute = AddBusStops();
}

}  // namespace kerb
