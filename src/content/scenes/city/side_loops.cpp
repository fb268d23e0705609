#include "content/scenes/city/side_loops.h"

#include "content/scenes/city/street_cast.h"
#include "content/sounds/sounds.h"
#include "platform/navigation/path_follower.h"
#include "platform/physics/physics.h"
#include "shared/layers.h"
#include "world/traffic/element_traffic.h"
#include "world/traffic/path_traffic.h"

namespace kerb {
namespace {

using Lane = Ref<City2021TrafficElementLine>;

/// The lorry spends the same time on every tile, so all are about as long as a corner.
constexpr float kTileLength = StreetPlan::kFreightLoopRadius * kPi / 2;
constexpr float kLorryProgress = 0.006f;  // of a tile each frame

Ref<Object> AddSpawnTemplate(Ref<Object> street) {
    const Ref<Object> spawn = street->AddChild("Spawn point");
    spawn->SetActive(false);
    spawn->SetLayer(kLayerDetector);
    spawn->Add<Collider>(Collider::Sphere{}, Collider::kTrigger);
    return spawn;
}

/// Gives a street its path, `right` of the loop's middle.
void LayPath(PathStreet& street, const std::vector<Vec3>& middle, float right) {
    street.pathContainer = street.object->Add<WaypointPath>();
    street.pathContainer->isBezier = true;
    street.pathContainer->detail = 2;
    for (size_t i = 0; i < middle.size(); ++i) {
        const Vec3 heading =
            middle[(i + 1) % middle.size()] - middle[(i + middle.size() - 1) % middle.size()];
        street.pathContainer->waypoints.push_back(middle[i] + Normalized(Cross(kUp, heading)) * right);
    }
    street.spawnPrefab = AddSpawnTemplate(street.object);
}

Lane AddTile(Ref<Object> road, Vec3 from, Vec3 to) {
    const Ref<Object> tile = road->AddChild("Element", Lerp(from, to, 0.5f));
    tile->Add<City2021TrafficElement>();
    const Lane lane = tile->AddChild("Line")->Add<City2021TrafficElementLine>();
    const auto addEnd = [&](std::string name, Vec3 position) {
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
    const float tiles = std::round(Distance(from, to) / kTileLength);
    for (float i = 0; i < tiles; ++i)
        AddTile(road, Lerp(from, to, i / tiles), Lerp(from, to, (i + 1) / tiles));

    const Lane turn = AddTile(road, to, next + right * kRadius);
    turn->isCourve = turn->isReverse = true;
    turn->radius = kRadius;
    turn->px = to.x + right.x * kRadius;
    turn->pz = to.z + right.z * kRadius;
    turn->startAngle = Degrees(std::atan2(ahead.z, ahead.x));
    return turn;
}

}  // namespace

void AddParkTraffic(Ref<Object> parent, const PlanLoop& loop) {
    const Ref<Object> park = parent->AddChild("Park Traffic");
    park->Add<StreetSettings>()->carType = {PathCarTemplate(TrafficKind::Hatchback),
                                            PathCarTemplate(TrafficKind::Estate)};

    const auto drive = park->AddChild("Drive")->Add<Street>();
    LayPath(*drive, loop.waypoints, -1);
    drive->spawnPrefab->Add<StreetSpawn>();

    const auto walk = park->AddChild("Walk")->Add<NPCStreet>();
    LayPath(*walk, loop.waypoints, loop.width / 2 - 1);
    walk->reverse = true;
    walk->maxCars = 2;
    walk->spawnPrefab->Add<NPCStreetSpawn>()->npCarPrefab = PathWalkerTemplate();
}

void AddFreightTraffic(Ref<Object> parent, const PlanLoop& loop) {
    const Ref<Object> yard = parent->AddChild("Freight Traffic");
    const auto road = yard->Add<City2021TrafficElementRoad>();
    const std::vector<Vec3>& corners = loop.waypoints;
    for (size_t i = 0; i < corners.size(); ++i) {
        road->line = AddSide(yard, Flat(corners[i]), Flat(corners[(i + 1) % corners.size()]));
    }
    road->axis = yard->AddChild("Axis")->Add<City2021TrafficCarAxis>();
    road->axis->speed = kLorryProgress;

    const Ref<Object> lorry = yard->AddChild("Lorry", corners.back());
    lorry->SetLayer(kLayerTraffic);
    lorry->Add<TowedByAxis>()->axis = road->axis->object;
    const Bounds bounds = AddTrafficModel(lorry, TrafficKind::Truck, {0, 0, 2}).bounds;
    lorry->Add<Rigidbody>(Rigidbody::kKinematic);
    lorry->Add<Collider>(Collider::Box{bounds.Size(), bounds.Center()});
    AddSound(lorry, Sound::TrafficEngine);
}

}  // namespace kerb
