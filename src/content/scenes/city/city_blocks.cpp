/*
 * Fills the blocks of the street plan, then adds bunting and the civic buildings. Each block gets
 * its ground and kerbs, and unless it is park, gardens at its wide corners and buildings on what
 * is left. A list of reserved rectangles ties these steps together: whatever needs room has to be
 * in it before BuildUp() runs. The civic places can therefore come last, on lots that were held
 * back for them.
 */
#include "content/models/city/districts.h"
#include "content/models/city/ground/roads.h"
#include "content/models/city/places/landmarks.h"
#include "content/models/city/places/squares.h"
#include "content/scenes/city/city_districts.h"

namespace kerb {
namespace {

// Downtown leaves the switch by its break, so the final return also answers for a value outside
// the cases.
Quarter QuarterOf(District district) {
    switch (district) {
        case District::OldTown: return Quarter::OldTown;
        case District::Quay: return Quarter::Quay;
        case District::Port: return Quarter::Port;
        case District::Hill: return Quarter::Suburb;
        case District::Park: return Quarter::Park;
        case District::Downtown: break;
    }
    return Quarter::Downtown;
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
    // The lot begins at y = -245, so 0.5 further in is -244.5, exactly the north edge of the
    // market square.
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
        // The heading out minus the heading in points into the block along both axes. Arriving
        // east and leaving north gives (-1, 1), so for a corner at (0, 0) the middle is (-16, 16),
        // and the reserved square runs from -33 to 1 in x and from -1 to 33 in y.
        const Vec2 inward = PlaceOf(DirectionOf(corner.out) - DirectionOf(corner.in));
        const Vec2 middle = PlaceOf(corner.point) + inward * 16.0f;
        reserved.push_back({middle.x - 17, middle.y - 17, 34, 34});
        AddFlowerBed(scenery, middle + inward * 7.0f, 6);
        AddTree(scenery, Tree::Maple, middle + inward * 7.0f, 1.7f);
    }
}

void DressBlockKerbs(Scenery& scenery, const PlanBlock& block, const KerbDressing& dressing) {
    const auto bend = [](const PlanBlock::Corner& corner) {
        // Zero at an ordinary corner, where a run begins at the corner's own point. A wider corner
        // shortens the run by its extra radius, which keeps the dressing on the straight.
        return corner.radius - StreetPlan::kCornerRadius;
    };
    for (size_t i = 0; i < block.corners.size(); ++i) {
        const PlanBlock::Corner& from = block.corners[i];
        const PlanBlock::Corner& to = block.corners[(i + 1) % block.corners.size()];
        const Vec3 heading = DirectionOf(from.out);
        DressKerb(scenery, PlaceOf(from.point + heading * bend(from)), PlaceOf(to.point - heading * bend(to)),
                  dressing, Driveways());
    }
}

void AddBlock(Scenery& scenery, const PlanBlock& block) {
    const QuarterLook look = PickQuarterLook(QuarterOf(block.district), scenery.dice);
    AddBlockGround(
        scenery, [&](float inset) { return block.Outline(inset); }, look.land, look.pavement);
    DressBlockKerbs(scenery, block, look.kerb);
    // A park block needs no reserved list, as nothing is built up on it; FurnishPark() fills it
    // later.
    if (block.district == District::Park) return;
    std::vector<Rect> reserved = ReservedLots();
    AddCornerGardens(scenery, block, reserved);
    BuildUp(scenery, InsetArea(block.bounds, kPavementWidth), look, reserved);
}

/// Flags across the old town's narrow streets.
void AddOldTownBunting(Scenery& scenery) {
    for (const PlanStreet& street : OpenCityPlan().streets) {
        const Vec3 middle = (street.from + street.to) * 0.5f;
        // What remains are the narrow streets whose middle has x up to -120 and z up to -70.
        if (street.HasFourLanes() || middle.x > -120 || middle.z > -70) continue;
        const Vec3 across = DirectionOf(Turned(street.heading, 1)) * (street.width / 2 + kPavementWidth);
        for (const float along : {0.25f, 0.5f, 0.75f}) {
            const Vec3 centre = Lerp(street.from, street.to, along);
            // The sign flips for the middle string, so the three zigzag: the far end lies 10
            // further along the street than the near end at 0.25 and 0.75, and 10 further back at
            // 0.5.
            const Vec3 slant = DirectionOf(street.heading) * (along == 0.5f ? -5.0f : 5.0f);
            const Vec2 from = PlaceOf(centre - across - slant);
            const Vec2 to = PlaceOf(centre + across + slant);
            if (!IsWithinAny(ReservedLots(), from, 2) && !IsWithinAny(ReservedLots(), to, 2))
                AddBunting(scenery, from, to);
        }
    }
}

}  // namespace

void AddBlocks(Scenery& scenery) {
    for (const PlanBlock& block : OpenCityPlan().blocks) AddBlock(scenery, block);
    AddOldTownBunting(scenery);
    AddCivicPlaces(scenery);
}

}  // namespace kerb
