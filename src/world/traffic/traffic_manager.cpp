/*
 * Answers requests for traffic and picks the ends of rides. CreateCar() rations requests by time
 * and number and takes the next lane in turn; NewCar() works out the place, checks the room there
 * and sets up a copy of a template. The count, the turns and the player are static, and OnStart()
 * must have set INSTANCE and the player before cars are made. GetClientMeta() draws from the list
 * that GetDetectors() collects. The counter at the end rotates the car types that NewCar() asks
 * for.
 */
#include "world/traffic/traffic_manager.h"

#include <numeric>

#include "career/jobs/gps.h"
#include "career/jobs/respawn.h"
#include "platform/core.h"
#include "world/dismiss.h"
#include "world/traffic/lane.h"
#include "world/traffic/line_generator.h"
#include "world/traffic/traffic_car.h"
#include "world/traffic/traffic_detector.h"

namespace kerb {
namespace {

using Manager = Ridu2017TrafficManager;

constexpr float kCarInterval = 2;  // seconds
constexpr float kSafeDistance = 10;
constexpr float kShortestRideByRoute = 400;
constexpr float kShortestRideInLine = 300;

struct LaneTurn {
    int lane;
    bool countsFromEnd;
};

// The two directions are served alternately.
constexpr LaneTurn kTwoLaneTurns[]{{1, false}, {2, true}};
constexpr LaneTurn kFourLaneTurns[]{{1, true}, {3, false}, {2, true}, {4, false}};

LaneTurn TakeTurn(std::span<const LaneTurn> turns, int& next) {
    const LaneTurn turn = turns[next];
    next = (next + 1) % static_cast<int>(turns.size());
    return turn;
}

/// The cars on the streets. NewCar() puts each one straight below the manager, so the roads need no search.
std::vector<Ref<Ridu2017TrafficCarL>> Cars() {
    std::vector<Ref<Ridu2017TrafficCarL>> cars;
    for (const Ref<Object>& child : Manager::INSTANCE->object->Children()) {
        if (!child->IsActiveSelf()) continue;
        if (const auto car = child->Get<Ridu2017TrafficCarL>()) cars.push_back(car);
    }
    return cars;
}

}  // namespace

void Manager::OnStart() {
    INSTANCE = this;
    player = playerCar;
}

bool Manager::CreateCar(Ref<Object> road, float distance, bool test) {
    if (!test) {
        if (Ridu2017CarRespawn::respawnLock || Time::Now() - lastTime < kCarInterval) return false;
        // Stamped before the limit is tested, so a request refused for full streets also starts
        // the two-second wait.
        lastTime = Time::Now();
    }
    // With maxCars at 15, a request is refused while 14 cars are counted. The test comes before
    // TakeTurn(), so a refusal costs no lane its turn.
    if (carCount + 1 == maxCars) return false;
    const LaneTurn turn =
        LaneOf(*road, 3) ? TakeTurn(kFourLaneTurns, count4) : TakeTurn(kTwoLaneTurns, count2);
    NewCar(LaneName(turn.lane), road, distance, turn.countsFromEnd);
    return true;
}

void Manager::NewCar(std::string_view line, Ref<Object> road, float distance, bool isLeft) {
    const Ref<Object> first = road->Find(line)->Find(PointName(1));
    const Ref<Object> second = road->Find(line)->Find(PointName(2));
    const int type = Ridu2017TrafficCounter::GetCarType();
    const Ref<Object> prefab = INSTANCE->CarPrefab(type);
    if (!prefab) return LogError("No traffic car of type {}", type);

    // Both cases give the back axle's way from point 1. On a lane 100 long, a distance of 30 from
    // the end gives 70, and the front axle's place is tested at 74.
    const float along =
        isLeft ? Distance(first->LocalPosition(), second->LocalPosition()) - distance : distance;
    const float frontAlong = along + Ridu2017TrafficCarL::kWheelbase;
    if (!IsSafeDistance(MoveToward(first->Position(), second->Position(), frontAlong))) return;

    const Ref<Object> copy = Copy(prefab, INSTANCE->object);
    const auto car = copy->Get<Ridu2017TrafficCarL>();
    car->startPoint = first;
    car->startDistance = along;
    car->player = INSTANCE->playerCar;
    copy->SetActive(true);
    // Counted only here, so the early returns above leave the count alone.
    ++carCount;
}

Ref<Object> Manager::CarPrefab(int type) const {
    const Ref<Object> prefabs[]{npcCar1Prefab, npcCar2Prefab, npcCar3Prefab, npcCar4Prefab,
                                npcCar5Prefab, npcCar6Prefab, npcCar7Prefab, npcCar8Prefab};
    // Types 0 to 7 pick the templates in order, and any other type falls back on the test car. An
    // unset slot gives null, which NewCar() reports.
    return type >= 0 && type < std::ssize(prefabs) ? prefabs[type] : testCarPrefab;
}

bool Manager::IsSafeDistance(Vec3 position) {
    const auto isNear = [position](const Ref<Object>& body) {
        return body && Distance(body->Position(), position) < kSafeDistance;
    };
    // Measured to the bodies, because a car's root stays put while it drives.
    return !isNear(player) &&
           std::ranges::none_of(Cars(), [&](const auto& car) { return isNear(car->carBody); });
}

void Manager::DestroyCar() {
    Log("DestroyCar");
    --carCount;
}

void Manager::DestroyAllCars() {
    if (carCount == 0) return;
    carCount = 0;
    for (const auto& car : Cars()) Dismiss(car->object);
}

bool Manager::IsOutOfRange(Vec3 position) {
    // Without a player nothing is out of range.
    return player && Distance(position, player->Position()) > kLifeRange;
}

Ref<Ridu2017TrafficDetector> Manager::GetClientMeta() {
    std::vector<size_t> untried(INSTANCE->detectors.size());
    std::iota(untried.begin(), untried.end(), 0);
    Ref<Ridu2017TrafficDetector> farthest;
    std::pair<float, float> farthestWay{-1, -1};
    while (!untried.empty()) {
        // Swapping the drawn index to the back makes its removal cheap. Each detector is tried at
        // most once, so the loop ends.
        std::swap(untried[Random().Index(untried.size())], untried.back());
        const size_t index = untried.back();
        untried.pop_back();
        const Ref<Ridu2017TrafficDetector> detector = INSTANCE->detectors[index];
        const float byRoute = Ridu2017GPSRoute::CheckDistance(detector->object->Position());
        const float inLine = Distance(player->Position(), detector->object->Position());
        if (byRoute > kShortestRideByRoute && inLine > kShortestRideInLine) {
            Log("Client Distance : {} distanceGPS: {} randomId: {}", inLine, byRoute, index);
            return detector;
        }
        // Pairs compare the route first and the straight line only on a tie: 380 by route and 200
        // in line beats 350 and 320.
        if (std::pair{byRoute, inLine} > farthestWay) {
            farthestWay = {byRoute, inLine};
            farthest = detector;
        }
    }
    if (!farthest) LogError("GetClientMeta: the city has no client detectors");
    return farthest;
}

void Manager::GetDetectors() {
    // Emptied first, so that collecting again leaves no duplicates.
    detectors.clear();
    for (const auto& detector : object->GetAllInChildren<Ridu2017TrafficDetector>()) {
        detector->object->SetLocalScale(Vec3{Ridu2017TrafficLineGenerator::kDetectorScale});
        if (detector->client) detectors.push_back(detector);
    }
}

void Manager::TestAllSpot() const {
    Log("TestAllSpot - detectors length: {}", detectors.size());
    for (size_t i = 0; i < detectors.size(); ++i) {
        if (!detectors[i]->object->IsActiveSelf()) Log("TestAllSpot - disible detector idp : {}", i);
    }
}

void Ridu2017TrafficCounter::OnStart() {
    // A second counter removes itself, and the rotation keeps its place.
    if (INSTANCE) return Destroy(Ref<Component>(this));
    INSTANCE = this;
    CAR_ID = Random().Index(CAR_COUNT);
    VAN_ID = Random().Index(VAN_COUNT);
}

int Ridu2017TrafficCounter::GetCarType() {
    // Advances before it reads: from 23 it wraps to 0 and gives type 0, from 0 it gives type 5.
    // Repeated entries set the mix, so type 6 comes five times in 24 and type 3 once.
    CAR_ID = (CAR_ID + 1) % CAR_COUNT;
    return CAR_TYPE[CAR_ID];
}

int Ridu2017TrafficCounter::GetVanType() {
    VAN_ID = (VAN_ID + 1) % VAN_COUNT;
    return VAN_ID;
}

}  // namespace kerb
