/*
 * Builds the whole grid town: roads, blocks, outer pavement, outskirts and seafront are added in
 * turn to a single scenery. A small map of letters chooses what each block becomes, while TownPlan
 * supplies the places of streets, stops and blocks. Here x grows to the east and z to the north,
 * with the grid centred on the origin and the sea to the south. The areas to keep free of street
 * furniture are worked out first, because the blocks and the outer pavement both need them.
 */
#include "content/scenes/town/town_scenery.h"

#include <string_view>

#include "content/models/city/districts.h"
#include "content/models/city/nature/horizon.h"
#include "content/models/city/places/harbour.h"
#include "content/models/city/places/landmarks.h"
#include "content/models/city/places/squares.h"
#include "content/scenes/town/town_plan.h"

namespace kerb {
namespace {

constexpr uint64_t kTownSeed = 12;
constexpr int kLast = TownPlan::kNodesAcross - 1;

/// The blocks, north row first. Quarters: (h)ouses, (o)ld town, (q)uay, (d)owntown, (m)ansions, (w)arehouses.
/// Places: a (g)arden, the town (H)all on its square, the (C)hurch.
constexpr std::string_view kBlocks[kLast]{
    "hhhhhhh",  //
    "hhogmmh",  //
    "oCommdm",  //
    "ooomddm",  //
    "ogHmdgm",  //
    "qooomdw",  //
    "qqqqqww",
};

// The outer kerb of the outermost street. Its negative serves for the opposite side, and it is
// used for z as well, so the grid has to stay square and centred.
constexpr float kKerb = TownPlan::Node(kLast, 0).x + TownPlan::kStreetWidth / 2;
constexpr float kRim = kKerb + kPavementWidth;  ///< from the middle to the back of the outer pavement
constexpr Rect kRimArea = AreaBetween(-kRim, -kRim, kRim, kRim);
constexpr float kLand = kRim + 50;
constexpr float kShore = TownPlan::kShoreZ;
constexpr float kTownEnd = 190;  ///< north of it the terraces give way to houses

void AddRoads(Scenery& scenery) {
    constexpr float kHalf = TownPlan::kStreetWidth / 2;
    for (const PlanStreet& street : TownStreets().streets) {
        AddStreet(scenery, {.from = PlaceOf(street.from),
                            .to = PlaceOf(street.to),
                            .width = street.width,
                            .isBoulevard = true});
    }
    for (const PlanNode& node : TownStreets().nodes) {
        const auto edge = [&](Bearing side) {
            return node.centre + DirectionOf(side) * (node.HasArm(side) ? TownPlan::kMouth : kHalf);
        };
        AddJunction(scenery, AreaBetween(edge(Bearing::West).x, edge(Bearing::South).z, edge(Bearing::East).x,
                                         edge(Bearing::North).z));
    }
}

/// Where no lamp, tree or bench may stand: at the bus stops, where clients wait, and before the garage.
std::vector<Rect> KeptClear() {
    std::vector<Rect> areas{TownPlan::Home().Area()};
    const auto keep = [&](Vec3 place, float reach) {
        areas.push_back({place.x - reach, place.z - reach, 2 * reach, 2 * reach});
    };
    for (const TownBusStop& stop : TownPlan::BusStops()) keep(stop.WaitingPlace(), 13);
    // Only inner crossings count, so row and column start at 1 and stop before kLast. Each gets
    // two squares, 2 by 2, at opposite offsets from its centre.
    for (int row = 1; row < kLast; ++row) {
        for (int column = 1; column < kLast; ++column) {
            for (const float side : {-1.0f, 1.0f})
                keep(TownPlan::Node(column, row) + TownPlan::kClientOffset * side, 1);
        }
    }
    return areas;
}

void AddBusStops(Scenery& scenery) {
    for (const TownBusStop& stop : TownPlan::BusStops()) {
        const Vec3 ahead = DirectionOf(stop.heading);
        const Vec3 right = DirectionOf(Turned(stop.heading, 1));
        // Half a street's width to the right of the heading. Bay and shelter are measured from
        // here: the bay runs 13 either way, and the shelter stands 3.6 behind the kerb at the
        // bay's front end.
        const Vec3 kerb = stop.centre + right * (TownPlan::kStreetWidth / 2);
        const Vec2 shelter = PlaceOf(kerb + right * 3.6f + ahead * 13.0f);
        AddProp(scenery, Prop::Shelter, shelter, YawOf(-right));
        // The camera looks along the pavement at the doors.
        scenery.withoutAwnings.push_back({kerb.x - 16, kerb.z - 16, 32, 32});
        AddBusBay(scenery, PlaceOf(kerb - ahead * 13.0f), PlaceOf(kerb + ahead * 13.0f));
    }
}

Quarter QuarterOf(char letter) {
    switch (letter) {
        case 'h': return Quarter::Suburb;
        case 'q': return Quarter::Quay;
        case 'd': return Quarter::Downtown;
        case 'm': return Quarter::Avenues;
        case 'w': return Quarter::Port;
        case 'g': return Quarter::Park;
        default: return Quarter::OldTown;
    }
}

void AddBlock(Scenery& scenery, Rect block, char letter, const std::vector<Rect>& keptClear) {
    const QuarterLook look = PickQuarterLook(QuarterOf(letter), scenery.dice);
    const Rect area = InsetArea(block, kPavementWidth);
    // The middle of the southern edge, since area.y is the lowest z. The church and the hall are
    // placed from it.
    const Vec2 south{area.Center().x, area.y};
    AddBlockGround(scenery, KerbAround(block, TownPlan::kCornerRadius), look.land, look.pavement);
    const Outline corners = CornersOf(block);
    for (int side = 0; side < 4; ++side)
        DressKerb(scenery, corners[side], corners[(side + 1) % 4], look.kerb, keptClear);

    if (letter == 'g') return AddGarden(scenery, area);
    if (letter == 'H') {
        // The square leaves a strip 22 deep along the north edge. The hall is set at 23 from that
        // edge, so its origin falls 1 inside the square.
        AddMarketSquare(scenery, {area.x, area.y, area.width, area.height - 22});
        return AddTownHall(scenery, south + Vec2{0, area.height - 23}, 180);
    }
    if (letter == 'C') AddChurch(scenery, south + Vec2{0, 8}, 180);
    const Rect churchyard{south.x - 17, south.y, 34, 54};
    BuildUp(scenery, area, look, letter == 'C' ? std::vector{churchyard} : std::vector<Rect>{});
}

void AddOuterPavement(Scenery& scenery, const std::vector<Rect>& keptClear) {
    const auto kerb = [](float inset) {
        // An inset of 0 gives the kerb itself and larger ones move outward, up to kRim at a full
        // pavement's width. The corners are reversed because this pavement lies outside its kerb,
        // whereas a block's lies inside.
        const Outline corners = CornersOf(InsetArea(kRimArea, kPavementWidth - inset));
        return Outline(corners.rbegin(), corners.rend());
    };
    AddPavement(scenery, [&](float inset) { return AcrossY(kerb(inset), kZero); });
    const Outline corners = kerb(0);
    for (int side = 0; side < 3; ++side)
        DressKerb(scenery, corners[side], corners[side + 1], {LampPost::Lantern, Tree::Lime}, keptClear);
    DressKerb(scenery, corners[3], corners[0], {LampPost::Lantern, Tree::Palm, {Prop::Planter, Prop::Bench}},
              keptClear);
}

void AddOutskirts(Scenery& scenery) {
    for (const Rect margin :
         {AreaBetween(-kLand, kShore, -kRim, kLand), AreaBetween(kRim, kShore, kLand, kLand),
          AreaBetween(-kRim, kRim, kRim, kLand)}) {
        AddLand(scenery, CornersOf(margin), kLawnCovering);
    }
    // Going down the west side, up the east and westward along the north, each row has the town on
    // its left. Keep that direction when changing a row's end points.
    AddRow(scenery, {-kRim, kTownEnd}, {-kRim, kShore}, style::kHarbourTerrace);
    AddRow(scenery, {kRim, kShore}, {kRim, -200}, style::kWarehouses);
    AddRow(scenery, {kRim, -200}, {kRim, kTownEnd}, style::kFlats);
    AddRow(scenery, {-kRim, kRim}, {-kRim, kTownEnd}, style::kHouses);
    AddRow(scenery, {kRim, kTownEnd}, {kRim, kRim}, style::kHouses);

    // The lot is 70 wide and centred on the street through node 3. The northern row receives it as
    // a gap, which the plaza and the museum then fill.
    const Rect museumLot{TownPlan::Node(3, 0).x - 35, kRim, 70, 44};
    AddRow(scenery, {kRim, kRim}, {-kRim, kRim}, style::kHouses, {museumLot});
    AddPatch(scenery, CornersOf(museumLot), kPlazaCovering);
    AddMuseum(scenery, {museumLot.Center().x, kRim + 6}, 180);

    CloseTheEdge(scenery, kRimArea, kTownEnd);
    AddHills(scenery, AreaBetween(-kLand, kShore, kLand, kLand), Coast::South);
}

void AddQuay(Scenery& scenery) {
    const Rect home = TownPlan::Home().Area();
    const float east = home.x + home.width;
    AddLand(scenery, CornersOf(AreaBetween(-kRim, kShore, home.x, -kRim)), kPlazaCovering);
    AddLand(scenery, CornersOf(AreaBetween(east, kShore, kRim, -kRim)), kPlazaCovering);
    AddLand(scenery, CornersOf(home), kYardCovering);
    AddKerbRamp(scenery, {home.x + 2, -kKerb}, {east - 2, -kKerb});

    // Listed from west to east with a detour round the home yard; the loop below derives the
    // seaward side from this order. Neighbouring points must differ, as a zero length cannot be
    // normalized.
    const Outline edge{{-kLand, kShore}, {home.x, kShore}, {home.x, home.y},
                       {east, home.y},   {east, kShore},   {kLand, kShore}};
    AddQuayWall(scenery, edge);
    AddBoundary(scenery, Boundary::Railing, edge);
    for (size_t i = 1; i < edge.size(); ++i) {
        const Vec2 heading = glm::normalize(edge[i] - edge[i - 1]);
        // A quarter turn to the right of the heading: eastward (1, 0) gives (0, -1), which is
        // south. The wall thus stands 1.6 beyond the railing.
        const Vec2 seaward = Vec2{heading.y, -heading.x} * 1.6f;
        scenery.AddInvisibleWall(edge[i - 1] + seaward, edge[i] + seaward);
    }
}

Ref<Object> AddSeafront(Scenery& scenery) {
    AddQuay(scenery);
    for (float x = -kRim + 30; x < 200; x += 47) {
        if (!IsWithinAny({TownPlan::Home().Area()}, {x, kShore}, 6))
            AddProp(scenery, Prop::CafeTable, {x, kShore + 5});
    }
    for (const float x : {-330.0f, -260.0f, -190.0f, 70.0f}) AddMoorings(scenery, {x, kShore});
    AddContainers(scenery, AreaBetween(240, kShore + 2, 300, kShore + 12));
    AddCrane(scenery, {330, kShore + 6}, 180);
    AddBoat(scenery, Boat::Freighter, {330, kShore - 16}, 270);
    AddLighthouse(scenery, {TownPlan::Node(2, 0).x, kShore - 190});
    // One number sets place, distance and heading: the yacht at -300 lies 220 off the shore, the
    // one at 170 about 142.
    for (const float x : {-300.0f, -40.0f, 170.0f})
        AddBoat(scenery, Boat::YachtUnderSail, {x, kShore - 170 + x / 6}, x);
    return AddSea(scenery, AreaBetween(-kLand, kShore - 280, kLand, kShore));
}

}  // namespace

CityScenery AddTownScenery() {
    CityScenery town{Scenery(kTownSeed)};
    const std::vector<Rect> keptClear = KeptClear();
    AddRoads(town.scenery);
    // Comes before the blocks, so that the areas without awnings are already listed when the
    // houses go up.
    AddBusStops(town.scenery);
    for (int row = 0; row < kLast; ++row) {
        for (int column = 0; column < kLast; ++column) {
            // Row 0 is the southernmost, but the map is written north row first, so the row is
            // flipped: with seven rows, row 0 reads kBlocks[6].
            AddBlock(town.scenery, TownPlan::Block(column, row), kBlocks[kLast - 1 - row][column], keptClear);
        }
    }

    AddOuterPavement(town.scenery, keptClear);
    AddOutskirts(town.scenery);
    town.sea = AddSeafront(town.scenery);
    return town;
}

}  // namespace kerb
