/*
 * Decides who boards and who leaves at a bus stop and hands both bodies to the bus's door
 * animator. BusPassangerConfiguration sets frontAvailable and backAvailable, which
 * SetFrontBusPassanger and GoToBus read, so it has to run before them. GoToBus is the bus
 * edition's branch of GoToCar and ends by telling the bus gameplay that the bus is on the spot.
 */
#include "career/dispatch/bus_body.h"
#include "career/dispatch/bus_gameplay.h"
#include "career/dispatch/bus_routes.h"
#include "career/dispatch/taxi_gameplay.h"
#include "career/jobs/client_body.h"
#include "career/jobs/client_looks.h"
#include "career/jobs/passenger.h"
#include "career/state/game_switch.h"
#include "platform/core.h"

namespace kerb {

void Ridu2017Passenger::BusPassangerConfiguration() {
    // The first stop only boards and the last only lets off; if a stop were both, it would count
    // as the first.
    if (busV1Gameplay->IsFirstStop() || busV1Gameplay->IsLastStop()) {
        frontAvailable = busV1Gameplay->IsFirstStop();
        backAvailable = !frontAvailable;
    } else {
        // One draw indexes both lists, so the two doors are decided as a pair.
        const auto entry = static_cast<size_t>(Random().Int(0, 3));
        frontAvailable = frontConfiguration.at(entry);
        backAvailable = backConfiguration.at(entry);
    }
    // A stop using both doors adds two clients to the statistics.
    if (frontAvailable) Ridu2017BusRouteManager::AddClientStat();
    if (backAvailable) Ridu2017BusRouteManager::AddClientStat();
    passenger->SetActive(frontAvailable);
}

void Ridu2017Passenger::SetFrontBusPassanger() {
    busAnimator = car->GetInChildren<Ridu2017CarBusAnimator>(Inactive::Include);
    // The second argument is inverted: true means nobody uses this door.
    busAnimator->SetFrontClientObject(passenger, !frontAvailable);
}

void Ridu2017Passenger::TurnOnBusTracking() {
    if (const auto doors = car->GetInChildren<Ridu2017CarBusAnimator>()) doors->TurnOnBusTracking();
}

void Ridu2017Passenger::TurnOffBusTracking() {
    if (const auto doors = car->GetInChildren<Ridu2017CarBusAnimator>()) doors->TurnOffBusTracking();
}

void Ridu2017Passenger::GoToBus() {
    if (!Ridu2017GameSwitch::GameIsEngineV2()) taxiV1Gameplay->ClientGoToCar();
    busAnimator = car->GetInChildren<Ridu2017CarBusAnimator>();
    const Ref<Object> leaver = CreateBusPassanger();
    busAnimator->SetBackClientObject(leaver, !backAvailable);
    busAnimator->SetBackClientTargetPosition(
        object->GetInChildren<Ridu2017ClientSpotBus>()->GetBackClientTargetPosition());
    leaver->SetActive(false);
    if (frontAvailable) TurnOffBusTracking();
    // Set before BusOnSpot, so the gameplay already holds this bus's animator when it is called.
    busV1Gameplay->busAnimator = busAnimator;
    busV1Gameplay->BusOnSpot();
}

Ref<Object> Ridu2017Passenger::CreateBusPassanger() {
    Log("CreateBusPassanger");
    const PassengerType look = Ridu2017PassengerManager::GetPassenger();
    isFamale = look.gender == PassengerGender::FAMALE;
    Ref<Object> body = CopyModel(OrdinaryModel(look), *clientPositionSpot);
    body->SetActive(false);
    Dress(*body, look);
    return body;
}

}  // namespace kerb
