#include "playtest/test_driver.h"

#include "career/state/edition.h"
#include "career/state/game_switch.h"
#include "content/scenes/city/street_navigation.h"
#include "content/scenes/levels/level_world.h"
#include "content/scenes/town/town_plan.h"
#include "levelgame/state/level_core.h"
#include "platform/input/input.h"
#include "platform/navigation/path_follower.h"
#include "platform/physics/physics.h"
#include "platform/time/loop.h"
#include "playtest/probe.h"
#include "shared/layers.h"
#include "world/crossings/crossing_car.h"
#include "world/traffic/path_traffic.h"
#include "world/traffic/traffic_car.h"
#include "world/traffic/traffic_manager.h"

namespace kerb {
namespace {

constexpr float kSpacing = 1;  // between the points of a route
constexpr float kTopSpeed = 30;
constexpr float kCornering = 6;  // units a second gained sideways each second
constexpr float kSight = 60;
constexpr float kHalfWidth = 1.7f;
constexpr float kArrivalRadius = 0.8f;
constexpr float kLostBeyond = 9;
constexpr float kPullInLength = 22;
constexpr float kLineUpLength = 7;  // the last stretch is straight

/// Each lies on a street of another district.
constexpr Vec3 kTour[]{{-109, 0, 150},  {120, 0, 406}, {469, 0, 150}, {265, 0, -199}, {110, 0, -461},
                       {-364, 0, -270}, {-190, 0, 76}, {-46, 0, 80},  {110, 0, -81},  {-190, 0, -439}};

bool IsInALevel() { return static_cast<bool>(LevelCore::INSTANCE); }

/// In a level the kerb lanes belong to the traffic, and any touch of it is the end.
const StreetPlan& LevelInnerLanes() {
    static const StreetPlan inner = [] {
        StreetPlan plan = LevelStreets();
        for (PlanStreet& street : plan.streets) street.verge = street.width / 2 - StreetPlan::kLaneWidth;
        return plan;
    }();
    return inner;
}

const StreetPlan& Streets() {
    if (IsInALevel()) return LevelInnerLanes();
    return Ridu2017GameSwitch::GameIsEngineV2() ? OpenCityPlan() : TownStreets();
}

/// Units a second lost each second. A level's vehicles have weak brakes.
float Braking() { return IsInALevel() ? 3.4f : 7; }

/// From the middle of the vehicle to what it waits for.
float StandOff() { return !IsInALevel() && IsBusEdition() ? 13 : 7.5f; }

float SpeedToStopIn(float distance) { return std::sqrt(2 * Braking() * std::max(distance, 0.0f)); }

std::vector<Vec3> Evened(const std::vector<Vec3>& points) {
    std::vector<Vec3> even{points.front()};
    for (const Vec3 point : points) {
        while (Distance(even.back(), point) >= kSpacing)
            even.push_back(MoveToward(even.back(), point, kSpacing));
    }
    even.push_back(points.back());
    return even;
}

const PlanPlot* PlotAt(Vec3 place) {
    for (const PlanPlot& plot : Streets().plots) {
        if (plot.Area().Contains({place.x, place.z})) return &plot;
    }
    return nullptr;
}

/// A plot is reached by the street in front of it, whichever way the car is to face in the end.
std::vector<Vec3> StreetsTo(const Object& vehicle, Vec3 goal, std::optional<float> yaw) {
    if (const PlanPlot* plot = PlotAt(goal)) {
        const Vec3 outward = DirectionOf(plot->facing);
        goal += outward * Dot(plot->gate - goal, outward);
        if (yaw && std::abs(Dot(Euler(0, *yaw, 0) * kForward, outward)) > 0.5f) yaw.reset();
    }
    return RouteAlongStreets(Streets(), vehicle.Position(), vehicle.Euler().y, goal, yaw);
}

/// Whether the car could stand there, whichever way it faced, without touching a kerb.
bool HasRoomOnAsphalt(Vec3 place) {
    constexpr float kRoom = kHalfWidth + 0.5f;
    const Vec3 sides[]{{kRoom, 0, 0}, {-kRoom, 0, 0}, {0, 0, kRoom}, {0, 0, -kRoom}};
    return std::ranges::all_of(sides, [place](Vec3 side) { return Streets().IsOnAsphalt(place + side); });
}

/// Bends the end of a route from its lane to the goal itself, unless that lies on a pavement or so close to
/// the kerb that the car would climb it: then the car stops in the lane beside the goal.
void PullIn(std::vector<Vec3>& route, Vec3 goal, std::optional<float> yaw) {
    const bool isOnPlot = PlotAt(goal) != nullptr;
    if (!isOnPlot && !HasRoomOnAsphalt(goal)) return;

    goal.y = route.back().y;
    const Vec3 laneEnd = route.back();
    const bool endsAlongside = yaw && Angle(Euler(0, *yaw, 0) * kForward, goal - laneEnd) > 45;
    const float runUp = isOnPlot && endsAlongside ? 1.5f * kPullInLength : kPullInLength;
    while (route.size() > 1 && Distance(route.back(), laneEnd) < runUp) route.pop_back();
    const Vec3 start = route.back();
    const Vec3 leaving = Normalized(laneEnd - start);
    const Vec3 arriving = yaw        ? Euler(0, *yaw, 0) * kForward
                          : isOnPlot ? Normalized(goal - laneEnd)
                                     : leaving;
    // A garage at the back of its plot is entered straight.
    const Vec3 linedUp =
        goal - arriving * std::max(kLineUpLength, Dot(goal - laneEnd, arriving) - kPullInLength);
    const float handle = Distance(start, linedUp) * 0.45f;
    const Vec3 first = start + leaving * handle;
    const Vec3 second = linedUp - arriving * handle;
    for (float t = 0.05f; t < 1; t += 0.05f) {
        const Vec3 middle = Lerp(first, second, t);
        route.push_back(
            Lerp(Lerp(Lerp(start, first, t), middle, t), Lerp(middle, Lerp(second, linedUp, t), t), t));
    }
    route.push_back(goal);
}

std::vector<Vec3> PlanRoute(const Object& vehicle, Vec3 goal, std::optional<float> yaw) {
    std::vector<Vec3> route = StreetsTo(vehicle, goal, yaw);
    // The lane is joined at a slant, however far off it lies.
    const float offLane = GroundDistance(vehicle.Position(), route.front());
    const Vec3 abreast = route.front();
    while (route.size() > 2 && Distance(route.front(), abreast) < std::min(2 * offLane, 12.0f))
        route.erase(route.begin());
    route.insert(route.begin(), WithY(vehicle.Position(), abreast.y));
    PullIn(route, goal, yaw);
    return Evened(route);
}

/// The levels have no axes on the screen, so there it drives by the keys. It steers a part of the lock by
/// holding the key for that share of the frames.
void PressKeys(float steering, float throttle, bool brake) {
    static float owed = 0;
    owed = steering == 0 ? 0 : owed + Clamp(steering, -1, 1);
    const float given = Clamp(std::round(owed), -1, 1);
    owed -= given;
    InputFeed::SetKey("Right", given > 0);
    InputFeed::SetKey("Left", given < 0);
    InputFeed::SetKey("Up", throttle > 0 && !brake);
    InputFeed::SetKey("Down", brake);
}

void SetControls(float steering, float throttle, bool brake) {
    if (IsInALevel()) return PressKeys(steering, throttle, brake);
    Input::SetAxis("Horizontal", Clamp(steering, -1, 1));
    Input::SetAxis("Vertical", throttle);
    Input::SetButton("Breake", brake);
}

}  // namespace

TestDriver::TestDriver(Ref<Object> driven, Vec3 goal, std::optional<float> yaw)
    : vehicle(driven), destination(goal), arrivalYaw(yaw), route(PlanRoute(*driven, goal, yaw)) {}

TestDriver::~TestDriver() { SetControls(0, 0, false); }

std::vector<TestDriver::OtherCar> TestDriver::Traffic() {
    std::vector<OtherCar> traffic;
    if (Ridu2017TrafficManager::INSTANCE) {
        for (const Ref<Object>& child : Ridu2017TrafficManager::INSTANCE->object->Children()) {
            if (const auto car = child->Get<Ridu2017TrafficCarL>())
                traffic.push_back({car->carBody, car->speed, car->isDamaged});
        }
    } else if (StreetSettings::INSTANCE) {
        for (const auto& car : StreetSettings::INSTANCE->object->GetAllInChildren<StreetCar>())
            traffic.push_back(
                {car->object, car->mover ? car->mover->speed : 0, car->lodCollider->IsActiveSelf()});
        for (const auto& car :
             Ridu2017GameSwitch::INSTANCE->taxi1Traffic->GetAllInChildren<Vadu2018TrafficCar>())
            traffic.push_back({car->object, car->realSpeed, car->isBroken});
    }
    return traffic;
}

float TestDriver::Speed() const { return Dot(vehicle->Get<Rigidbody>()->velocity, vehicle->Forward()); }

float TestDriver::Remaining() const { return static_cast<float>(route.size() - 1 - passed) * kSpacing; }

bool TestDriver::HasArrived() const {
    return Remaining() <= kArrivalRadius + kSpacing && std::abs(Speed()) < 0.05f;
}

Vec3 TestDriver::Ahead(float distance) const {
    if (distance < Remaining()) return route[passed + static_cast<size_t>(distance / kSpacing)];
    const Vec3 heading = Normalized(route.back() - route[route.size() - std::min<size_t>(route.size(), 3)]);
    return route.back() + heading * (distance - Remaining());
}

void TestDriver::Advance() {
    const auto away = [this](size_t i) { return GroundDistance(route[i], vehicle->Position()); };
    for (size_t i = passed + 1; i < std::min(route.size(), passed + 8); ++i) {
        if (away(i) < away(passed)) passed = i;
    }
    if (away(passed) < kLostBeyond) return;
    route = PlanRoute(*vehicle, destination, arrivalYaw);
    passed = 0;
}

void TestDriver::Steer() {
    Advance();
    const std::vector<OtherCar> traffic = Traffic();
    SwerveRoundWreck(traffic);
    const float free =
        std::min({Remaining() - kArrivalRadius - kSpacing, Clearance(), CrossTrafficClearance(traffic)});
    const float wanted = std::min(CornerSpeed(), SpeedToStopIn(free));
    if (BackOutIfStuck(wanted, IsWaitedForBy(traffic))) return SetControls(-Steering(), -1, false);
    const float excess = Speed() - wanted;
    SetControls(Steering(), wanted > 0 && excess < 0 ? 1 : 0, wanted == 0 || excess > 1);
}

float TestDriver::Steering() const {
    constexpr float kGain = 1 / 16.0f;  // of full lock for each degree off course
    const Vec3 aim = Ahead(5 + 0.3f * std::abs(Speed())) - vehicle->Position();
    return DeltaAngle(YawOf(vehicle->Forward()), YawOf(aim)) * kGain;
}

float TestDriver::CornerSpeed() const {
    constexpr float kChord = 4;
    const bool isOffCourse = Angle(Flat(Ahead(8) - vehicle->Position()), Flat(vehicle->Forward())) > 35;
    float speed = isOffCourse ? 6 : kTopSpeed;
    for (float at = 0; at < std::min(kSight, Remaining()); at += 2) {
        const Vec3 middle = Ahead(at + kChord);
        const float bend =
            Radians(Angle(Flat(middle - Ahead(at)), Flat(Ahead(at + 2 * kChord) - middle))) / kChord;
        speed = std::min(speed, std::sqrt(kCornering / std::max(bend, 1e-3f) + 2 * Braking() * at));
    }
    return speed;
}

float TestDriver::Clearance() const {
    constexpr float kStride = 4;
    // It is too late to stop for a light that changes right in front.
    const float committed = StandOff() / 2 + Speed() * Speed() / (4 * Braking());
    for (float at = 0; at < kSight; at += kStride) {
        const Vec3 from = Ahead(at) + kUp;
        const Vec3 to = Ahead(at + kStride) + kUp;
        const Vec3 right = Normalized(Cross(kUp, to - from)) * kHalfWidth;
        const auto light = Physics::Linecast(from, to, MaskOf(kLayerStopCube));
        const bool isRed =
            light && at + light->distance > committed && at + light->distance < Remaining() - StandOff();
        if (isRed) return at + light->distance - StandOff();
        for (const Vec3 side : {kZero, right, -right}) {
            const auto car =
                Physics::Linecast(from + side, to + side, MaskOf(kLayerTraffic, kLayerWreck), Triggers::Hit);
            if (car) return at + car->distance - StandOff();
        }
    }
    return kInfinity;
}

float TestDriver::CrossTrafficClearance(const std::vector<OtherCar>& traffic) const {
    constexpr float kForesight = 2.5f;  // seconds
    float free = kInfinity;
    for (const OtherCar& car : traffic) {
        if (car.isWreck || car.speed < 1) continue;
        for (float at = StandOff() / 2; at < std::min(kSight * 0.75f, free); at += 2) {
            const Vec3 seen = car.body->ToLocal(Ahead(at));
            const bool isInItsWay =
                std::abs(seen.x) < 2 * kHalfWidth && seen.z > -6 && seen.z < car.speed * kForesight;
            if (isInItsWay && Angle(Ahead(at + 2) - Ahead(at), car.body->Forward()) > 25) free = at;
        }
    }
    return free - StandOff();
}

void TestDriver::SwerveRoundWreck(const std::vector<OtherCar>& traffic) {
    constexpr float kBerth = 5.5f;
    for (const OtherCar& car : traffic) {
        if (!car.isWreck) continue;
        const Vec3 wreck = car.body->ToWorld(car.body->Get<Rigidbody>()->centerOfMass.value_or(kZero));
        for (size_t i = passed; i + 1 < std::min(route.size(), passed + static_cast<size_t>(kSight)); ++i) {
            if (GroundDistance(route[i], wreck) >= kBerth) continue;
            route[i] -= Normalized(Cross(kUp, Ahead(kSight / 2) - Ahead(0))) * 0.5f;
        }
    }
}

bool TestDriver::IsWaitedForBy(const std::vector<OtherCar>& traffic) const {
    constexpr float kBumperReach = 10;  // from the middle of a car to the far end of its bumper's trigger
    constexpr float kBumperHalfWidth = 1.6f;
    static constexpr Vec3 kCorners[]{
        {kHalfWidth, 0, 3.5f}, {-kHalfWidth, 0, 3.5f}, {kHalfWidth, 0, -3.5f}, {-kHalfWidth, 0, -3.5f}};
    return std::ranges::any_of(traffic, [this](const OtherCar& car) {
        if (car.isWreck || car.speed >= 1 || vehicle->ToLocal(car.body->Position()).z < 0) return false;
        return std::ranges::any_of(kCorners, [&](Vec3 corner) {
            const Vec3 seen = car.body->ToLocal(vehicle->ToWorld(corner));
            return seen.z > 0 && seen.z < kBumperReach && std::abs(seen.x) < kBumperHalfWidth;
        });
    });
}

bool TestDriver::BackOutIfStuck(float wantedSpeed, bool isWaitedFor) {
    // No light stays red for so long. A car that stopped for this one goes once it is given room.
    const float patience = wantedSpeed > 0 || isWaitedFor ? 2 : 30;
    stuckFor = std::abs(Speed()) < 0.3f ? stuckFor + static_cast<float>(Loop::kFrame) : 0;
    if ((wantedSpeed > 0) != std::exchange(wantedToGo, wantedSpeed > 0)) stuckFor = 0;
    if (stuckFor > patience) backingFor = 1.5f;
    backingFor -= static_cast<float>(Loop::kFrame);
    return backingFor > 0;
}

void TestCruise::FollowMarkers(Ref<Object> vehicle) {
    const std::optional<Vec3> next = ReadState().target;
    if (!next || !PlayerHasControl()) return driver.reset();
    if (!driver || *next != marker) driver.emplace(vehicle, marker = *next, std::nullopt);
    driver->Steer();
}

void TestCruise::Steer() {
    const Ref<Object> vehicle = PlayerVehicle();
    if (!vehicle) return;
    if (IsInALevel()) return FollowMarkers(vehicle);
    if (!driver || driver->Remaining() < kSight / 2)
        driver.emplace(vehicle, kTour[leg++ % std::size(kTour)], std::nullopt);
    driver->Steer();
}

}  // namespace kerb
