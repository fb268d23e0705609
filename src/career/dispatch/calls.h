// The dispatcher's phone: when it may ring, and when it does.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace kerb {

class Ridu2017GUICallCenter;
class Ridu2017Taxi1TrafficClientManager;
class Ridu2017TaxiV1Gameplay;

/// In seconds.
class Ridu2017Taxi1ClientGeneratorSettings : public Component {
public:
    float startTime = 0;
    float breakeTime = 10;  ///< of quiet between calls
    float callTime = 15;    ///< of ringing before a call is lost
};

/// Lets a call through only while there is no client and the dispatcher is not talking.
class Ridu2017Taxi1ClientGenerator : public Component {
public:
    Ref<Ridu2017TaxiV1Gameplay> gameplay;
    Ref<Ridu2017Taxi1TrafficClientManager> clientManager;
    Ref<Ridu2017GUICallCenter> callCenter;

    bool CheckCallAvailable() const;
    /// Rings if it may, and says whether it did.
    bool ShowCall();

private:
    void OnStart() override;
};

/// Waits, rings, and gives up.
class Ridu2017Taxi1ClientGeneratorTimer : public Component {
public:
    enum Status { kOff, kWaiting, kRinging };

    Ref<Ridu2017Taxi1ClientGenerator> generator;
    Ref<Ridu2017TaxiV1Gameplay> gameplay;
    Ref<Ridu2017Taxi1ClientGeneratorSettings> settings;
    Status status = kOff;
    float time = 0;                            ///< seconds in this status
    std::string AdType = "Call - Time - Out";  ///< the placement asked for after a lost call

    void Reset() { time = 0; }
    void TurnOn() { status = kWaiting; }
    void TurnOff() { status = kOff; }
    /// Begins the wait for the next call.
    void Restart();
    void Call();
    void TurnOffCall();

    void ShowAds();
    void ShowAdsCallTimeOut() { AdType = "Call - Time - Out"; }
    void ShowAdsCallOff() { AdType = "Call - Off"; }

private:
    static constexpr float kSecondsToFirstCall = 8;

    void OnStart() override;
    void OnStep() override;
};

}  // namespace kerb
