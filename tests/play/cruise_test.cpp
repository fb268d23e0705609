/*
 * Plays minutes of city driving at a fixed seed and judges the streets by what can be sampled
 * along the way: new cars and walkers, wrecks, waits at red lights and crossings run on red. A
 * watch object gathers distinct entities while the player cruises or stands still, and the tests
 * compare the sizes of its sets. Two further tests let the test driver steer to goals, with checks
 * run inside the condition that is polled until the ride ends.
 */
#include <set>

#include "career/jobs/client_manager.h"
#include "career/state/car_settings.h"
#include "platform/time/loop.h"
#include "playtest/player.h"
#include "playtest/test_driver.h"
#include "support/shift.h"
#include "world/people/walker.h"
#include "world/traffic/traffic_car.h"
#include "world/traffic/traffic_detector.h"
#include "world/traffic/traffic_light.h"
#include "world/traffic/traffic_manager.h"

namespace kerb {
namespace {

using Manager = Ridu2017TrafficManager;

/// Looks at the streets a few times a second, and remembers what it saw.
struct StreetWatch {
    // Fills the tank on each look, so that a long watch does not end with an empty one.
    void Look() {
        Ridu2017CarSettings::SetFuelPercent(1);
        for (const auto& walker : Manager::INSTANCE->object->GetAllInChildren<Ridu2017NPC>())
            Note(walkers, *walker);
        // The timer holds the moment of the light's last change, so the difference is the age of
        // its present phase.
        for (const auto& light : lights) longestPhase = std::max(longestPhase, Time::Now() - light->timer);
        const auto onTheRoad = Manager::INSTANCE->object->GetAllInChildren<Ridu2017TrafficCarL>();
        // Worked out before the loop, so that two cars wrecked since the last look are both
        // checked. Once a known wreck stands on the road, a further one may have another cause
        // than the player and is noted without a check.
        const bool hadWreck =
            std::ranges::any_of(onTheRoad, [this](const auto& car) { return wrecks.contains(Key(*car)); });
        for (const auto& car : onTheRoad) {
            Note(cars, *car);
            const Object& body = *car->carBody;
            if (!car->isDamaged) {
                LookAtLights(*car, body);
            } else if (Note(wrecks, *car) && !hadWreck) {
                EXPECT_LT(Distance(body.Position(), Manager::player->Position()), 15) << "wrecked untouched";
            }
        }
    }

    void LookAtLights(const Ridu2017TrafficCarL& car, const Object& body) {
        for (const auto& light : lights) {
            // The state tells which axis has red: true for traffic along z, false for traffic
            // along x. A forward z beyond 0.7 means a heading within about 45 degrees of the z
            // axis. A car heading along x has false on the right, so it has red while the state is
            // false.
            const bool hasRed = light->state == (std::abs(body.Forward().z) > 0.7f);
            const float away = GroundDistance(body.Position(), light->object->Position());
            if (hasRed && away < 40 && car.speed < 0.1f) Note(waitedAtRed, car);
            // Those who were too near to stop have cleared the crossing by then.
            const bool isLongRed = hasRed && (light->yellow || Time::Now() - light->timer > 4);
            // Speed does not matter here: a car found this close after five seconds of red counts,
            // one found after three seconds does not, unless yellow shows.
            if (isLongRed && away < 7) Note(ranRed, car);
        }
    }

    using Seen = std::set<std::pair<uint32_t, uint32_t>>;
    // A slot can be used again by a later entity. The generation tells the two apart, so newcomers
    // count as new, and the key stays usable after the entity is gone.
    static Seen::value_type Key(const Entity& entity) { return {entity.Id().slot, entity.Id().generation}; }
    // True just the first time an entity enters the set, which lets callers act once for each.
    static bool Note(Seen& seen, const Entity& entity) { return seen.insert(Key(entity)).second; }

    // Collected once, when the watch is built, so build it after the shift has started and the
    // lights exist.
    std::vector<Ref<Ridu2017TrafficLight>> lights = FindAll<Ridu2017TrafficLight>();
    Seen cars, walkers, wrecks, waitedAtRed, ranRed;
    float longestPhase = 0;
};

TEST(Cruise, TheStreetsStayAliveAndOrderly) {
    constexpr int kMinutes = 20;
    Player player({.seed = 1});
    StartShift(player);
    const int objectsAtStart = LiveObjectCount();

    StreetWatch watch;
    size_t carsBefore = 0;
    size_t walkersBefore = 0;
    // The counter lives in the lambda and lasts from frame to frame. At 60 frames a second, 15
    // frames make four looks a second and 3600 make one check a minute.
    player.Cruise(kMinutes * 60, [&, frame = 0]() mutable {
        if (++frame % 15 == 0) watch.Look();
        if (frame % 3600 != 0) return;
        // The sets only grow, so this asks for at least four cars not seen before in each minute.
        // The exchange hands back the last count and stores the present one.
        EXPECT_GT(watch.cars.size(), std::exchange(carsBefore, watch.cars.size()) + 3);
        EXPECT_GT(watch.walkers.size(), std::exchange(walkersBefore, watch.walkers.size()) + 3);
        EXPECT_LT(LiveObjectCount(), objectsAtStart + 2000);
    });
    // For 20 minutes this wants more than 50 different cars seen waiting. The next line then
    // allows one offender for each 20 of them, rounded down: 2 for 51.
    EXPECT_GT(watch.waitedAtRed.size(), 5U * kMinutes / 2);
    EXPECT_LE(watch.ranRed.size(), watch.waitedAtRed.size() / 20);
    EXPECT_LT(watch.longestPhase, 60);
}

TEST(Cruise, CarsKeepComingWhileThePlayerWaitsButWalkersDoNotPileUp) {
    Player player({.seed = 1});
    StartShift(player);
    Ridu2017ClientMenager::waitingClientCount = 1;
    ASSERT_TRUE(player.Drive({-109, -300}));
    // Lets the streets settle round the parked car before the walkers are counted.
    player.Run(30);
    const size_t walkers = FindAll<Ridu2017NPC>().size();

    StreetWatch watch;
    for (int second = 0; second < 60; ++second) {
        player.Run(1);
        watch.Look();
    }
    EXPECT_GT(watch.cars.size(), 5U);
    EXPECT_TRUE(watch.wrecks.empty());
    // The watch counts different walkers over the whole minute, not those present at once, so even
    // replacements for walkers who left would push it over the limit.
    EXPECT_LE(watch.walkers.size(), walkers);
}

/// The test driver's way to a goal, with the tank kept full: a tour of the whole city would empty it.
/// `longestHalt` learns the longest time the car stood still, in seconds.
bool DriveOnAFullTank(Player& player, Vec3 goal, float& longestHalt,
                      const std::function<void()>& watch = {}) {
    TestDriver driver(PlayerVehicle(), WithY(goal, 0), std::nullopt);
    float halt = 0;
    // The condition does the driving: each poll fills the tank, measures the halt, runs the watch,
    // and steers if the ride is not over. Time running out after 300 seconds gives false.
    const bool isOver = player.RunUntil(
        [&] {
            Ridu2017CarSettings::SetFuelPercent(1);
            halt = ReadState().car->speed < 0.1f ? halt + static_cast<float>(Loop::kFrame) : 0;
            longestHalt = std::max(longestHalt, halt);
            if (watch) watch();
            // Losing control ends the wait as well, so the return value below asks for control
            // again to tell an arrival from a ride cut short.
            if (!PlayerHasControl() || driver.HasArrived()) return true;
            driver.Steer();
            return false;
        },
        300);
    return isOver && PlayerHasControl();
}

TEST(Cruise, TheTestDriverReachesEveryClientDetectorThroughTheTraffic) {
    constexpr size_t kStride = 37;  // Each goal lies in another part of the city than the last.
    Player player({.seed = 1});
    StartShift(player);
    Ridu2017ClientMenager::waitingClientCount = 1;  // Or one would get in wherever the car waits beside them.
    const auto detectors = Manager::INSTANCE->detectors;
    ASSERT_GT(detectors.size(), 100U);
    // 37 is prime, so stepping by it visits each index once unless the count is a multiple of 37.
    // With 150 detectors the order starts 0, 37, 74, 111, 148, 35.
    ASSERT_NE(detectors.size() % kStride, 0U);
    float longestHalt = 0;
    for (size_t k = 0; k < detectors.size(); ++k) {
        const Object& detector = *detectors[k * kStride % detectors.size()]->object;
        const Vec3 goal = detector.Position();
        const bool hasArrived = DriveOnAFullTank(player, goal, longestHalt);
        const Vec3 stop = Manager::player->Position();
        EXPECT_TRUE(hasArrived && GroundDistance(stop, goal) < 13)
            << "to " << ToText(goal) << ", stopped at " << ToText(stop) << " as " << *ReadState().car->status;
        if (hasArrived) continue;
        // Go on from the detector, so that one failure is not taken for many.
        Ridu2017CarSettings::SetConditionPercent(1);
        Ridu2017CarSettings::SetCarStatus(CarStatus::Run);
        player.Place(goal + kUp, detector.Euler().y);
        player.Run(1);
    }
    // Condition is restored only after a failed leg, so the damage of the whole tour adds up here.
    EXPECT_GT(Ridu2017CarSettings::ConditionPercent(), 0.8f) << "the driver keeps running into things";
    // No light is red for so long. A wait that never ends is a car that waits for this one.
    EXPECT_LT(longestHalt, 25);
}

TEST(Cruise, AClientAboardDoesNotHurryTheDriverThroughARedLight) {
    constexpr float kInside = 12;  // from the middle of a crossing; its heading is still the approach's
    Player player({.seed = 1});
    StartShift(player);
    const auto lights = FindAll<Ridu2017TrafficLight>();
    std::vector<bool> wasInside(lights.size());
    int waitedAtRed = 0;
    int ranRed = 0;
    const auto watch = [&] {
        const Object& car = *Manager::player;
        for (size_t i = 0; i < lights.size(); ++i) {
            const Ridu2017TrafficLight& light = *lights[i];
            const bool hasRed = light.state == (std::abs(car.Forward().z) > 0.7f);
            const bool isLongRed = hasRed && (light.yellow || Time::Now() - light.timer > 4);
            const float away = GroundDistance(car.Position(), light.object->Position());
            if (hasRed && away < 40 && ReadState().car->speed < 0.1f) ++waitedAtRed;
            const bool isInside = away < kInside;
            // Counts the step from outside to inside, once for each entry. A car that went in on
            // green and is still there when the light changes is not blamed.
            if (isInside && !wasInside[i] && isLongRed) ++ranRed;
            wasInside[i] = isInside;
        }
    };
    for (int ride = 0; ride < 3; ++ride) {
        PickUpClient(player);
        float longestHalt = 0;
        ASSERT_TRUE(DriveOnAFullTank(player, *ReadState().target, longestHalt, watch));
        ASSERT_TRUE(player.RunUntil([&] { return player.CanTap("Collect"); }, 20));
        player.Tap("Collect");
    }
    // This counts polls, not stops, so it proves just that a red light was met. Without one, the
    // zero below would mean nothing.
    EXPECT_GT(waitedAtRed, 0);
    EXPECT_EQ(ranRed, 0);
}

}  // namespace
}  // namespace kerb
