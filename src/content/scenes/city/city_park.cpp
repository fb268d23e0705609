#include "content/models/city/harbour.h"
#include "content/models/city/landmarks.h"
#include "content/models/city/roads.h"
#include "content/scenes/city/city_districts.h"

namespace kerb {
namespace {

constexpr Vec2 kPond{107, 80};
constexpr Vec2 kPondSize{58, 136};
constexpr Vec2 kBandstand{5, 80};
constexpr Vec2 kSouthFountain{-50, -18};
constexpr Vec2 kNorthFountain{-50, 178};

Outline Smoothed(const Outline& waypoints) {
    Outline line;
    for (const Vec3 point : SplineThrough(AcrossY(waypoints, kZero), 5)) line.push_back(PlaceOf(point));
    return line;
}

std::vector<Outline> Footpaths() {
    return {Smoothed({{-98, -48}, {-74, -36}, kSouthFountain, {-10, -24}, {27.5f, -30}}),
            Smoothed({{-98, 208}, {-74, 196}, kNorthFountain, {-10, 184}, {27.5f, 190}}),
            Smoothed({kSouthFountain, {-80, 20}, {-84, 80}, {-80, 140}, kNorthFountain}),
            Smoothed({{-37.5f, 80}, kBandstand, {54, 80}})};
}

/// The loop and its way in from the avenue.
std::vector<Outline> Drives(const StreetPlan& plan) {
    Outline loop;
    for (const Vec3 point : plan.ParkLoopPoints(5)) loop.push_back(PlaceOf(point));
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
    return std::ranges::any_of(EllipseOutline({20, 20}, 8), [&](Vec2 offset) {
        return plan.IsOnAsphalt({place.x + offset.x, 0, place.y + offset.y});
    });
}

/// A round of gravel with benches and flowers about it.
void AddCircus(Scenery& scenery, Vec2 centre) {
    Outline round = EllipseOutline({30, 30}, 16);
    for (Vec2& point : round) point += centre;
    AddPatch(scenery, round, kGravelCovering, 2);
    for (const float yaw : {20.0f, 160.0f, 200.0f, 340.0f}) {
        const Vec2 out = PlaceOf(Euler(0, yaw, 0) * kForward);
        AddProp(scenery, Prop::Bench, centre + out * 13.5f, yaw + 180);
        AddFlowerBed(scenery, centre + out * 19.0f, 3.2f);
    }
    for (const float side : {-1.0f, 1.0f})
        AddLampPost(scenery, LampPost::Lantern, centre + Vec2{0, side * 14});
}

}  // namespace

void AddPark(Scenery& scenery) {
    const StreetPlan& plan = OpenCityPlan();
    for (const PlanBlock& block : plan.blocks) {
        if (block.district != District::Park) continue;
        AddBlockGround(
            scenery, [&](float inset) { return block.Outline(inset); }, kLawnCovering, kPlazaCovering);
        DressBlockKerbs(scenery, block,
                        {LampPost::Lantern, std::nullopt, {Prop::Bench, Prop::Planter, Prop::Bin}});
    }
    const std::vector<Outline> paths = Footpaths();
    const std::vector<Outline> drives = Drives(plan);
    for (const Outline& path : paths) AddPath(scenery, path, 4.5f, kGravelCovering);
    for (const Outline& drive : drives) AddPath(scenery, drive, plan.parkLoop.width, kYardCovering, 2);
    AddKerbRamp(scenery, PlaceOf(plan.parkGate) + Vec2{0, 7}, PlaceOf(plan.parkGate) - Vec2{0, 7});

    AddPond(scenery, kPond, kPondSize);
    AddFountain(scenery, kPond);
    AddBandstand(scenery, kBandstand);
    AddFountain(scenery, kSouthFountain);
    AddFountain(scenery, kNorthFountain);
    const Outline circuses{kBandstand, kSouthFountain, kNorthFountain};
    for (const Vec2 centre : circuses) AddCircus(scenery, centre);

    ScatterTrees(scenery, AreaBetween(-100, -50, 170, 210), 18, kParkTrees, [&](Vec2 place) {
        return Length((place - kPond) / (kPondSize + 10.0f)) > 0.5f && !IsNearAny(paths, place, 4) &&
               !IsNearAny(drives, place, 8) && !IsNearStreet(plan, place) &&
               std::ranges::none_of(circuses, [&](Vec2 centre) { return Distance(centre, place) < 25; });
    });
}

}  // namespace kerb
