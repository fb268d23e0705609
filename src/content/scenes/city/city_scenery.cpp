/*
 * Turns the street plan into the whole city and collects the objects that other code needs.
 * AddOpenCityScenery() sets the hill's relief, then lays roads, blocks, park, waterfront and
 * outskirts into one Scenery, and finally the forecourts and sounds. Driveways() is shared by
 * several of these steps, to keep their props and buildings off the plots.
 */
#include "content/scenes/city/city_scenery.h"

#include "content/models/city/ground/roads.h"
#include "content/scenes/city/city_districts.h"
#include "content/sounds/sounds.h"

namespace kerb {
namespace {

// The seed is fixed, so the dice start the same on each build; adding or reordering draws can
// change the look of whatever follows.
constexpr uint64_t kCitySeed = 7;

Outline HillRelief() {
    Outline relief;
    // The upper bound is included, so kHillSteps steps give kHillSteps + 1 points of place and
    // height.
    for (int cut = 0; cut <= StreetPlan::kHillSteps; ++cut) {
        relief.emplace_back(StreetPlan::HillCut(cut), StreetPlan::HeightAt(StreetPlan::HillCut(cut)));
    }
    return relief;
}

StreetEnd EndAt(const PlanNode& node) {
    if (node.kind == PlanNode::Kind::Curve) return StreetEnd::Open;
    return node.kind == PlanNode::Kind::Crossing ? StreetEnd::Signals : StreetEnd::Junction;
}

/// The overlap of the carriageways, out to the mouth of each arm.
Rect JunctionArea(const PlanNode& node) {
    // Only a side with an arm grows. A node of size 18 by 14 at (0, 0) with no southern arm keeps
    // its south edge at -7, while its other three edges move out by the corner radius.
    const auto reach = [&](Bearing side) { return node.HasArm(side) ? StreetPlan::kCornerRadius : 0; };
    const Vec2 low = PlaceOf(node.centre) - node.size / 2.0f;
    const Vec2 high = low + node.size;
    return AreaBetween(low.x - reach(Bearing::West), low.y - reach(Bearing::South),
                       high.x + reach(Bearing::East), high.y + reach(Bearing::North));
}

void AddRoads(Scenery& scenery, const StreetPlan& plan) {
    for (const PlanStreet& street : plan.streets) {
        AddStreet(scenery, {PlaceOf(street.from), PlaceOf(street.to), street.width,
                            EndAt(plan.nodes[street.fromNode]), EndAt(plan.nodes[street.toNode])});
    }
    for (const PlanNode& node : plan.nodes) {
        if (node.kind == PlanNode::Kind::Curve) {
            AddStreetCurve(scenery, PlaceOf(node.ArcCentre()), node.radius, node.size.x,
                           YawOf(Turned(node.stem, 2)));
        } else {
            AddJunction(scenery, JunctionArea(node));
        }
    }
}

void AddForecourts(CityScenery& city, const StreetPlan& plan) {
    for (const PlanPlot& plot : plan.plots) {
        const ForecourtSite site{PlaceOf(plot.gate), YawOf(plot.facing)};
        // Other kinds of plot pass through without a forecourt; the home and freight plots get
        // their piers in AddQuay().
        if (plot.kind == PlotKind::Fuel) city.fuelStations.push_back(AddFuelStation(city.scenery, site));
        if (plot.kind == PlotKind::Service)
            city.serviceGarages.push_back(AddServiceGarage(city.scenery, site));
        if (plot.kind == PlotKind::Dealer) city.dealers.push_back(AddDealer(city.scenery, site));
    }
}

void AddDistrictSounds() {
    const Ref<Object> sounds = NewObject("District Sounds");
    for (const float x : {-400, -200, 0, 200, 400}) {
        AddSound(sounds->AddChild("Harbour", {x, 0, StreetPlan::kShoreZ - 10}), Sound::Harbour);
    }
    // The middle of the area that FurnishPark() scatters with trees.
    AddSound(sounds->AddChild("Park Birds", {35, 10, 80}), Sound::ParkBirds);
}

}  // namespace

std::vector<Rect> Driveways() {
    const StreetPlan& plan = OpenCityPlan();
    // The gate's rectangle reaches 6 west of it and 6 to either side: a gate at (0, 0) gives x
    // from -6 to 0 and z from -6 to 6.
    std::vector<Rect> areas{{plan.parkGate.x - 6, plan.parkGate.z - 6, 6, 12}};
    for (const PlanPlot& plot : plan.plots) areas.push_back(plot.Area());
    return areas;
}

CityScenery AddOpenCityScenery() {
    CityScenery city{Scenery(kCitySeed)};
    // Set before anything is built, so that each step finds the relief in place.
    city.scenery.relief = HillRelief();
    AddRoads(city.scenery, OpenCityPlan());
    AddBlocks(city.scenery);
    FurnishPark(city.scenery);
    city.sea = AddWaterfront(city.scenery);
    AddOutskirts(city.scenery);
    AddForecourts(city, OpenCityPlan());
    AddDistrictSounds();
    return city;
}

}  // namespace kerb
