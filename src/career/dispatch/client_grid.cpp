/*
 * Creates the town's one client, moves it to its destination and clears it away, with the status
 * as the state these steps share. A client begins as kWaiting, at a street node or the active bus
 * stop, and becomes kAboard when its spot moves to the destination. After a time-out a waiting
 * client's figure stays behind as kLeftStanding until the car is far enough away. The return to
 * kIdle lets the phone ring again. Nodes that the car enters also start traffic here.
 */
#include "career/dispatch/client_grid.h"

#include "career/dispatch/bus_routes.h"
#include "career/jobs/client_body.h"
#include "career/jobs/passenger.h"
#include "career/state/edition.h"
#include "platform/core.h"
#include "world/crossings/cars_creator.h"
#include "world/dismiss.h"

namespace kerb {
namespace {

using Manager = Ridu2017Taxi1TrafficClientManager;
using Node = Ridu2017Taxi1TrafficDetector;

constexpr float kLeastDistanceAhead = 250;
constexpr float kLeastDistanceBehind = 450;
constexpr float kOutOfSight = 100;
/// A node further than this from the car is no nearer than the first node.
constexpr float kFarthestNearest = 1e6;

bool IsAheadOrBeside(const Object& car, Vec3 point) {
    // DeltaAngle takes the short way round: with the car at yaw 350 and the point at 20 the
    // difference is 30, not 330, so the point counts as ahead.
    return std::abs(DeltaAngle(car.Euler().y, YawOf(point - car.Position()))) <= 90;
}

}  // namespace

std::string_view NameOf(Manager::Direction direction) {
    constexpr std::string_view kNames[] = {"None", "Left", "Right", "Forward", "Back"};
    return kNames[static_cast<int>(direction)];
}

Ref<Object> Manager::CreateClient() {
    if (IsBusEdition()) {
        Log("CreateBusClient");
        return CreateBusClient();
    }
    Log("CreateClient");
    startDetector = FindBestDetector();
    if (!startDetector) return {};
    client = Copy(clientPrefab);
    startDetector->Get<Node>()->SetClient(client, Direction::Right);
    return ShowClientWithSpot();
}

Ref<Object> Manager::CreateBusClient() {
    Log("CreateBusClient");
    startDetector = busRouteManager->GetActiveStopPoint();
    // Returning here also keeps the direction lookup below from throwing when there is no active
    // stop.
    if (!startDetector) return {};
    client = Copy(clientPrefab);
    startDetector->Get<Ridu2017BusRoutePoint>()->SetClient(client,
                                                           busRouteManager->GetActiveStopPointDirection());
    return ShowClientWithSpot();
}

Ref<Object> Manager::ShowClientWithSpot() {
    status = kWaiting;
    client->SetActive(true);
    Ref<Object> spot = Copy(clientSpotPrefab, client);
    spot->SetLocalPosition(kZero);
    spot->SetLocalRotation(kNoRotation);
    spot->SetActive(true);
    return spot;
}

void Manager::SetSpotOnMeta() {
    Log("SetSpotOnMeta");
    status = kAboard;
    metaDetector = FindBestDetector();
    metaDetector->Get<Node>()->SetClient(client, Direction::Right);
}

void Manager::KillClientSpot() {
    if (status == kWaiting) return LeaveClientStanding();
    // A rider goes at once, wherever the car is. In the remaining states the client goes if it is
    // at least 100 from the car, and without a client nothing happens.
    if (client && (status == kAboard || IsClientOutOfSight())) DestroyClient();
}

void Manager::LeaveClientStanding() {
    client->Get<Ridu2017Passenger>()->StopWave();
    const Ref<Object> figure = client->GetInChildren<NPC>(Inactive::Include)->object;
    // The figure is taken out before its client object is dismissed, or it would go with it. From
    // the exchange on, client holds the figure, so the distance check in OnFrame measures from
    // there.
    figure->SetParent(client->Parent());
    Dismiss(std::exchange(client, figure));
    status = kLeftStanding;
    // A hidden figure leaves nobody to drive away from, so the bus edition is idle again at once
    // instead of waiting for the distance.
    if (IsBusEdition() && !figure->IsActiveSelf()) KillEmptySpot();
}

void Manager::OnFrame() {
    if (status == kLeftStanding && client && IsClientOutOfSight()) KillEmptySpot();
}

bool Manager::IsClientOutOfSight() const {
    return GroundDistance(client->Position(), car->Position()) >= kOutOfSight;
}

void Manager::KillClient() { Dismiss(std::exchange(client, nullptr)); }

void Manager::KillEmptySpot() {
    status = kIdle;
    KillClient();
}

void Manager::DestroyClient() {
    // A rider's figure hangs in the car and not under the client, so dismissing the client alone
    // would leave it there.
    if (const auto rider = car->GetInChildren<Ridu2017PassengerAnimator>(Inactive::Include)) {
        clientNPC = rider->object;
        Destroy(clientNPC);
    }
    KillEmptySpot();
}

void Manager::SetDetectorEnter(Ref<Object> detector, Direction direction) {
    Log("SetDetectorEnter name: {} direction: {}", detector->name, NameOf(direction));
    if (detector == activeDetector || carInClientArea) return;
    const Ref<Object> next = detector->Get<Node>()->GetNextDetector(direction);
    // A node with no neighbour that way is not remembered, so entering it again in another
    // direction can still start traffic.
    activeDetector = next ? detector : nullptr;
    if (next) carsCreator->CreateCar(next, direction);
}

void Manager::SetDetectorExit(Ref<Object> detector) {
    Log("SetDetectorExit name: {}", detector->name);
    carInClientArea = false;
    Destroy(client);
    activeDetector = nullptr;
}

std::vector<Ref<Node>> Manager::Nodes() const { return detectorsCoreObject->GetAllInChildren<Node>(); }

Ref<Object> Manager::FindBestDetector() const {
    const std::vector<Ref<Node>> nodes = Nodes();
    const auto drawOne = [&](float leastDistance, bool mustBeAhead) {
        std::vector<Ref<Object>> candidates;
        for (const Ref<Node>& node : nodes) {
            const Vec3 position = node->object->Position();
            if (!node->CheckAllDetectors() || !node->onGameArea) continue;
            if (GroundDistance(position, car->Position()) < leastDistance) continue;
            if (!mustBeAhead || IsAheadOrBeside(*car, position)) candidates.push_back(node->object);
        }
        return candidates.empty() ? Ref<Object>() : Random().Pick(candidates);
    };

    // A node 300 ahead of the car passes here, while one 300 behind fails both passes, as the
    // second asks for 450. The last resort below ignores distance, neighbours and game area alike.
    if (Ref<Object> ahead = drawOne(kLeastDistanceAhead, true)) return ahead;
    LogWarning("FindBestDetector error goodCount:0phase 2");
    if (Ref<Object> anywhere = drawOne(kLeastDistanceBehind, false)) return anywhere;
    if (nodes.empty()) return {};
    LogWarning("FindBestDetector error goodCount:0 detector: {}", nodes.front()->object->name);
    return nodes.front()->object;
}

// Unlike FindBestDetector, this neither asks for four neighbours nor looks at onGameArea.
Ref<Node> Manager::FindNearestDetector() const {
    const std::vector<Ref<Node>> nodes = Nodes();
    Ref<Node> nearest = nodes.empty() ? nullptr : nodes.front();
    float least = kFarthestNearest;
    for (const Ref<Node>& node : nodes) {
        const float distance = GroundDistance(node->object->Position(), car->Position());
        if (distance > least) continue;
        nearest = node;
        least = distance;
    }
    return nearest;
}

}  // namespace kerb
