#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace kerb {

class Ridu2017TrafficDetector;

/// Makes the street traffic around the player and chooses where rides go. The roads, their detectors and the
/// cars all lie below it.
class Ridu2017TrafficManager : public Component {
public:
    /// Cars, walkers and trash that are further than this from the player remove themselves.
    static constexpr float kLifeRange = 160;

    static inline Ref<Ridu2017TrafficManager> INSTANCE;
    static inline Ref<Object> player;
    static inline float lastTime = 0;  ///< game time of the last request that was not too soon
    static inline int carCount = 0;
    static inline int maxCars = 15;  ///< the count stays one short of it
    static inline int count2 = 0;    ///< whose turn it is among the lanes of two-lane roads
    static inline int count4 = 0;    ///< and of four-lane roads

    Ref<Object> testCarPrefab;  ///< for a car type that has no template
    Ref<Object> npcCar1Prefab, npcCar2Prefab, npcCar3Prefab, npcCar4Prefab;
    Ref<Object> npcCar5Prefab, npcCar6Prefab, npcCar7Prefab, npcCar8Prefab;
    Ref<Object> playerCar;
    Ref<Object> clientPrefab;
    std::vector<Ref<Ridu2017TrafficDetector>> detectors;  ///< those where a ride may end

    /// Puts a car on the lane whose turn it is, level with a detector's `distance`. False when it is too soon
    /// or the streets are full; a `test` request is never too soon.
    static bool CreateCar(Ref<Object> road, float distance, bool test);
    /// With `isLeft`, `distance` counts from the lane's end.
    static void NewCar(std::string_view line, Ref<Object> road, float distance, bool isLeft);
    /// Whether a car could appear there without touching another, or the player's.
    static bool IsSafeDistance(Vec3 position);
    /// Counts out a car that removes itself.
    static void DestroyCar();
    static void DestroyAllCars();
    static int GetCarCount() { return carCount; }
    static bool IsOutOfRange(Vec3 position);

    static Ref<Object> GetClientPrefab() { return INSTANCE->clientPrefab; }
    /// A destination far enough for a ride or, failing that, the farthest there is.
    static Ref<Ridu2017TrafficDetector> GetClientMeta();

    // For whoever lays the city out

    /// Collects the client detectors, and gives every detector its proper size.
    void GetDetectors();
    void TestAllSpot() const;

private:
    void OnStart() override;

    Ref<Object> CarPrefab(int type) const;
};

/// Hands out car types and van liveries in rotation, from a random start.
class Ridu2017TrafficCounter : public Component {
public:
    static constexpr int CAR_COUNT = 24;
    static constexpr std::array<int, CAR_COUNT> CAR_TYPE{0, 5, 1, 4, 6, 2, 7, 6, 0, 4, 7, 6,
                                                         0, 5, 1, 3, 0, 7, 4, 6, 2, 1, 4, 6};
    static constexpr int VAN_COUNT = 3;

    static inline Ref<Ridu2017TrafficCounter> INSTANCE;
    static inline int CAR_ID = 0;
    static inline int VAN_ID = 0;

    static int GetCarType();
    static int GetVanType();

private:
    void OnStart() override;
};

}  // namespace kerb
