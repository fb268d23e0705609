/*
 * Builds what lies beyond the ring road: pavement, kerbs, land, trees and rows of buildings, with
 * hills and far towers behind. AddOutskirts() works outward from the plan's outside block, whose
 * outline gives both the pavement and the land in the bends. The helpers share edges taken from
 * kCityRim and kCityLand, so moving either rectangle moves margins, rows and lots together.
 */
#include "content/models/city/districts.h"
#include "content/models/city/ground/roads.h"
#include "content/models/city/nature/horizon.h"
#include "content/models/city/places/landmarks.h"
#include "content/scenes/city/city_districts.h"

namespace kerb {
namespace {

constexpr float kWest = kCityRim.x;
constexpr float kEast = kCityRim.x + kCityRim.width;
constexpr float kNorth = kCityRim.y + kCityRim.height;
constexpr float kLandNorth = kCityLand.y + kCityLand.height;
constexpr float kShore = StreetPlan::kShoreZ;
constexpr float kTownEnd = 250;  ///< north of it the terraces give way to houses
constexpr Rect kMuseumLot = AreaBetween(-155, kNorth, -85, kNorth + 50);
constexpr Rect kRadioTowerLot = AreaBetween(165, kNorth, 215, kNorth + 50);

/// The land between each bend of the ring road and the square corner of the rim.
void AddBendCorners(Scenery& scenery, const PlanBlock& outside) {
    const Polyline back = outside.Outline(kPavementWidth);
    for (const Vec2 corner : CornersOf(kCityRim)) {
        // One radius serves all four bends, so the outside block's corners have to share it. The
        // outline's points within reach are joined to the square corner in the outline's own
        // order.
        const float reach = outside.corners.front().radius + kPavementWidth + 1;
        Outline land{corner};
        for (const Vec3 point : back) {
            if (Distance(PlaceOf(point), corner) < reach) land.push_back(PlaceOf(point));
        }
        AddLand(scenery, land, corner.y > 0 ? kLawnCovering : kPlazaCovering);
        // The rim straddles the origin on both axes, so the signs lead back to the middle: the
        // corner (500, 550) gives (-1, -1) and puts the bed at (488, 538).
        const Vec2 inward = -glm::sign(corner);
        AddFlowerBed(scenery, corner + inward * 12.0f, 5);
        AddTree(scenery, corner.y > 0 ? Tree::Maple : Tree::Palm, corner + inward * 12.0f, 1.4f);
    }
}

void AddOuterLand(Scenery& scenery) {
    // The north strip spans only kWest to kEast, so it meets the side strips without overlapping
    // them.
    constexpr Rect kMargins[]{AreaBetween(kCityLand.x, kShore, kWest, kLandNorth),
                              AreaBetween(kEast, kShore, kCityLand.x + kCityLand.width, kLandNorth),
                              AreaBetween(kWest, kNorth, kEast, kLandNorth)};
    for (const Rect margin : kMargins) {
        AddLand(scenery, CornersOf(margin), kLawnCovering);
        ScatterTrees(scenery, margin, 22, kWoodTrees, [](Vec2 place) {
            // Trees keep north of 250 and more than 26 outside the rim, so beyond y = 576 on the
            // north side. The two lots reach back to 600 and need a test of their own.
            return place.y > kTownEnd && !InsetArea(kCityRim, -26).Contains(place) &&
                   !IsWithinAny({kMuseumLot, kRadioTowerLot}, place);
        });
    }
}

void AddRimBuildings(Scenery& scenery) {
    // The rows all run the same way round, up the east side, west along the north and down the
    // west, with the city on their left. Each side's rows share end points, so no gap opens where
    // the style changes.
    AddRow(scenery, {kWest, kTownEnd}, {kWest, -200}, style::kBrickTerrace);
    AddRow(scenery, {kWest, -200}, {kWest, kShore}, style::kHarbourTerrace);
    AddRow(scenery, {kEast, kShore}, {kEast, -320}, style::kWarehouses);
    AddRow(scenery, {kEast, -320}, {kEast, -40}, style::kFlats);
    AddRow(scenery, {kEast, -40}, {kEast, kTownEnd}, style::kMansions);
    AddRow(scenery, {kWest, kNorth}, {kWest, kTownEnd}, style::kHouses);
    AddRow(scenery, {kEast, kTownEnd}, {kEast, kNorth}, style::kHouses);
    AddRow(scenery, {kEast, kNorth}, {kWest, kNorth}, style::kHouses, {kMuseumLot, kRadioTowerLot});

    // These two close the views up the avenues.
    AddPatch(scenery, CornersOf(kMuseumLot), kPlazaCovering);
    AddMuseum(scenery, {kMuseumLot.Center().x, kNorth + 8}, 180);
    AddRadioTower(scenery, kRadioTowerLot.Center());
}

void DressOuterKerb(Scenery& scenery) {
    constexpr float kBend = 55;
    constexpr float kPortBegins = 255;
    // Below, -kSide stands for the west side, which holds only while the rim is symmetric about x
    // = 0.
    constexpr float kSide = kEast - kPavementWidth;
    constexpr float kTop = kNorth - kPavementWidth;
    constexpr float kBottom = kCityRim.y + kPavementWidth;
    // Only this run is given the driveways: AddQuay() sets the home plot's ramp on the same kerb
    // line.
    DressKerb(scenery, {kBend - kSide, kBottom}, {kPortBegins, kBottom},
              {LampPost::Lantern, Tree::Palm, {Prop::Planter, Prop::Bin}}, Driveways());
    DressKerb(scenery, {kSide, kBottom + kBend}, {kSide, kTop - kBend}, {});
    DressKerb(scenery, {kSide - kBend, kTop}, {kBend - kSide, kTop}, {LampPost::Lantern, std::nullopt, {}});
    DressKerb(scenery, {-kSide, kTop - kBend}, {-kSide, kBottom + kBend}, {LampPost::Lantern, Tree::Lime});
}

}  // namespace

void AddOutskirts(Scenery& scenery) {
    const PlanBlock& outside = OpenCityPlan().outside;
    AddPavement(scenery, [&](float inset) { return outside.Outline(inset); });
    DressOuterKerb(scenery);
    AddBendCorners(scenery, outside);
    AddOuterLand(scenery);
    AddRimBuildings(scenery);
    CloseTheEdge(scenery, kCityRim, kTownEnd);
    AddHills(scenery, kCityLand, Coast::South);
    AddFarTowers(scenery, AreaBetween(570, -380, 680, 200), 9);
}

}  // namespace kerb
