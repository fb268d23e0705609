/*
 * Dresses the nine yards of the level world with a way in from the road and, as each one calls
 * for, a covering, a fence and whatever stands at the back. AddLevelSites() pairs the shared
 * Scenery with one LevelSite at a time and hands the pair to that yard's own function. Those
 * functions think in the yard's own measures, east of its middle line and north of its front, and
 * Site turns these into places in the world. All of them add to the same Scenery, whose blocks
 * must have their ground before the yards are laid on it.
 */
#include "content/scenes/levels/level_sites.h"

#include "content/models/city/buildings/buildings.h"
#include "content/models/city/buildings/shop_fronts.h"
#include "content/models/city/nature/countryside.h"
#include "content/models/city/nature/greenery.h"
#include "content/models/city/places/harbour.h"
#include "content/models/city/props/street_furniture.h"
#include "content/scenes/levels/level_world.h"
#include "content/ui/theme.h"

namespace kerb {
namespace {

// Most of what the yards hold is placed from these two, so a change of the yard's size moves
// signs, rows and fences with it. Places written as plain numbers, such as a crane at 64, stay
// where they are.
constexpr float kBack = LevelSite::kYardDepth + 2;      ///< where what stands behind a yard begins
constexpr float kSide = LevelSite::kYardWidth / 2 + 3;  ///< and what stands beside it
constexpr float kSouth = 180;
constexpr Covering kDirt{Surface::Grass, Rgb(0xC4A070)};
constexpr Covering kGrit{Surface::Asphalt, Rgb(0xE0D4BC)};
constexpr Color kSandstone = Rgb(0xF0D4A4);

/// One site being built, with places counted as LevelSite::At() counts them.
struct Site {
    // Held by reference: a Site is a short-lived view that adds to the caller's Scenery.
    Scenery& scenery;
    LevelSite plan;

    Vec2 At(float east, float north) const { return PlaceOf(plan.At(east, north)); }
    // Takes one corner from At() and the size straight from the arguments, which holds only while
    // a yard's east and north are the world's own. West must be less than east and south less than
    // north, or the size turns negative.
    Rect Area(float west, float south, float east, float north) const {
        return {At(west, south).x, At(west, south).y, east - west, north - south};
    }

    // Covers 79 by 79 from the yard's front line, which runs on beneath the buildings and heaps
    // behind the yard.
    void Surface(const Covering& covering) const {
        AddPatch(scenery, RoundCorners(CornersOf(Area(-39.5f, 0, 39.5f, 79)), 4), covering);
    }
    /// A ramp in town, a track across the verge in the country.
    void Entrance(const Covering& covering) const {
        // Rows below the last town row have a kerb to lower, so they get the ramp and are done.
        // The covering is not used for them.
        if (plan.row < LevelWorld::kLastTownRow) return AddKerbRamp(scenery, At(32, -5), At(-32, -5));
        // The yard in the last town row has its near edge at -5, like a ramp. Further north it
        // begins a whole verge away, so that the far edge, road + kVergeWidth, falls on 0 and
        // meets the yard's covering.
        const float road = plan.row == LevelWorld::kLastTownRow ? -5 : -kVergeWidth;
        const auto corner = [&](float east, float north, float height) {
            return WithY(plan.At(east, north), height);
        };
        // A single quad that slopes up from 0.14 at the road to just above kerb height, and
        // narrows from 60 to 54 on the way. The 0.05 on top keeps it from lying in the same plane
        // as ground at kerb height.
        MeshBuilder track;
        Cover(track, covering)
            .Quad(corner(-30, road + 1, 0.14f), corner(-27, road + kVergeWidth, kKerbHeight + 0.05f),
                  corner(27, road + kVergeWidth, kKerbHeight + 0.05f), corner(30, road + 1, 0.14f));
        track.AddTo(scenery.ground, "Track");
    }
    // Runs up the west side, along the back and down the east side. The front stays open for the
    // vehicle, and the sides start 6 behind it.
    void Enclose(Boundary kind) const {
        AddBoundary(scenery, kind,
                    {At(-kSide - 1, 6), At(-kSide - 1, 79), At(kSide + 1, 79), At(kSide + 1, 6)});
    }
    // Stands one step in front of kBack and looks south, towards whoever drives in.
    void Sign(const SignFace& face, float east = 0) const {
        AddSignBoard(scenery, At(east, kBack - 1), kSouth, face);
    }
    // Goes from east to west on purpose: AddTownEdge() also draws its rows with the space for the
    // houses on the right of the heading, which is north here, so the fronts look onto the yard.
    void Row(const BuildingStyle& style) const {
        AddRow(scenery, At(kSide, kBack + 1), At(-kSide, kBack + 1), style);
    }
};

// Crates line the east side and barrels the west, each barrel 2 further north than its crates,
// which leaves the middle free to drive in.
void AddDepot(const Site& site) {
    BuildingStyle sheds = style::kWarehouses;
    sheds.depth = 22;
    site.Surface(kYardCovering);
    site.Entrance(kYardCovering);
    site.Enclose(Boundary::Wall);
    site.Row(sheds);
    site.Sign({"DEPOT", "inventory_2", Rgb(0x2F5D8C)}, -28);
    for (const float north : {14.0f, 18.0f, 33.0f, 46.0f}) {
        AddProp(site.scenery, Prop::Crates, site.At(kSide - 1.2f, north));
        AddProp(site.scenery, Prop::Barrel, site.At(1 - kSide, north + 2));
    }
}

// The sign keeps the middle, at east 0, and the planters stand on the same line at 16 and 28 to
// either side of it.
void AddHospital(const Site& site) {
    BuildingStyle wards = style::kFlats;
    wards.roofs = {Roof::Flat};
    wards.groundFloors = {GroundFloor::Lobby};
    wards.width = 26;
    site.Surface(kYardCovering);
    site.Entrance(kYardCovering);
    site.Enclose(Boundary::Hedge);
    site.Row(wards);
    site.Sign({"HOSPITAL", "local_hospital", Theme::kPaper, Rgb(0xE03C34)});
    for (const float east : {-28.0f, -16.0f, 16.0f, 28.0f})
        AddProp(site.scenery, Prop::Planter, site.At(east, kBack - 1));
}

// The sign's -14 is the middle of the frame, which reaches from -36 to 8, and puts it 3 in front
// of the frame's south edge.
void AddBuildingSite(const Site& site) {
    site.Surface(kDirt);
    site.Entrance(kDirt);
    site.Enclose(Boundary::Railing);
    AddBuildingFrame(site.scenery, site.Area(-36, kBack + 2, 8, 76), 4);
    AddTowerCrane(site.scenery, site.At(15, 64), 215);
    AddHeap(site.scenery, site.At(29, 61), 7, kSandstone);
    AddContainers(site.scenery, site.Area(20, 70, 38, 78), 2);
    site.Sign({"NEW HOMES", "engineering", Theme::kYellow, Theme::kInk}, -14);
}

// Has a smaller patch of gravel in place of Surface(): 64 wide and 22 deep, with the block's own
// ground left bare behind it. The houses stand 2.5 nearer than Row() would put them, so the row is
// added directly.
void AddCottages(const Site& site) {
    site.Entrance(kGravelCovering);
    AddPatch(site.scenery, RoundCorners(CornersOf(site.Area(-32, 0, 32, 22)), 4), kGravelCovering);
    site.Enclose(Boundary::Hedge);
    AddRow(site.scenery, site.At(kSide, kBack - 1.5f), site.At(-kSide, kBack - 1.5f), style::kHouses);
    for (const float north : {14.0f, 30.0f, 46.0f}) {
        for (const float east : {1 - kSide, kSide - 1})
            AddTree(site.scenery, Tree::Blossom, site.At(east, north));
    }
}

// The house is 26 wide around 24, so it takes up 11 to 37 and leaves the west to the barn and the
// silo. Three hay rolls lie 3 apart and a fourth alone at 41, all along the west side.
void AddFarm(const Site& site) {
    site.Surface(kDirt);
    site.Entrance(kDirt);
    site.Enclose(Boundary::Pickets);
    AddBarn(site.scenery, site.At(-4, kBack + 1), kSouth, Rgb(0xD04838));
    AddSilo(site.scenery, site.At(-26, 64), 19);
    AddBuilding(site.scenery, {.front = site.At(24, kBack - 1), .yaw = kSouth, .width = 26}, style::kHouses);
    for (const float north : {20.0f, 23.0f, 26.0f, 41.0f})
        AddHayRoll(site.scenery, site.At(1 - kSide, north), 0);
}

// Keeps the block's own ground and has no fence: a track, a wood behind the yard and a sign are
// all there is.
void AddCamp(const Site& site) {
    site.Entrance(kDirt);
    ScatterTrees(site.scenery, site.Area(-40, kBack + 4, 40, 80), 12, kWoodTrees);
    site.Sign({"FIELD CAMP", "medical_services", Rgb(0x4A6040)}, -24);
}

// The sign at 8 stands in the gap between the heaps at -5 and 23, so that neither hides it.
void AddDump(const Site& site) {
    site.Surface(kDirt);
    site.Entrance(kDirt);
    site.Enclose(Boundary::Wall);
    AddHeap(site.scenery, site.At(-24, 67), 12, Rgb(0x9C9890));
    AddHeap(site.scenery, site.At(-5, 68), 10, Rgb(0xA87C58));
    AddHeap(site.scenery, site.At(23, 66), 12, kSandstone);
    site.Sign({"TIP", "recycling", Rgb(0x3C8C58)}, 8);
}

// Rocks do the work of a fence here, on the very lines where Enclose() would draw its sides. Their
// height is a sixth of their distance from the front, about 2.7, 5.2 and 7.7, so the flanks climb
// towards the big rocks at the back.
void AddQuarry(const Site& site) {
    site.Surface(kGrit);
    site.Entrance(kGrit);
    AddRock(site.scenery, site.At(-26, 68), {30, 17, 26}, kSandstone);
    AddRock(site.scenery, site.At(-2, 69), {36, 25, 26}, kSandstone);
    AddRock(site.scenery, site.At(25, 68), {32, 14, 26}, kSandstone);
    for (const float north : {16.0f, 31.0f, 46.0f}) {
        for (const float east : {-kSide - 1, kSide + 1})
            AddRock(site.scenery, site.At(east, north), {7, north / 6, 12}, kSandstone.Shaded(0.92f));
    }
    site.Sign({"QUARRY", "terrain", Rgb(0x8C5C34)}, -14);
}

// Signed as the granary, the name that the briefing of the harvest level uses.
void AddDock(const Site& site) {
    site.Surface(kGravelCovering);
    site.Entrance(kGravelCovering);
    site.Enclose(Boundary::Pickets);
    AddBarn(site.scenery, site.At(0, kBack + 1), kSouth, Rgb(0x4C8C70));
    for (const float east : {-31.0f, -19.0f}) AddSilo(site.scenery, site.At(east, 64), 24);
    AddWindmill(site.scenery, site.At(27, 66), kSouth + 15);
    site.Sign({"GRANARY", "agriculture", Rgb(0x4C8C70)}, -24);
}

}  // namespace

// The order of the yards carries no meaning, as each takes its place from its own LevelSite. A new
// yard needs its line here and a dot for its block in the map of level_world.cpp.
void AddLevelSites(Scenery& scenery) {
    AddDepot({scenery, LevelWorld::kDepot});
    AddHospital({scenery, LevelWorld::kHospital});
    AddBuildingSite({scenery, LevelWorld::kBuildingSite});
    AddCottages({scenery, LevelWorld::kCottages});
    AddFarm({scenery, LevelWorld::kFarm});
    AddCamp({scenery, LevelWorld::kCamp});
    AddDump({scenery, LevelWorld::kDump});
    AddQuarry({scenery, LevelWorld::kQuarry});
    AddDock({scenery, LevelWorld::kDock});
}

}  // namespace kerb
