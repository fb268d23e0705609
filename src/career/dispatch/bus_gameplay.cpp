/*
 * Runs one bus route as a chain of timed steps, button presses and passenger reports.
 * StartNewRoute has the route manager choose the stops, and StartRoute asks the taxi gameplay for
 * a client. From BusOnSpot the chain goes through opening, boarding and closing to
 * CreateNextRouteStop, which loops back to StartRoute or ends the route. The route manager holds
 * the place in the route and its figures, so it has to be reset between routes.
 */
#include "career/dispatch/bus_gameplay.h"

#include "career/dispatch/bus_body.h"
#include "career/dispatch/bus_routes.h"
#include "career/dispatch/calls.h"
#include "career/dispatch/countdown.h"
#include "career/dispatch/key.h"
#include "career/dispatch/taxi_gameplay.h"
#include "career/state/car_settings.h"
#include "career/state/gameplay_manager.h"
#include "career/vehicle/camera_manager.h"
#include "career/vehicle/gui_3d.h"
#include "platform/core.h"
#include "screens/car_select.h"
#include "screens/dispatch/bus_hud.h"
#include "screens/dispatch/call_center.h"
#include "screens/dispatch/route_summary.h"
#include "screens/hud.h"
#include "services/ads.h"

namespace kerb {
namespace {

using Bus = Ridu2017BusV1Gameplay;

constexpr float kButtonLingers = 1.5f;

}  // namespace

void Bus::OnCreate() {
    INSTANCE = this;
    summaryScreen->ScreenHideComplete.Add(this, &Bus::OnHideSummaryComplete);
    summaryScreen->ScreenHideCompleteAndShowNewCar.Add(this, &Bus::OnHideSummaryCompleteAndShowNewCar);
}

void Bus::StartNewRoute() {
    Log("-------------------Start New Route-------------------");
    routeManager->FindNewRoute();
    busOnRoute = true;
    busAnimator->After(5, &Ridu2017CarBusAnimator::EnabledNumberDisplay);
    After(5, &Bus::StartRoute);
}

void Bus::StartRoute() {
    // Releasing the bus also destroys the taxi gameplay's client, so it has to come before the new
    // one is created.
    ReleaseBus();
    taxiV1Gameplay->CreateWaitingClient(true);
}

void Bus::BusOnSpot() {
    Ridu2017BusRouteManager::AddRealTime(clock->GetTime());
    // The count has to be back at 0 before the passengers report, as the close button waits for an
    // exact match.
    ResetClientCountOnTarget();
    busAnimator->SetCameraStopPosition();
    gui3d->HideClocks(0);
    routeManager->AddStopStat();
    After(1, &Bus::ShowOpenDoorButton);
}

void Bus::ShowOpenDoorButton() { busHud->ShowOpenButton(); }

void Bus::OpenDoorPress() {
    busHud->DeactiveOpenButton();
    busHud->After(kButtonLingers, &Ridu2017GUIHUDBus::HideOpenButton);
    busAnimator->StartOpenDoorAnimation();
}

void Bus::PassangerAnimationComplete() {
    // With two reports expected, the first brings the count to 1 and does nothing more, and the
    // second brings it to 2 and shows the button.
    if (++passangerOnTarget == passangerOnTargetCount) busHud->ShowCloseButton();
}

void Bus::CloseDoorPress() {
    busHud->DeactiveCloseButton();
    busHud->After(kButtonLingers, &Ridu2017GUIHUDBus::HideCloseButton);
    busAnimator->CloseDoor();
    After(3, &Bus::CreateNextRouteStop);
}

void Bus::CreateNextRouteStop() {
    Log("Ridu2017BusV1Gameplay CreateNextRouteStop");
    // Tested before the index moves on: with 5 stops the last one has index 4, and advancing first
    // would end the route without serving it.
    if (IsLastStop()) return EndOfTheRoute();
    Ridu2017CameraMenager::EndClientAnimation();
    routeManager->SetNextActiveStopPoint();
    guiHUD->ShowButtons();
    StartRoute();
}

void Bus::EndOfTheRoute() {
    busOnRoute = false;
    const bool hasAllBuses = key->IsAllCarUnlocked();
    Log("EndOfTheRoute IsAllCarUnlocked: {}", hasAllBuses);
    // When all cars are unlocked the summary is skipped; otherwise Congratulate waits for the
    // screen's ScreenHideComplete.
    hasAllBuses ? Congratulate() : summaryScreen->Show();
}

void Bus::OnHideSummaryComplete() {
    Ridu2017ADS::ShowFullScreenAd("Summary Screen - Complete", false);
    Congratulate();
}

void Bus::OnHideSummaryCompleteAndShowNewCar() {
    carSelect->object->SetActive(true);
    carSelect->ShowNewCar();
}

void Bus::Congratulate() {
    callCenter->ShowGreatJob();
    EndOfTheRouteReset();
    Ridu2017CameraMenager::EndClientAnimation();
}

void Bus::EndOfTheRouteReset() {
    Log("EndOfTheRouteReset");
    ReleaseBus();
    guiHUD->ShowButtons();
    busAnimator->DisableNumberDisplay();
    // The waiting call timer stands still until the call center is Idle, so restarting it alone
    // would not bring another call.
    callCenter->SetAction(CallCenterAction::Idle, 0, 0);
    clientGeneratorTimer->Restart();
    ResetRoute();
}

void Bus::RouteFail() {
    busOnRoute = false;
    busAnimator->DisableNumberDisplay();
    ResetRoute();
}

void Bus::ReleaseBus() {
    Ridu2017GameplayMenager::UnblockCar();
    Ridu2017CarSettings::carStatus = Ridu2017CarSettings::carSpotStatus = CarStatus::Run;
    gui3d->ShowClocks(0);
    taxiV1Gameplay->DestroyClient();
}

bool Bus::IsFirstStop() const { return routeManager->IsFirstStop(); }

bool Bus::IsLastStop() const { return routeManager->IsLastStop(); }

void Bus::ResetRoute() { routeManager->ResetRoute(); }

}  // namespace kerb
