/*
 * Lays out the park: paths and drives first, then bus shelters, pond, fountains and bandstand, and
 * trees in the space between. FurnishPark() computes the path and drive lines once and uses them
 * twice, to pave them and to turn trees away. The trees come last because their test depends on
 * those lines and on the centres of the circuses.
 */
#include "content/models/city/ground/roads.h"
#include "content/models/city/places/harbour.h"
#include "content/models/city/places/landmarks.h"
#include "content/models/city/places/squares.h"
#include "content/scenes/city/city_districts.h"

namespace kerb {
namespace {

constexpr Vec2 kPond{107, 80};
constexpr Vec2 kPondSize{58, 136};
constexpr Vec2 kBandstand{5, 80};
// The two fountains mirror each other about the bandstand's y of 80, each 98 away from it.
constexpr Vec2 kSouthFountain{-50, -18};
constexpr Vec2 kNorthFountain{-50, 178};

/// Behind the pavements of the avenues around the park, as (x, yaw, z).
constexpr Vec3 kBusStops[]{{-98.6f, 270, 10}, {-98.6f, 270, 160}, {168.6f, 90, 0},
                           {168.6f, 90, 165}, {0, 180, -48.6f},   {0, 0, 208.6f}};

Outline Smoothed(const Outline& waypoints) {
    Outline line;
    // The spline runs through 3D points, so the flat waypoints are set at height 0 and the result
    // is flattened again.
    for (const Vec3 point : SplineThrough(AcrossY(waypoints, kZero), 5)) line.push_back(PlaceOf(point));
    return line;
}

std::vector<Outline> Footpaths() {
    // The fountains and the bandstand are themselves waypoints, so the paths meet there and bend
    // along when a centre is moved.
    return {Smoothed({{-98, -48}, {-74, -36}, kSouthFountain, {-10, -24}, {27.5f, -30}}),
            Smoothed({{-98, 208}, {-74, 196}, kNorthFountain, {-10, 184}, {27.5f, 190}}),
            Smoothed({kSouthFountain, {-80, 20}, {-84, 80}, {-80, 140}, kNorthFountain}),
            Smoothed({{-37.5f, 80}, kBandstand, {54, 80}})};
}

/// The loop and its way in from the avenue.
std::vector<Outline> Drives(const StreetPlan& plan) {
    Outline loop;
    for (const Vec3 point : plan.ParkLoopPoints(5)) loop.push_back(PlaceOf(point));
    // The first point is repeated to close the ring; without it the drive would stop one stretch
    // short of its start.
    loop.push_back(loop.front());
    return {loop, {PlaceOf(plan.parkGate) - Vec2{kPavementWidth, 0}, loop.front()}};
}

bool IsNearAny(const std::vector<Outline>& lines, Vec2 place, float distance) {
    for (const Outline& line : lines) {
        for (size_t i = 1; i < line.size(); ++i) {
            const Vec2 run = line[i] - line[i - 1];
            const float along = glm::dot(place - line[i - 1], run) / glm::dot(run, run);
            if (Distance(place, Lerp(line[i - 1], line[i], along)) < distance) return true;
        }
    }
    return false;
}

bool IsNearStreet(const StreetPlan& plan, Vec2 place) {
    // Samples a ring around the place, not the place itself, so a tree is refused when its
    // surroundings touch asphalt.
    return std::ranges::any_of(EllipseOutline({20, 20}, 8), [&](Vec2 offset) {
        return plan.IsOnAsphalt({place.x + offset.x, 0, place.y + offset.y});
    });
}

}  // namespace

void FurnishPark(Scenery& scenery) {
    const StreetPlan& plan = OpenCityPlan();
    const std::vector<Outline> paths = Footpaths();
    const std::vector<Outline> drives = Drives(plan);
    for (const Outline& path : paths) AddPath(scenery, path, 4.5f, kGravelCovering);
    for (const Outline& drive : drives) AddPath(scenery, drive, plan.parkLoop.width, kYardCovering, 2);
    AddKerbRamp(scenery, PlaceOf(plan.parkGate) + Vec2{0, 7}, PlaceOf(plan.parkGate) - Vec2{0, 7});

    for (const Vec3 stop : kBusStops) AddProp(scenery, Prop::Shelter, PlaceOf(stop), stop.y);
    AddPond(scenery, kPond, kPondSize);
    AddFountain(scenery, kPond);
    AddBandstand(scenery, kBandstand);
    AddFountain(scenery, kSouthFountain);
    AddFountain(scenery, kNorthFountain);
    const Outline circuses{kBandstand, kSouthFountain, kNorthFountain};
    for (const Vec2 centre : circuses) AddCircus(scenery, centre);

    ScatterTrees(scenery, AreaBetween(-96, -46, 166, 206), 18, kParkTrees, [&](Vec2 place) {
        // Dividing by the size plus 10 turns the pond into a circle of radius 0.5, with half axes
        // of 34 and 73. At (140, 80) the length is 33 / 68 = 0.49 and the tree is refused; at
        // (145, 80) it is 0.56 and passes.
        return Length((place - kPond) / (kPondSize + 10.0f)) > 0.5f && !IsNearAny(paths, place, 4) &&
               !IsNearAny(drives, place, 8) && !IsNearStreet(plan, place) &&
               std::ranges::none_of(circuses, [&](Vec2 centre) { return Distance(centre, place) < 25; });
    });
}

}  // namespace kerb
