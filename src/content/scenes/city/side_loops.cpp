/*
 * Sets up closed circuits of traffic: cars and strollers on curved paths, a lorry on a rectangle
 * of tiles, and boats on an oval of linked points. The park's two paths are one loop shifted
 * sideways by Beside, and LayPath gives each its curve and spawn template. For the lorry and the
 * boats the route is laid first, because the lorry's road keeps the last tile laid and a boat
 * takes its heading from the link at its starting point. Nothing is moved here: the components
 * receive their routes and references and do the rest.
 */
#include "content/scenes/city/side_loops.h"

#include "content/models/city/places/harbour.h"
#include "content/scenes/city/street_cast.h"
#include "content/sounds/sounds.h"
#include "platform/navigation/path_follower.h"
#include "platform/physics/physics.h"
#include "shared/layers.h"
#include "world/props.h"
#include "world/surface_effects.h"
#include "world/traffic/element_traffic.h"
#include "world/traffic/engine_hum.h"
#include "world/traffic/lane.h"
#include "world/traffic/path_traffic.h"
#include "world/traffic/rolling_wheels.h"
#include "world/traffic/traffic_car.h"

namespace kerb {
namespace {

using Lane = Ref<City2021TrafficElementLine>;

/// The lorry spends the same time on every tile, so all are about as long as a corner.
constexpr float kTileLength = StreetPlan::kFreightLoopRadius * kPi / 2;
constexpr float kLorryProgress = 0.006f;  // of a tile each frame
constexpr uint64_t kFleetSeed = 3;

Ref<Object> AddSpawnTemplate(Ref<Object> street) {
    const Ref<Object> spawn = street->AddChild("Spawn point");
    spawn->SetActive(false);
    spawn->SetLayer(kLayerDetector);
    spawn->Add<Collider>(Collider::Sphere{}, Collider::kTrigger);
    return spawn;
}

// Callers add their own spawn component to spawnPrefab, so this has to run before they touch it.
void LayPath(PathStreet& street, std::vector<Vec3> waypoints) {
    street.pathContainer = street.object->Add<WaypointPath>();
    street.pathContainer->isBezier = true;
    street.pathContainer->detail = 2;
    street.pathContainer->waypoints = std::move(waypoints);
    street.spawnPrefab = AddSpawnTemplate(street.object);
}

/// The loop that runs `right` of another.
std::vector<Vec3> Beside(const std::vector<Vec3>& middle, float right) {
    std::vector<Vec3> loop;
    for (size_t i = 0; i < middle.size(); ++i) {
        // The heading at a point runs from the point before it to the one after, wrapped round the
        // loop. Adding the size before taking 1 away keeps the unsigned index from going below
        // zero at i = 0. With only two points both neighbours are the same one, which gives no
        // heading, so a loop needs at least three.
        const Vec3 heading =
            middle[(i + 1) % middle.size()] - middle[(i + middle.size() - 1) % middle.size()];
        // A heading of +z has +x on its right, and a negative `right` shifts to the left. Points
        // are shifted, not edges: at a square corner a shift of 1 goes along the diagonal and
        // moves the edges by only about 0.71.
        loop.push_back(middle[i] + Normalized(Cross(kUp, heading)) * right);
    }
    return loop;
}

Lane AddTile(Ref<Object> road, Vec3 from, Vec3 to) {
    const Ref<Object> tile = road->AddChild("Element", Lerp(from, to, 0.5f));
    tile->Add<City2021TrafficElement>();
    const Lane lane = tile->AddChild("Line")->Add<City2021TrafficElementLine>();
    const auto addEnd = [&](std::string name, Vec3 position) {
        // The Line child is given no pose of its own, so the tile's local coordinates serve for
        // its ends too.
        const Ref<Object> end = lane->object->AddChild(std::move(name), tile->ToLocal(position));
        end->Add<City2021TrafficElementPoint>()->parentLine = lane;
        return end;
    };
    lane->startPoint = addEnd("Start", from);
    lane->targetPoint = addEnd("Target", to);
    lane->GetTargetPoint()->isEnd = true;
    return lane;
}

/// The straight tiles from one corner of the rectangle to the next, and the right turn there.
Lane AddSide(Ref<Object> road, Vec3 corner, Vec3 next) {
    constexpr float kRadius = StreetPlan::kFreightLoopRadius;
    const Vec3 ahead = Normalized(next - corner);
    const Vec3 right = Cross(kUp, ahead);
    const Vec3 from = corner + ahead * kRadius;
    const Vec3 to = next - ahead * kRadius;
    // A whole number of tiles is stretched or squeezed to fill the straight: one that is 4.4 tile
    // lengths long gets 4 tiles of 1.1 each. Below half a tile length it gets none, and only the
    // turn is laid.
    const float tiles = std::round(Distance(from, to) / kTileLength);
    for (float i = 0; i < tiles; ++i)
        AddTile(road, Lerp(from, to, i / tiles), Lerp(from, to, (i + 1) / tiles));

    // The turn ends one radius to the right of the corner, where the next side begins. The two
    // meet only if the corners are square and run clockwise as seen from above.
    const Lane turn = AddTile(road, to, next + right * kRadius);
    turn->isCourve = turn->isReverse = true;
    turn->radius = kRadius;
    turn->px = to.x + right.x * kRadius;
    turn->pz = to.z + right.z * kRadius;
    // This is the angle of the heading, from +x towards +z: 0 when driving along +x, 90 along +z.
    // It is a quarter turn less than the angle at which the start of the tile lies about the
    // centre (px, pz).
    turn->startAngle = Degrees(std::atan2(ahead.z, ahead.x));
    return turn;
}

/// Linked points round a long oval.
Ref<Object> AddFairway(Ref<Object> parent, float shoreZ) {
    constexpr int kPoints = 120;
    const Vec3 middle{-140, kSeaLevel, shoreZ - 90};
    const Ref<Object> fairway = parent->AddChild("Fairway");
    for (int i = 0; i < kPoints; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kPoints;
        // Points are 3 degrees apart. Index 40 is at 120 degrees, so its x is -140 - 125 = -265
        // and its z is about shoreZ - 90 + 15.6 = shoreZ - 74.4.
        const Vec3 place = middle + Vec3{250 * std::cos(angle), 0, 18 * std::sin(angle)};
        fairway->AddChild(PointName(i + 1), place)->Add<Ridu2017TrafficPoint>();
    }
    // Linking waits until all the points exist, since the last one links back to the first.
    for (size_t i = 0; i < kPoints; ++i)
        LinkPoints(fairway->Children()[i], fairway->Children()[(i + 1) % kPoints]);
    return fairway;
}

void AddPlyingBoat(Ref<Object> parent, const Shape& shape, Ref<Object> start) {
    constexpr float kKeel = 5;  // from axis to axis
    const auto boat = parent->AddChild("Boat")->Add<Ridu2017TrafficCar>();
    // The start must already be linked, as the next point gives the boat its heading.
    const Vec3 ahead = Normalized(LinkedPoint(*start)->Position() - start->Position());
    boat->startPoint = start;
    // World positions are used as local ones, which agree only while the boat and its parents
    // stand unturned at the origin.
    boat->backAxis = boat->object->AddChild("Back Axis", start->Position());
    boat->frontAxis = boat->object->AddChild("Front Axis", start->Position() + ahead * kKeel);
    boat->carBody = boat->object->AddChild("Hull", boat->frontAxis->Position(), {0, YawOf(ahead), 0});
    shape.AttachTo(boat->carBody);
}

}  // namespace

Ref<Street> AddDrive(Ref<Object> parent, std::vector<Vec3> waypoints) {
    const auto drive = parent->AddChild("Drive")->Add<Street>();
    LayPath(*drive, std::move(waypoints));
    drive->spawnPrefab->Add<StreetSpawn>();
    return drive;
}

Ref<NPCStreet> AddWalk(Ref<Object> parent, std::vector<Vec3> waypoints, Ref<Object> stroller) {
    const auto walk = parent->AddChild("Walk")->Add<NPCStreet>();
    LayPath(*walk, std::move(waypoints));
    walk->spawnPrefab->Add<NPCStreetSpawn>()->npCarPrefab = stroller;
    return walk;
}

void AddParkTraffic(Ref<Object> parent, const PlanLoop& loop) {
    const Ref<Object> park = parent->AddChild("Park Traffic");
    park->Add<StreetSettings>()->carType = {PathCarTemplate(TrafficKind::Hatchback),
                                            PathCarTemplate(TrafficKind::Estate)};

    // The cars keep 1 to the left of the loop. For a width of 10 the walk runs 10 / 2 - 1 = 4 to
    // the right.
    AddDrive(park, Beside(loop.waypoints, -1));
    const auto walk = AddWalk(park, Beside(loop.waypoints, loop.width / 2 - 1), PathWalkerTemplate());
    walk->reverse = true;
    walk->maxCars = 2;
}

void AddFreightTraffic(Ref<Object> parent, const PlanLoop& loop) {
    const Ref<Object> yard = parent->AddChild("Freight Traffic");
    const auto road = yard->Add<City2021TrafficElementRoad>();
    const std::vector<Vec3>& corners = loop.waypoints;
    for (size_t i = 0; i < corners.size(); ++i) {
        // Each side overwrites `line`, so the road is left with the turn at the first corner,
        // which leads into the first tile laid.
        road->line = AddSide(yard, Flat(corners[i]), Flat(corners[(i + 1) % corners.size()]));
    }
    road->axis = yard->AddChild("Axis")->Add<City2021TrafficCarAxis>();
    road->axis->speed = kLorryProgress;

    const Ref<Object> lorry = yard->AddChild("Lorry", corners.back());
    lorry->SetLayer(kLayerWreck);  // The one layer of vehicles that is solid to the player.
    lorry->Add<TowedByAxis>()->axis = road->axis->object;
    const TrafficModel model = AddTrafficModel(lorry, TrafficKind::Truck, {0, 0, 2});
    lorry->Add<RollingWheels>()->wheels = model.wheels;
    lorry->Add<CarDetector>();
    lorry->Add<Rigidbody>(Rigidbody::kKinematic);
    lorry->Add<Collider>(Collider::Box{model.bounds.Size(), model.bounds.Center()});
    // The box is 6 long and centred 3 beyond the nose, so it starts exactly at the nose: with the
    // nose at z = 4 it reaches from 4 to 10.
    const Ref<Object> bumper = lorry->AddChild("Front Bumper", {0, 1, model.bounds.max.z + 3});
    bumper->SetLayer(kLayerBumper);
    bumper->Add<Collider>(Collider::Box{{7, 2, 6}}, Collider::kTrigger);
    bumper->Add<AxisBumper>()->axis = road->axis;
    lorry->Add<EngineHum>()->engine = AddSound(lorry, Sound::TrafficEngine);
}

void AddHarbourTraffic(Ref<Object> parent, float shoreZ) {
    // The numbers are indices into the fairway's children and must stay below its 120 points.
    // Names count from 1, so index 22 is the 23rd point.
    constexpr std::pair<Boat, size_t> kFleet[]{
        {Boat::Launch, 22}, {Boat::Tug, 40}, {Boat::YachtUnderSail, 80}, {Boat::Launch, 104}};
    const auto harbour = parent->AddChild("Harbour Traffic")->Add<Ridu2017Lod>();
    const Ref<Object> fairway = harbour->city = AddFairway(harbour->object, shoreZ);
    const Ref<Object> fleet = harbour->lod0 = harbour->object->AddChild("Fleet");
    Dice dice(kFleetSeed);
    for (const auto& [kind, point] : kFleet)
        AddPlyingBoat(fleet, BoatShape(kind, dice), fairway->Children()[point]);
    fleet->Add<CastShadowManager>()->CastShadowsOff();  // Open water shows none.
    // The level of detail brings in the fairway and the boats when the scene starts.
    fairway->SetActive(false);
    fleet->SetActive(false);
}

}  // namespace kerb
