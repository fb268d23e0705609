/*
 * Counts the quiet between calls and the ringing of a call, and passes from one to the other in
 * OnStep. The timer keeps the phase and its seconds, while the generator decides from the client's
 * status and the call center's action whether a call may come.
 */
#include "career/dispatch/calls.h"

#include "career/dispatch/client_grid.h"
#include "career/dispatch/taxi_gameplay.h"
#include "platform/core.h"
#include "screens/dispatch/call_center.h"
#include "services/ads.h"

namespace kerb {

void Ridu2017Taxi1ClientGenerator::OnStart() {
    if (!callCenter) LogError("CallCenter object missing{}", object->name);
}

bool Ridu2017Taxi1ClientGenerator::CheckCallAvailable() const {
    return clientManager->status == Ridu2017Taxi1TrafficClientManager::kIdle &&
           callCenter->action == CallCenterAction::Idle;
}

bool Ridu2017Taxi1ClientGenerator::ShowCall() {
    if (!CheckCallAvailable()) return false;
    callCenter->SetAction(CallCenterAction::Call, 0, 0);
    return true;
}

// With a break of 10 seconds the count begins at 2, which leaves 8 to the first call. TurnOn keeps
// this head start; Restart sets the count back to 0.
void Ridu2017Taxi1ClientGeneratorTimer::OnStart() { time = settings->breakeTime - kSecondsToFirstCall; }

void Ridu2017Taxi1ClientGeneratorTimer::OnStep() {
    // A client or a busy call center pauses the wait without resetting it; ringing is not paused.
    if (status == kOff || (status == kWaiting && !generator->CheckCallAvailable())) return;
    time += Time::Delta();
    if (status == kWaiting && time >= settings->breakeTime) {
        Call();
        Reset();
        generator->ShowCall();
    } else if (status == kRinging && time >= settings->callTime) {
        Restart();
        gameplay->PlayerDontPickUpThePhone();
        After(5, &Ridu2017Taxi1ClientGeneratorTimer::ShowAds);
    }
}

void Ridu2017Taxi1ClientGeneratorTimer::Restart() {
    TurnOn();
    Reset();
}

void Ridu2017Taxi1ClientGeneratorTimer::Call() {
    status = kRinging;
    ShowAdsCallTimeOut();
}

void Ridu2017Taxi1ClientGeneratorTimer::TurnOffCall() {
    time = settings->breakeTime;
    ShowAdsCallOff();
}

void Ridu2017Taxi1ClientGeneratorTimer::ShowAds() { Ridu2017ADS::ShowFullScreenAd(AdType, false); }

}  // namespace kerb
