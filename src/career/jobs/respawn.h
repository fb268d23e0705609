#pragma once

#include <vector>

#include "platform/scene/object.h"
#include "platform/time/sequence.h"

namespace kerb {

class CarsCreator;
class hands;
class Ridu2017Taxi1TrafficDetector;
class Ridu2017TrafficDetector;

/// Puts a car that is stuck, turned over or lost back on the road.
class Ridu2017CarRespawn : public Component {
public:
    static inline Ref<Ridu2017CarRespawn> INSTANCE;
    /// The open city's respawn point: the last street detector passed that had no client.
    static inline Ref<Ridu2017TrafficDetector> detector;
    /// For a second after a respawn nothing is spawned, lest it appear inside the car.
    static inline bool respawnLock = false;

    // The first entry of each is the start.
    std::vector<Vec3> positions{kZero};
    std::vector<Vec3> rotations{kZero};
    Ref<Object> car;
    Ref<hands> hand;
    Ref<CarsCreator> carsCreator;
    Ref<Object> startPosition;
    Ref<Object> taxi1StartPosition;
    Ref<Object> bus1StartPosition;
    Ref<Object> detectorsV1;  ///< holds the town's street nodes
    std::vector<Ref<Ridu2017Taxi1TrafficDetector>> respawnPointsV1;

    /// The respawn button.
    void Respawn();
    static void RespawnOnStartPosition();
    void RespawnOnStart();
    void RespawnV1();

    static void SetLastStreetDetector(Ref<Ridu2017TrafficDetector> passed);
    static bool IsLocked() { return respawnLock; }
    void TestNewPoint() { Respawn(); }
    void AddNewPoint() {}

private:
    void OnStart() override;
    void RespawnInOpenCity();
    void PutCar(Vec3 position, Quat rotation);
    Sequence Unlock();
};

}  // namespace kerb
