/*
 * Builds the fixed world that the levels share: a square grid of roads centred on the origin, with
 * a town in the south and country in the north. DrawRoads() lays the grid out as a StreetPlan,
 * which LevelStreets() keeps, and the asphalt and the rooms for stops are both read from that
 * plan. AddLevelWorld() then goes through the map of letters, gives each block its ground and
 * contents, and closes the world with edges, unseen walls and hills. Everything goes into one
 * Scenery with one set of dice, so the order of the calls has a say in the outcome.
 */
#include "content/scenes/levels/level_world.h"

#include <string_view>

#include "content/models/city/districts.h"
#include "content/models/city/nature/countryside.h"
#include "content/models/city/nature/horizon.h"
#include "content/models/city/places/landmarks.h"
#include "content/models/city/places/squares.h"
#include "content/scenes/levels/level_sites.h"
#include "levelgame/route/radar.h"
#include "platform/render/light.h"

namespace kerb {
namespace {

using enum Bearing;

// A fixed seed lets the world come out alike each time. A new draw from the dice changes whatever
// is drawn after it.
constexpr uint64_t kWorldSeed = 31;
// The highest number of a row or column of crossings, and also the number of blocks across, as
// there is one block fewer than there are crossings.
constexpr int kLast = LevelWorld::kNodesAcross - 1;

/// The blocks, north row first; a dot is a site. In town: (h)ouses, (o)ld town, (m)ansions, a (g)arden, the
/// town (H)all, the (C)hurch. In the country: (w)heat, (l)avender, (p)asture, (a)pple trees, (f)orest.
constexpr std::string_view kBlocks[kLast]{
    "f.l.p",  //
    ".w.a.",  //
    "h.gh.",  //
    "oCH.o",  //
    "hoom.",
};

constexpr float kHalfStreet = LevelWorld::kStreetWidth / 2;
constexpr float kHalfRoad = LevelWorld::kCountryRoadWidth / 2;
constexpr float kOuterRoad = LevelWorld::Node(kLast, 0).x;  ///< from the middle of the world
// The outer line of the pavement beyond the last road. kLand, 90 further out, is where the ground
// stops.
constexpr float kRim = kOuterRoad + kHalfStreet + kPavementWidth;
constexpr float kLand = kRim + 90;
// The north kerb of the last town road, so that road itself still counts as town.
constexpr float kTownEnd = LevelWorld::Node(0, LevelWorld::kLastTownRow).z + kHalfStreet;

// The fields beyond the north wall repeat at this pitch. AddWindbreak() counts with the same two
// numbers, to stand its trees behind the fields.
constexpr int kNorthFields = 4;
constexpr float kFieldPitch = 165;

/// Country corners are cut wide, so that a vehicle that turns as in town stays on the asphalt.
constexpr float kCountryCornerRadius = 17.5f;

bool IsInTown(Vec3 place) { return place.z < kTownEnd; }

/// From a node's centre to where the street on that side begins.
float MouthOf(Vec3 node, Bearing side) {
    // A street counts as a town street only if both its ends are in town. At a crossing of the
    // last town row, the arms to the east and west get the town's corner, and the arm to the north
    // gets 17.5. Asked from its other end, the same street gives the same answer.
    const bool isTownStreet = IsInTown(node + DirectionOf(side) * LevelWorld::kPitch) && IsInTown(node);
    return kHalfStreet + (isTownStreet ? LevelWorld::kCornerRadius : kCountryCornerRadius);
}

// Trims the street at both ends to leave room for the crossings. Its far end is seen from the
// opposite side, hence the half turn. The width follows the far end, which makes a street that
// leaves the town northwards a country road over its whole length.
void Connect(StreetPlan& plan, int from, int to, Bearing heading) {
    const Vec3 start = plan.nodes[from].centre;
    const Vec3 end = plan.nodes[to].centre;
    plan.Connect({.from = start + DirectionOf(heading) * MouthOf(start, heading),
                  .to = end - DirectionOf(heading) * MouthOf(end, Turned(heading, 2)),
                  .heading = heading,
                  .width = 2 * (IsInTown(end) ? kHalfStreet : kHalfRoad),
                  .fromNode = from,
                  .toNode = to});
}

// Numbers the crossings row by row from the south-west, so a crossing's number is its row times
// kAcross plus its column.
StreetPlan DrawRoads() {
    constexpr int kAcross = LevelWorld::kNodesAcross;
    StreetPlan plan;
    for (int node = 0; node < kAcross * kAcross; ++node) {
        const Vec3 centre = LevelWorld::Node(node % kAcross, node / kAcross);
        plan.nodes.push_back(
            {.centre = centre, .size = Vec2(2 * (IsInTown(centre) ? kHalfStreet : kHalfRoad))});
        // Joins each crossing to the ones west and south of it, which are in the list by then.
        // Every street is thus drawn once, and heads either east or north; StopRooms() counts on
        // that.
        if (node % kAcross > 0) Connect(plan, node - 1, node, East);
        if (node >= kAcross) Connect(plan, node - kAcross, node, North);
    }
    return plan;
}

void AddRoads(Scenery& scenery) {
    for (const PlanStreet& street : LevelStreets().streets) {
        const StreetEnd ends = street.HasFourLanes() ? StreetEnd::Junction : StreetEnd::Open;
        AddStreet(scenery, {PlaceOf(street.from), PlaceOf(street.to), street.width, ends, ends});
    }
    for (const PlanNode& node : LevelStreets().nodes) {
        // Where the junction's asphalt ends on one side: at the mouth of the street if there is
        // one, or else at the edge of the crossing itself, as along the rim of the grid.
        const auto edge = [&](Bearing side) {
            return node.centre +
                   DirectionOf(side) * (node.HasArm(side) ? MouthOf(node.centre, side) : node.size.x / 2);
        };
        AddJunction(scenery, AreaBetween(edge(West).x, edge(South).z, edge(East).x, edge(North).z));
    }
}

/// The middle of each town street from wall to wall.
std::vector<Rect> StopRooms() {
    // Country streets get a room as well, since the loop takes every street of the plan. The rooms
    // go to DressKerb(), which keeps lamps and trees out of them so that a vehicle can pull in.
    std::vector<Rect> rooms;
    for (const PlanStreet& street : LevelStreets().streets) {
        const Vec2 middle = PlaceOf(street.from + street.to) / 2.0f;
        constexpr float kAlong = LevelWorld::kStopRoom - kPavementWidth + 1;  // DressKerb() adds a margin.
        const Vec2 reach = street.heading == East ? Vec2{kAlong, kHalfStreet} : Vec2{kHalfStreet, kAlong};
        rooms.push_back({middle.x - reach.x, middle.y - reach.y, 2 * reach.x, 2 * reach.y});
    }
    return rooms;
}

// The default takes in 'o' and also the blocks of the town hall and the church. A site's dot looks
// like a suburb.
Quarter TownQuarterOf(char letter) {
    switch (letter) {
        case 'h':
        case '.': return Quarter::Suburb;
        case 'm': return Quarter::Avenues;
        case 'g': return Quarter::Park;
        default: return Quarter::OldTown;
    }
}

void AddTownBlock(Scenery& scenery, Rect block, char letter, const std::vector<Rect>& stopRooms) {
    constexpr int kSouthSide = 3;
    const QuarterLook look = PickQuarterLook(TownQuarterOf(letter), scenery.dice);
    AddBlockGround(scenery, KerbAround(block, LevelWorld::kCornerRadius), look.land, look.pavement);
    const Outline corners = CornersOf(block);
    for (int side = 0; side < 4; ++side) {
        // A site has its entrance on the south side, so lamps and trees there would stand in the
        // way in.
        if (letter != '.' || side != kSouthSide)
            DressKerb(scenery, corners[side], corners[(side + 1) % 4], look.kerb, stopRooms);
    }

    const Rect area = InsetArea(block, kPavementWidth);
    // The middle of the south edge, from which the hall and the church are placed.
    const Vec2 south{area.Center().x, area.y};
    if (letter == 'g') {
        AddGarden(scenery, area);
    } else if (letter == 'H') {
        // The square stops 22 short of the north edge. The town hall's front stands 23 from that
        // edge, so it meets the paving without a gap.
        AddMarketSquare(scenery, {area.x, area.y, area.width, area.height - 22});
        AddTownHall(scenery, south + Vec2{0, area.height - 23}, 180);
    } else if (letter == 'C') {
        AddChurch(scenery, south + Vec2{0, 8}, 180);
        // The rectangle keeps houses off the church: 34 wide around the middle, and 54 deep from
        // the south edge.
        BuildUp(scenery, area, look, {{south.x - 17, south.y, 34, 54}});
    } else if (letter != '.') {
        // A site gets no houses here, as AddLevelSites() fills it later.
        BuildUp(scenery, area, look);
    }
}

void AddCountryBlock(Scenery& scenery, Rect block, char letter) {
    // Country roads are narrower than town streets, so this inset is negative and carries the
    // meadow out to the asphalt's edge.
    const Rect roadside = InsetArea(block, kHalfRoad - kHalfStreet);
    // In the first country row the widened ground would run over the town's last street, so its
    // south edge is held at kTownEnd.
    const Rect ground = AreaBetween(roadside.x, std::max(roadside.y, kTownEnd), roadside.x + roadside.width,
                                    roadside.y + roadside.height);
    AddMeadowGround(scenery, KerbAround(ground, kCountryCornerRadius));

    const Rect area = InsetArea(block, 14);
    // Fields and pasture break out of the switch and go on to the poplars; orchard, forest and
    // sites return without them.
    switch (letter) {
        case 'w': AddField(scenery, area, Crop::Wheat); break;
        case 'l': AddField(scenery, area, Crop::Lavender); break;
        case 'p': AddPasture(scenery, InsetArea(block, 8)); break;
        case 'a': return AddOrchard(scenery, InsetArea(block, 6));
        case 'f': return ScatterTrees(scenery, InsetArea(block, 6), 14, kWoodTrees);
        default: return;
    }
    // Poplars along the west side, 15 apart. A block 100 deep gets four, at 22, 37, 52 and 67.
    for (float along = 22; along < block.height - 20; along += 15)
        AddTree(scenery, Tree::Poplar, {block.x + 5.5f, block.y + along}, 1.3f);
}

/// Houses close the town to the west, south and east.
void AddTownEdge(Scenery& scenery, const std::vector<Rect>& stopRooms) {
    constexpr float kKerb = kOuterRoad + kHalfStreet;
    for (const Rect strip :
         {AreaBetween(-kLand, -kKerb, -kKerb, kTownEnd), AreaBetween(-kLand, -kLand, kLand, -kKerb),
          AreaBetween(kKerb, -kKerb, kLand, kTownEnd)}) {
        AddBlockGround(scenery, KerbAround(strip, 0), kLawnCovering);
    }
    const KerbDressing dressing{LampPost::Lantern, Tree::Lime};
    // Dresses the kerb and sets a row of houses behind its pavement. `behind` points to the right
    // of the heading, so the three lines run down the west, along the south and up the east to
    // have the houses on the outside. A line drawn the other way round would put them on the road.
    const auto line = [&](Vec2 from, Vec2 to, const BuildingStyle& houses) {
        const Vec2 heading = glm::normalize(to - from);
        const Vec2 behind = Vec2{heading.y, -heading.x} * kPavementWidth;
        DressKerb(scenery, from, to, dressing, stopRooms);
        // Starts a pavement's width early, to cover the corner.
        AddRow(scenery, from + behind - heading * kPavementWidth, to + behind, houses);
    };
    line({-kKerb, kTownEnd - 12}, {-kKerb, -kRim}, style::kHouses);
    line({-kKerb, -kKerb}, {kRim, -kKerb}, style::kHarbourTerrace);
    line({kKerb, -kKerb}, {kKerb, kTownEnd - 8}, style::kHouses);
}

/// Fields and woods beyond a wall, to the west, north and east.
void AddCountryEdge(Scenery& scenery) {
    constexpr float kAsphalt = kOuterRoad + kHalfRoad;
    for (const Rect strip :
         {AreaBetween(-kLand, kTownEnd, -kAsphalt, kAsphalt), AreaBetween(-kLand, kAsphalt, kLand, kLand),
          AreaBetween(kAsphalt, kTownEnd, kLand, kAsphalt)}) {
        AddMeadowGround(scenery, KerbAround(strip, 0));
    }
    constexpr float kWall = kRim + 4;
    // Goes round the west, north and east and stays open to the south, where the town's houses
    // take over.
    AddBoundary(scenery, Boundary::Wall,
                {{-kWall, kTownEnd + 4}, {-kWall, kWall}, {kWall, kWall}, {kWall, kTownEnd + 4}});

    constexpr float kFields = kWall + 6;
    constexpr float kFieldsEnd = kLand - kVergeWidth - 4;
    constexpr std::array kCrops{Crop::Wheat, Crop::Cabbage, Crop::Wheat, Crop::Lavender};
    for (int i = 0; i < kNorthFields; ++i) {
        // Each pitch of 165 holds a field 100 wide and then a wood from 106 to 158, which leaves a
        // gap to either side of the wood.
        const float west = -kRim + i * kFieldPitch;
        AddField(scenery, AreaBetween(west, kFields, west + 100, kFieldsEnd), kCrops[i]);
        ScatterTrees(scenery, AreaBetween(west + 106, kFields, west + 158, kFieldsEnd), 19, kWoodTrees);
    }
    AddField(scenery, AreaBetween(-kFieldsEnd, kTownEnd + 20, -kFields, 190), Crop::Cabbage);
    ScatterTrees(scenery, AreaBetween(-kFieldsEnd, 200, -kFields, kFieldsEnd), 20, kWoodTrees);
    ScatterTrees(scenery, AreaBetween(kFields, kTownEnd, kFieldsEnd, 170), 20, kWoodTrees);
    AddField(scenery, AreaBetween(kFields, 180, kFieldsEnd, 280), Crop::Wheat);
    AddWindmill(scenery, {kFields + 14, kOuterRoad}, 260);
}

// A flat cut-out for trees that are seen from afar. The trunk lies 0.2 off the plane of the crown,
// so that the two do not flicker where they overlap, and the gradient spans nearly the crown's
// whole height, 2 to 16.
Shape FlatPoplarShape() {
    const Outline crown{{0, 2},     {-2, 3.5f}, {-2.7f, 7},    {-2.2f, 11.5f}, {-1.1f, 15},
                        {0, 16.5f}, {1.1f, 15}, {2.2f, 11.5f}, {2.7f, 7},      {2, 3.5f}};
    MeshBuilder tree;
    tree.Paint(Rgb(0x6B4A32)).Panel({0, 1.5f, -0.2f}, Vec2{0.7f, 3}, kForward);
    tree.Gradient(Rgb(0x3F8A3C), 2, Rgb(0x86C653), 16).Panel(kZero, crown, kForward);
    return tree.Finish();
}

}  // namespace

// Drawn on the first call and kept, so that everyone who asks works from the same streets.
const StreetPlan& LevelStreets() {
    static const StreetPlan plan = DrawRoads();
    return plan;
}

// Apart from AddLevelWorld() because each tree needs to be given the car. The row begins at -kRim,
// like the north fields, and stands 2 beyond their far edge; the trees of field 2 are at 360, 380
// and 400 along it.
void AddWindbreak(Ref<Object> car) {
    static const Shape poplar = FlatPoplarShape();
    const Ref<Object> row = NewObject("Windbreak", {-kRim, StreetPlan::kKerbHeight, kLand - kVergeWidth - 2});
    for (int field = 0; field < kNorthFields; ++field) {
        for (const float east : {30, 50, 70})
            poplar.AddTo(row, "Poplar", kRight * (field * kFieldPitch + east))->Add<FakeTree>()->car = car;
    }
}

// The rooms for stops come first, since the kerbs of the blocks and of the town's edge are dressed
// around them. Sites follow the blocks, because their yards lie on the blocks' ground.
void AddLevelWorld() {
    NewObject("Sun", kZero, {48, -35, 0})->Add<Light>(LightKind::Sun)->color = Rgb(0xFFF1DC);
    Scenery scenery(kWorldSeed);
    scenery.groundName = "Floor";
    const std::vector<Rect> stopRooms = StopRooms();

    AddRoads(scenery);
    for (int row = 0; row < kLast; ++row) {
        for (int column = 0; column < kLast; ++column) {
            const Rect block = LevelWorld::Block(column, row);
            // Rows count from the south, but the map is written with the north on top: row 0 reads
            // the last string, "hoom.".
            const char letter = kBlocks[kLast - 1 - row][column];
            row < LevelWorld::kLastTownRow ? AddTownBlock(scenery, block, letter, stopRooms)
                                           : AddCountryBlock(scenery, block, letter);
        }
    }
    AddLevelSites(scenery);
    AddTownEdge(scenery, stopRooms);
    AddCountryEdge(scenery);

    // A negative inset widens the square, so the unseen walls stand 23 outside the rim and stop a
    // vehicle well before the land ends at 90.
    const Outline limits = CornersOf(InsetArea({-kRim, -kRim, 2 * kRim, 2 * kRim}, -23));
    for (int side = 0; side < 4; ++side) scenery.AddInvisibleWall(limits[side], limits[(side + 1) % 4]);
    // The hills begin a verge's width inside the edge of the land, which hides where the ground
    // stops.
    AddHills(scenery, InsetArea({-kLand, -kLand, 2 * kLand, 2 * kLand}, kVergeWidth));
}

}  // namespace kerb
