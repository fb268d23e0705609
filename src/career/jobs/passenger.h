#pragma once

#include <vector>

#include "platform/scene/object.h"
#include "platform/time/sequence.h"

namespace kerb {

class AudioSource;
class Ridu2017BusV1Gameplay;
class Ridu2017CarBusAnimator;
class Ridu2017ClientMenager;
class Ridu2017TaxiV1Gameplay;
class StartAnimation;
struct PassengerType;

enum class Ridu2017PassengerType {
    Idle,    ///< waiting
    Active,  ///< walking to the car, riding or leaving
    Off      ///< being removed
};

/// A client: the body, and the park-here spot that first starts the ride and then, moved to the destination,
/// ends it. In the bus edition it is a stop's passengers.
///
/// passenger.cpp makes and removes it, passenger_ride.cpp walks it into and out of a taxi, and
/// passenger_bus.cpp hands it to a bus.
class Ridu2017Passenger : public Component {
public:
    Ridu2017PassengerType type = Ridu2017PassengerType::Idle;
    bool vip = false;
    int bodyId = 0;
    bool isFamale = false;  ///< which voice calls
    bool isWave = false;
    bool isIdle = true;
    bool isCountedOut = false;  ///< the client manager no longer counts it
    Ref<Object> passenger;      ///< the body

    /// Two women, two men, and six VIPs.
    std::vector<Ref<Object>> passengerPrefab;
    std::vector<bool> passengerPrefabIsVip;
    Ref<Object> clientPositionSpot;  ///< where the body waits
    Ref<Object> spot;                ///< marks the point to drive to
    Ref<StartAnimation> startAnimation;
    Ref<AudioSource> attentionMaleSound;
    Ref<AudioSource> attentionFamaleSound;

    Ref<Object> car;
    Ref<Object> target;     ///< on the car: where the client stands to get in
    Ref<Object> targetOUT;  ///< and where it reappears to get out
    Ref<Ridu2017ClientMenager> clientMenager;
    Ref<Ridu2017TaxiV1Gameplay> taxiV1Gameplay;

    Ref<Ridu2017BusV1Gameplay> busV1Gameplay;
    Ref<Ridu2017CarBusAnimator> busAnimator;
    // Which doors have a passenger at a stop along the way: one pair of entries is drawn.
    std::vector<bool> frontConfiguration{true, true, true,  true,  true,  true,  true,  true, true,
                                         true, true, false, false, false, false, false, false};
    std::vector<bool> backConfiguration{true,  true,  true, true, true, true, true,  false, false,
                                        false, false, true, true, true, true, false, false};
    bool frontAvailable = false;
    bool backAvailable = false;

    void Destroy();
    Sequence DelayDestroy(float seconds);

    void StartWave();
    void StopWave();

    // Getting in, each step started by the one before or by an event of the body's clip

    void GoToCar();
    void MoveToCar();
    void FindPathToDoor();
    void GoPath();
    void LookAtDoor();
    void SitInCar();
    void OpenDoor();
    void DoorClose();
    void DoorClosed();
    void SetOnMeta();

    // Getting out

    void GetOutOfTheCar();
    void GetOffFromCarEnd();
    void Turn90LeftComplete();
    void GetOffComplete();
    void Turn90RightComplete() { Destroy(); }
    void Turn45RightComplete() {}

    // At a bus stop

    void BusPassangerConfiguration();
    void SetFrontBusPassanger();
    void TurnOnBusTracking();
    void TurnOffBusTracking();
    void GoToBus();
    /// The hidden body of the passenger who leaves by the back door.
    Ref<Object> CreateBusPassanger();

private:
    void OnStart() override;
    void OnStep() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void CreateBody();
    Ref<Object> CopyModel(int model, const Object& place);
    static int OrdinaryModel(const PassengerType& look);
    static void Dress(const Object& body, const PassengerType& look);
    void WatchWhileWaiting();
    void SinkWithTheCar();
    float SecondsToWalk(Vec3 localPoint) const;
    void TurnToward(Vec3 point) const;

    Vec3 targetPosition;                  ///< where the body is walking to
    std::vector<Ref<Object>> pathPoints;  ///< the last is the door
    size_t pathCount = 0;                 ///< the next of them
    float clientYPosFix = 0;              ///< added to the height of the seated body
};

}  // namespace kerb
