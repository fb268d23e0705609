#include "content/models/city/buildings.h"
#include "content/models/city/landmarks.h"
#include "content/models/city/roads.h"
#include "content/models/city/squares.h"
#include "content/scenes/city/city_districts.h"

namespace kerb {
namespace {

struct DistrictLook {
    const BuildingStyle* northAndSouth;
    const BuildingStyle* eastAndWest;
    Covering land;
    Covering pavement;
    KerbDressing kerb;
};

DistrictLook LookOf(District district, Dice& dice) {
    using enum Prop;
    switch (district) {
        case District::OldTown:
            return {dice.Chance(0.5f) ? &style::kBrickTerrace : &style::kHarbourTerrace,
                    &style::kBrickTerrace,
                    kCobbleCovering,
                    kCobbleCovering,
                    {LampPost::Lantern,
                     dice.Pick(std::array{Tree::Lime, Tree::Lime, Tree::Blossom, Tree::Plane}),
                     {Bench, Planter, PostBox, Bin, Hydrant}}};
        case District::Quay:
            return {&style::kHarbourTerrace,
                    &style::kHarbourTerrace,
                    kPlazaCovering,
                    kPlazaCovering,
                    {LampPost::Lantern, Tree::Palm, {Bench, Planter, Bin}}};
        case District::Port:
            return {&style::kWarehouses,
                    &style::kWarehouses,
                    kYardCovering,
                    kPavementCovering,
                    {LampPost::Mast, std::nullopt, {Barrel, Hydrant, Bin}}};
        case District::Hill:
            return {&style::kHouses,
                    &style::kHouses,
                    kLawnCovering,
                    kPavementCovering,
                    {LampPost::Lantern, std::nullopt, {}}};
        default:
            return {&style::kTowers,
                    dice.Chance(0.5f) ? &style::kMansions : &style::kFlats,
                    kPavementCovering,
                    kPavementCovering,
                    {LampPost::Mast, Tree::Plane, {Bench, PosterColumn, PhoneBox, Planter, Bin, Hydrant}}};
    }
}

constexpr Rect kMarketSquare = AreaBetween(-219.5f, -317.5f, -140, -244.5f);
constexpr Rect kTownHallLot = AreaBetween(-206, -245, -158, -222);
constexpr Rect kChurchLot = AreaBetween(-424, -346, -372, -314);
constexpr Rect kChapelLot = AreaBetween(-268, 422, -232, 474);
constexpr Rect kCityPlaza = AreaBetween(210, -190, 262, -154);

/// The lots that no row of buildings may stand on.
std::vector<Rect> ReservedLots() {
    std::vector<Rect> lots = Driveways();
    lots.insert(lots.end(), {kMarketSquare, kTownHallLot, kChurchLot, kChapelLot, kCityPlaza});
    return lots;
}

void AddCivicPlaces(Scenery& scenery) {
    AddMarketSquare(scenery, kMarketSquare);
    AddTownHall(scenery, {kTownHallLot.Center().x, kTownHallLot.y + 0.5f}, 180);
    // Each of these closes the view along a street that ends at it.
    AddChurch(scenery, {-377, kChurchLot.Center().y}, 90);
    AddChurch(scenery, {kChapelLot.Center().x, 428}, 180);
    AddPlaza(scenery, kCityPlaza);
}

/// A corner that the ring road rounds off has a garden in place of a building.
void AddCornerGardens(Scenery& scenery, const PlanBlock& block, std::vector<Rect>& reserved) {
    for (const PlanBlock::Corner& corner : block.corners) {
        if (corner.radius <= StreetPlan::kCornerRadius) continue;
        const Vec2 inward = PlaceOf(DirectionOf(corner.out) - DirectionOf(corner.in));
        const Vec2 middle = PlaceOf(corner.point) + inward * 16.0f;
        reserved.push_back({middle.x - 17, middle.y - 17, 34, 34});
        AddFlowerBed(scenery, middle + inward * 7.0f, 6);
        AddTree(scenery, Tree::Maple, middle + inward * 7.0f, 1.7f);
    }
}

void AddBlock(Scenery& scenery, const PlanBlock& block) {
    const DistrictLook look = LookOf(block.district, scenery.dice);
    const Rect area = InsetArea(block.bounds, kPavementWidth);
    std::vector<Rect> reserved = ReservedLots();
    AddBlockGround(
        scenery, [&](float inset) { return block.Outline(inset); }, look.land, look.pavement);
    AddCornerGardens(scenery, block, reserved);
    LineBlock(scenery, area, *look.northAndSouth, *look.eastAndWest, reserved);
    DressBlockKerbs(scenery, block, look.kerb);
    if (block.district != District::Hill) return;
    ScatterTrees(scenery, InsetArea(area, style::kHouses.depth + 3), 24, kWoodTrees,
                 [&](Vec2 place) { return !IsWithinAny(reserved, place, 6); });
}

}  // namespace

void AddBuiltUpBlocks(Scenery& scenery) {
    for (const PlanBlock& block : OpenCityPlan().blocks) {
        if (block.district != District::Park) AddBlock(scenery, block);
    }
    AddCivicPlaces(scenery);
}

}  // namespace kerb
