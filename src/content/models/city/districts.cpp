/*
 * Decides how each quarter looks, builds up its blocks and closes the outer edge of the town.
 * PickQuarterLook gives the building styles, ground coverings and street furniture, and BuildUp
 * uses such a look to line an area, with trees inside where the style has gardens. A look without
 * building styles leaves the area as it is. CloseTheEdge needs no look and works from the rim
 * alone.
 */
#include "content/models/city/districts.h"

namespace kerb {

QuarterLook PickQuarterLook(Quarter quarter, Dice& dice) {
    using enum Prop;
    using enum LampPost;
    using namespace style;
    constexpr std::array kOldTownTrees{Tree::Lime, Tree::Lime, Tree::Blossom, Tree::Plane};
    const std::vector kBusyProps{Bench, PosterColumn, PhoneBox, Planter, Bin, Hydrant};
    // Rolled for every quarter, used or not, and before the tree of the old town. In Avenues it
    // ties the trees to the houses: mansions go with planes, flats with maples.
    const bool isFirstKind = dice.Chance(0.5f);
    switch (quarter) {
        case Quarter::OldTown:
            return {isFirstKind ? &kBrickTerrace : &kHarbourTerrace,
                    &kBrickTerrace,
                    kCobbleCovering,
                    kCobbleCovering,
                    {Lantern, dice.Pick(kOldTownTrees), {Bench, Planter, PostBox, Bin, Hydrant}}};
        case Quarter::Quay:
            return {&kHarbourTerrace,
                    &kHarbourTerrace,
                    kPlazaCovering,
                    kPlazaCovering,
                    {Lantern, Tree::Palm, {Bench, Planter, Bin}}};
        case Quarter::Port:
            return {&kWarehouses,
                    &kWarehouses,
                    kYardCovering,
                    kPavementCovering,
                    {Mast, std::nullopt, {Barrel, Hydrant, Bin}}};
        case Quarter::Downtown:
            return {&kTowers,
                    isFirstKind ? &kMansions : &kFlats,
                    kPavementCovering,
                    kPavementCovering,
                    {Mast, Tree::Plane, kBusyProps}};
        case Quarter::Avenues:
            return {isFirstKind ? &kMansions : &kFlats,
                    &kMansions,
                    kPavementCovering,
                    kPavementCovering,
                    {Mast, isFirstKind ? Tree::Plane : Tree::Maple, kBusyProps}};
        case Quarter::Suburb:
            return {&kHouses, &kHouses, kLawnCovering, kPavementCovering, {Lantern, std::nullopt, {}}};
        case Quarter::Park: break;
    }
    // The null styles tell BuildUp to do nothing. It tests just the first of the two, so they must
    // be null together or set together.
    return {nullptr, nullptr, kLawnCovering, kPlazaCovering, {Lantern, std::nullopt, {Bench, Planter, Bin}}};
}

void BuildUp(Scenery& scenery, Rect area, const QuarterLook& look, const std::vector<Rect>& keepClear) {
    if (!look.northAndSouth) return;
    LineBlock(scenery, area, *look.northAndSouth, *look.eastAndWest, keepClear);
    if (look.northAndSouth->garden == 0) return;
    ScatterTrees(scenery, InsetArea(area, look.northAndSouth->depth + 3), 18, kWoodTrees,
                 [&](Vec2 place) { return !IsWithinAny(keepClear, place, 6); });
}

void CloseTheEdge(Scenery& scenery, Rect rim, float townEnd) {
    constexpr float kBehind = 23;
    constexpr float kIntoTerrace = 13;
    // The negative inset pushes outwards: a rim from x 0 to 100 gives west -23 and east 123, and
    // the high wall then ends at -10 and 110.
    const Outline corners = CornersOf(InsetArea(rim, -kBehind));
    const float west = corners[1].x;
    const float east = corners[2].x;
    AddBoundary(scenery, Boundary::HighWall,
                {{west + kIntoTerrace, townEnd},
                 {west, townEnd},
                 corners[1],
                 corners[2],
                 {east, townEnd},
                 {east - kIntoTerrace, townEnd}});
    // Three sides are blocked along their whole length, not just from townEnd; the side between
    // the last corner and the first stays open.
    for (int side = 0; side < 3; ++side) scenery.AddInvisibleWall(corners[side], corners[side + 1]);
}

}  // namespace kerb
