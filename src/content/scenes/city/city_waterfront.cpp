/*
 * Builds the shore: quay and piers, promenade, freight yard and the bay with its boats.
 * AddWaterfront() starts with the quay, whose land and wall carry the later props, and ends with
 * the sea, which it returns. The home and freight piers come from plots of the street plan, while
 * the pleasure pier is a fixed rectangle. North is up the y axis, so the water lies below kShore.
 */
#include "content/models/city/ground/roads.h"
#include "content/models/city/places/harbour.h"
#include "content/models/city/places/landmarks.h"
#include "content/scenes/city/city_districts.h"

namespace kerb {
namespace {

constexpr float kShore = StreetPlan::kShoreZ;
constexpr Rect kBay = AreaBetween(kCityLand.x, -760, kCityLand.x + kCityLand.width, kShore);
constexpr Rect kPleasurePier = AreaBetween(2, -535, 78, kShore);

// Takes the first plot of the kind, so the plan must hold at least one.
Rect PlotArea(PlotKind kind) { return OpenCityPlan().Plots(kind).front().Area(); }

/// The part of a plot that stands out from the quay.
Rect PierOf(PlotKind kind) {
    const Rect plot = PlotArea(kind);
    return AreaBetween(plot.x, plot.y, plot.x + plot.width, kShore);
}

/// The three sides of a pier that are in the sea, from west to east.
Outline EdgeOf(Rect pier) {
    const Outline corners = CornersOf(pier);
    // CornersOf() starts in the south-west and goes on by north-west, north-east and south-east.
    // This order walks down the west side, along the south and up the east, leaving out the side
    // on the shore.
    return {corners[1], corners[0], corners[3], corners[2]};
}

void AddQuay(Scenery& scenery) {
    AddLand(scenery, CornersOf(AreaBetween(kCityRim.x, kShore, kCityRim.x + kCityRim.width, kCityRim.y)),
            kPlazaCovering);
    Outline edge{{kBay.x, kShore}};
    // The piers have to be listed from west to east: their edges join into one wall line that
    // starts at the bay's west end, and another order would make it double back.
    for (const Rect pier : {PierOf(PlotKind::Home), kPleasurePier, PierOf(PlotKind::FreightYard)}) {
        AddLand(scenery, CornersOf(pier), pier == kPleasurePier ? kPlazaCovering : kYardCovering);
        for (const Vec2 corner : EdgeOf(pier)) edge.push_back(corner);
    }
    edge.emplace_back(kBay.x + kBay.width, kShore);
    AddQuayWall(scenery, edge);

    for (const PlotKind kind : {PlotKind::Home, PlotKind::FreightYard}) {
        const Rect plot = PlotArea(kind);
        const float kerb = kCityRim.y + kPavementWidth;
        const Rect driveway = AreaBetween(plot.x, kShore, plot.x + plot.width, kCityRim.y);
        // The home garage lays its own paving.
        if (kind != PlotKind::Home) AddPatch(scenery, CornersOf(driveway), kYardCovering);
        AddKerbRamp(scenery, {plot.x + 2, kerb}, {plot.x + plot.width - 2, kerb});
    }
    // The inset sets the railing 0.4 in from the pier's edge. The freight pier gets none.
    AddBoundary(scenery, Boundary::Railing, EdgeOf(InsetArea(PierOf(PlotKind::Home), 0.4f)));
    AddBoundary(scenery, Boundary::Railing, EdgeOf(InsetArea(kPleasurePier, 0.4f)));
}

/// The quay has only bollards, far enough apart for a car to go between them.
void AddPromenade(Scenery& scenery) {
    std::vector<Rect> piers = Driveways();
    piers.push_back(InsetArea(kPleasurePier, -2));
    int slot = 0;
    // The slot advances even where a pier skips the spot, so the furniture follows the position, x
    // = -488 + 16 * slot. Slots 31 to 35, at 8 to 72, fall on the pleasure pier; slot 36, at 88,
    // still gets its café table.
    for (float x = kCityRim.x + 12; x < 250; x += 16, ++slot) {
        if (IsWithinAny(piers, {x, kShore}, 3)) continue;
        AddProp(scenery, Prop::Bollard, {x, kShore + 0.9f});
        if (slot % 4 == 0) AddProp(scenery, Prop::CafeTable, {x, kShore + 7});
        if (slot % 4 == 2) AddProp(scenery, Prop::Bench, {x, kShore + 4}, 180);
        if (slot % 4 == 1) AddLampPost(scenery, LampPost::Lantern, {x, kShore + 2.5f});
        if (slot % 4 == 3)
            AddProp(scenery, slot % 12 == 3 ? Prop::Shelter : Prop::MarketStall, {x, kShore + 12});
    }
}

void AddPleasurePier(Scenery& scenery) {
    const Vec2 middle = kPleasurePier.Center();
    AddBigWheel(scenery, middle - Vec2{0, 12}, 0);
    for (const float side : {-1.0f, 1.0f}) {
        // Mirrored about the pier's middle at x = 40: the stalls stand at 12 and 68, turned by 90
        // and -90.
        AddProp(scenery, Prop::MarketStall, middle + Vec2{side * 28, 14}, side * -90);
        AddProp(scenery, Prop::CafeTable, middle + Vec2{side * 29, 3});
        AddLampPost(scenery, LampPost::Lantern, middle + Vec2{side * 18, 8});
    }
}

void AddFreightYard(Scenery& scenery) {
    const PlanLoop& loop = OpenCityPlan().freightLoop;
    Outline corners;
    for (const Vec3 point : loop.waypoints) corners.push_back(PlaceOf(point));
    Outline lane = RoundCorners(corners, StreetPlan::kFreightLoopRadius, 5);
    // Repeats the first point, so that the path closes into a ring.
    lane.push_back(lane.front());
    AddPath(scenery, lane, loop.width, kRoadCovering, 2);

    // Cranes, crates and freighter follow the plot's seaward edge in y, but their x and the
    // containers are fixed numbers. If the plot moves in the plan, these have to be moved by hand.
    const float berth = PlotArea(PlotKind::FreightYard).y;
    AddContainers(scenery, AreaBetween(292, -527, 368, -500));
    AddContainers(scenery, AreaBetween(412, -484, 490, -474), 2);
    for (const float x : {295.0f, 360.0f}) AddCrane(scenery, {x, berth + 6}, 180);
    for (const float x : {262.0f, 398.0f}) {
        AddProp(scenery, Prop::Crates, {x, berth + 7});
        AddLampPost(scenery, LampPost::Mast, {x, -511}, x < 330 ? 90 : 270);
    }
    AddBoat(scenery, Boat::Freighter, {330, berth - 15}, 270);
    for (const float x : {300.0f, 360.0f}) AddLampPost(scenery, LampPost::Mast, {x, -496.5f});
}

void AddBay(Scenery& scenery) {
    AddLighthouse(scenery, {190, -680});
    AddBoat(scenery, Boat::Tug, {160, -493}, 90);
    AddBoat(scenery, Boat::Launch, {115, -490}, 270);
    AddBoat(scenery, Boat::Tug, {450, -530}, 200);
    // Each boat is (x, yaw, z): the first lies at (-250, -640), turned by 60. PlaceOf() drops the
    // middle value, which is passed on as the yaw.
    for (const Vec3 boat :
         {Vec3{-250, 60, -640}, {-70, 290, -610}, {-420, 110, -720}, {90, 250, -790}, {-160, 80, -860}}) {
        AddBoat(scenery, Boat::YachtUnderSail, PlaceOf(boat), boat.y);
    }
    AddSuspensionBridge(scenery, {-1000, -760}, {-480, -1250});
    const Outline corners = CornersOf(kBay);
    // Side 1 is the shore and stays open, so whatever leaves the quay gets into the bay; the walls
    // close it to the west, east and south.
    for (const int side : {0, 2, 3}) scenery.AddInvisibleWall(corners[side], corners[(side + 1) % 4]);
}

}  // namespace

Ref<Object> AddWaterfront(Scenery& scenery) {
    AddQuay(scenery);
    AddPromenade(scenery);
    for (const float x : {-420.0f, -360.0f, -300.0f, -240.0f, -180.0f, -38.0f})
        AddMoorings(scenery, {x, kShore});
    AddPleasurePier(scenery);
    AddFreightYard(scenery);
    AddBay(scenery);
    return AddSea(scenery, kBay);
}

}  // namespace kerb
