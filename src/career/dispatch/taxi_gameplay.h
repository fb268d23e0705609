#pragma once

#include "platform/scene/object.h"

namespace kerb {

class Ridu2017GUICallCenter;
class Ridu2017GUIFailTicket;
class Ridu2017GUIGo;
class Ridu2017GUIHUD;
class Ridu2017GUIKey;
class Ridu2017Taxi1ClientGenerator;
class Ridu2017Taxi1ClientGeneratorTimer;
class Ridu2017Taxi1Clock;
class Ridu2017Taxi1TrafficClientManager;
class Ridu2017TaxiV1RoadLine;

/// Seconds of countdown for each unit of route.
class Ridu2017TaxiV1GameplaySettings : public Component {
public:
    static inline float TAXI_TIME_DISTANCE = 0.1f;
    static inline float BUS_TIME_DISTANCE = 0.15f;
    static inline float TIME_DISTANCE = 0.15f;  ///< the one that both editions use
};

/// One job from the dispatcher: reach the client in time, then the destination, and earn a part of a key.
/// A bus route runs its first half once for each stop.
class Ridu2017TaxiV1Gameplay : public Component {
public:
    Ref<Ridu2017GUIHUD> guiHUD;
    Ref<Ridu2017Taxi1TrafficClientManager> clientManager;
    Ref<Ridu2017GUICallCenter> callCenter;
    Ref<Ridu2017TaxiV1RoadLine> roadLine;
    Ref<Ridu2017Taxi1ClientGenerator> clientGenerator;
    Ref<Ridu2017Taxi1ClientGeneratorTimer> clientGeneratorTimer;
    Ref<Ridu2017GUIKey> keyGui;
    Ref<Object> clientSpot;  ///< of the current job
    Ref<Ridu2017Taxi1Clock> clock;
    Ref<Ridu2017GUIGo> goImage;
    Ref<Ridu2017GUIFailTicket> failTicket;

    // The phone

    void StartGame();
    void CallToPlayer();
    void PlayerPickUpThePhone();
    void PlayerDontPickUpThePhone();

    // The job, in the order of its steps

    /// Without `fast`, the race begins only when the dispatcher has finished talking.
    void CreateWaitingClient(bool fast);
    void ClientGoToCar();
    void MoveClientToMeta();
    void ClientOnMeta() { StopRace(); }
    void GiveKey();
    void ClientComplete();

    // Its failures

    void TimeOut();
    void TimeOutStep2();
    void ClientFail();
    void ClientIsDead();
    void ShowFailAd();
    void DestroyClient();

    void ShowRoadLine();
    void HideRoadLine();
    void ShowClock();
    void ShowGO();

private:
    static constexpr float kLeastCountdown = 30;

    void OnStart() override;
    void SetRoadLineSettings();
    void SetClockTime();
    void StartRace();
    void StopRace();
    void ShowFailure();
    void WaitForNextCall();
};

}  // namespace kerb
