#include "content/scenes/town/town_life.h"

#include "content/scenes/city/side_loops.h"
#include "content/scenes/city/street_cast.h"
#include "content/scenes/town/town_plan.h"
#include "world/traffic/path_traffic.h"

namespace kerb {
namespace {

constexpr int kBlocksAcross = TownPlan::kNodesAcross - 1;
constexpr int kMostTravellers = 80;
constexpr int kCarsPerBlock = 3;
constexpr int kStrollersPerBlock = 4;
constexpr float kStrollFromKerb = 3;  // between the trees and the house fronts
constexpr float kLaneFromKerb = TownPlan::kStreetWidth / 2 - TownPlan::kLaneOffset;

constexpr TrafficKind kCars[]{TrafficKind::Hatchback, TrafficKind::Suv,    TrafficKind::Estate,
                              TrafficKind::Truck,     TrafficKind::Saloon, TrafficKind::Pickup};

/// Clockwise round a block, `outset` beyond its kerb. All turns are to the right, so no two rounds cross.
std::vector<Vec3> RoundOf(Rect block, float outset, float height) {
    constexpr float kSettle = 14;  // A waypoint so near each corner keeps the straights from bulging.
    const float half = block.width / 2 - TownPlan::kCornerRadius;
    const float radius = TownPlan::kCornerRadius + outset;
    const Vec3 middle{block.Center().x, height, block.Center().y};
    std::vector<Vec3> round;
    for (const Bearing heading : kBearings) {
        const Vec3 ahead = DirectionOf(heading);
        const Vec3 out = DirectionOf(Turned(heading, -1));
        for (const float along : {-half, kSettle - half, half - kSettle, half})
            round.push_back(middle + out * (half + radius) + ahead * along);
        round.push_back(middle + (out + ahead) * half + Normalized(out + ahead) * radius);
    }
    return round;
}

/// Its pavement is left to the passengers.
bool HasBusStop(Rect block) {
    return std::ranges::any_of(TownPlan::BusStops(), [block](const TownBusStop& stop) {
        return block.Contains({stop.WaitingPlace().x, stop.WaitingPlace().z});
    });
}

}  // namespace

void AddTownLife(Ref<Object> parent) {
    const Ref<Object> life = parent->AddChild("Block Traffic");
    const auto settings = life->Add<StreetSettings>();
    settings->maxCars = kMostTravellers;
    for (const TrafficKind kind : kCars) settings->carType.push_back(PathCarTemplate(kind));

    const Ref<Object> stroller = PathWalkerTemplate();
    for (int i = 0; i < kBlocksAcross * kBlocksAcross; ++i) {
        const Rect block = TownPlan::Block(i % kBlocksAcross, i / kBlocksAcross);
        AddDrive(life, RoundOf(block, kLaneFromKerb, 0))->maxCars = kCarsPerBlock;
        if (HasBusStop(block)) continue;
        const auto walk = AddWalk(life, RoundOf(block, -kStrollFromKerb, StreetPlan::kKerbHeight), stroller);
        walk->maxCars = kStrollersPerBlock;
        walk->reverse = i % 2 == 0;
    }
}

}  // namespace kerb
