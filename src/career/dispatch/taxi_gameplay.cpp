/*
 * Leads a job from the phone call to its reward or failure, and directs the client manager, the
 * road line, the clock and the screens on the way. Both halves of a job prepare alike: the route
 * is set, the countdown is worked out from its length, and the race starts. The timer that brings
 * calls is turned off for a job, and success and failure both restart it through WaitForNextCall.
 */
#include "career/dispatch/taxi_gameplay.h"

#include "career/dispatch/bus_routes.h"
#include "career/dispatch/calls.h"
#include "career/dispatch/client_grid.h"
#include "career/dispatch/countdown.h"
#include "career/dispatch/route_line.h"
#include "career/state/edition.h"
#include "platform/core.h"
#include "screens/dispatch/call_center.h"
#include "screens/dispatch/go_sign.h"
#include "screens/dispatch/key_overlay.h"
#include "screens/hud.h"
#include "screens/tickets.h"
#include "services/ads.h"

namespace kerb {

void Ridu2017TaxiV1Gameplay::OnStart() {
    if (!callCenter) LogError("CallCenter object missing{}", object->name);
}

void Ridu2017TaxiV1Gameplay::StartGame() { clientGeneratorTimer->TurnOn(); }

void Ridu2017TaxiV1Gameplay::CallToPlayer() { clientGenerator->ShowCall(); }

void Ridu2017TaxiV1Gameplay::PlayerPickUpThePhone() { clientGeneratorTimer->TurnOff(); }

void Ridu2017TaxiV1Gameplay::PlayerDontPickUpThePhone() {
    // The call timer is left as it is, unlike when the phone is answered.
    callCenter->SetAction(CallCenterAction::Idle, 0, 0);
}

void Ridu2017TaxiV1Gameplay::CreateWaitingClient(bool fast) {
    Log("CreateWaitingClient");
    clientSpot = clientManager->CreateClient();
    // Without a spot there is no route to set, so the dispatcher goes idle and the timer starts
    // over.
    if (!clientSpot) return WaitForNextCall();
    clientGeneratorTimer->TurnOff();
    // The target has to be in place first, because SetClockTime measures the route to it.
    SetRoadLineSettings();
    SetClockTime();
    if (fast) {
        StartRace();
    } else {
        // The delay costs the player no time: the countdown is already set, but StartRace is what
        // makes the clock run.
        After(5, &Ridu2017TaxiV1Gameplay::StartRace);
    }
}

void Ridu2017TaxiV1Gameplay::ClientGoToCar() {
    guiHUD->HideButtons();
    StopRace();
}

void Ridu2017TaxiV1Gameplay::MoveClientToMeta() {
    // clientSpot is not assigned again, so the new route depends on the parent that the spot has
    // after this call.
    clientManager->SetSpotOnMeta();
    SetRoadLineSettings();
    SetClockTime();
    guiHUD->ShowButtons();
    StartRace();
}

void Ridu2017TaxiV1Gameplay::GiveKey() {
    StopRace();
    keyGui->Show();
}

void Ridu2017TaxiV1Gameplay::ClientComplete() {
    clientManager->KillEmptySpot();
    guiHUD->ShowButtons();
    callCenter->ShowGreatJob();
    WaitForNextCall();
}

void Ridu2017TaxiV1Gameplay::TimeOut() {
    clock->Deactive();
    // The clock itself stays in view at 00:00 until ShowFailure hides it in the delayed second
    // step.
    HideRoadLine();
    clientManager->KillClientSpot();
    After(1, &Ridu2017TaxiV1Gameplay::TimeOutStep2);
}

void Ridu2017TaxiV1Gameplay::TimeOutStep2() {
    ShowFailure();
    Ridu2017ADS::ShowFullScreenAd("Client - Time out", false);
}

void Ridu2017TaxiV1Gameplay::ClientFail() {
    ShowFailure();
    After(1, &Ridu2017TaxiV1Gameplay::ShowFailAd);
}

void Ridu2017TaxiV1Gameplay::ShowFailAd() { Ridu2017ADS::ShowFullScreenAd("Client - Fail", false); }

void Ridu2017TaxiV1Gameplay::ClientIsDead() {
    // A client with the status kLeftStanding dies without a fail ticket or a new wait for a call.
    // Otherwise the call timer has already restarted when StopRace runs, which touches only the
    // clock and the road line.
    if (clientManager->status != Ridu2017Taxi1TrafficClientManager::kLeftStanding) ClientFail();
    clientManager->KillClientSpot();
    StopRace();
}

void Ridu2017TaxiV1Gameplay::DestroyClient() { clientManager->DestroyClient(); }

void Ridu2017TaxiV1Gameplay::ShowRoadLine() { roadLine->Active(); }

void Ridu2017TaxiV1Gameplay::HideRoadLine() { roadLine->Deactive(); }

void Ridu2017TaxiV1Gameplay::ShowClock() {
    clock->Show();
    clock->Active();
}

void Ridu2017TaxiV1Gameplay::ShowGO() { goImage->Show(); }

void Ridu2017TaxiV1Gameplay::SetRoadLineSettings() {
    // The marks are looked for below the spot's parent, on hidden objects too. The spot must exist
    // and have such marks, as neither is checked.
    const auto marks = clientSpot->Parent()->GetInChildren<Ridu2017Taxi1TrafficClient>(Inactive::Include);
    const Vec3 target = marks->GetGPSTargetPosition();
    roadLine->SetTargetPosition(target.x, target.y, target.z);
    roadLine->lastPoint = marks->GetLineTargetPosition();
    Log("SetRoadLineSettings {}", ToText(target));
}

void Ridu2017TaxiV1Gameplay::SetClockTime() {
    const float route = roadLine->GetDistance();
    // At 0.15 a route of 400 gives 60 seconds; one of 100 would give 15 and is raised to 30, as is
    // a length of 0 when no route was found.
    const float seconds = std::max(route * Ridu2017TaxiV1GameplaySettings::TIME_DISTANCE, kLeastCountdown);
    clock->SetTime(seconds);
    if (IsBusEdition()) Ridu2017BusRouteManager::AddTotalTime(seconds);
    Log("GetDistance() {}  time: {}", route, seconds);
}

void Ridu2017TaxiV1Gameplay::StartRace() {
    ShowRoadLine();
    ShowClock();
    ShowGO();
}

void Ridu2017TaxiV1Gameplay::StopRace() {
    clock->Hide();
    clock->Deactive();
    HideRoadLine();
}

void Ridu2017TaxiV1Gameplay::ShowFailure() {
    callCenter->ShowFail();
    failTicket->ShowTicket(Ridu2017FailType::Time);
    clock->Hide();
    WaitForNextCall();
}

void Ridu2017TaxiV1Gameplay::WaitForNextCall() {
    callCenter->SetAction(CallCenterAction::Idle, 0, 0);
    clientGeneratorTimer->Restart();
}

}  // namespace kerb
