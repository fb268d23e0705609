/*
 * Creates a client at a street detector while none is counted, hands it to its destination once it
 * has boarded, and takes it away again. CreateWaitingClient guards the shared count, and
 * CreateClientObject builds and places the client; SetClientOnMeta starts the fare and the
 * journey. The ways of removal here all end in Remove, which keeps the count right when asked
 * twice. INSTANCE must be set by OnStart before a client can be created.
 */
#include "career/jobs/client_manager.h"

#include "career/jobs/gps.h"
#include "career/jobs/passenger.h"
#include "career/jobs/respawn.h"
#include "career/state/game_core.h"
#include "career/state/game_switch.h"
#include "career/state/gameplay_manager.h"
#include "platform/core.h"
#include "world/traffic/line_generator.h"
#include "world/traffic/traffic_detector.h"
#include "world/traffic/traffic_manager.h"
#include "world/traffic/traffic_settings.h"

namespace kerb {
namespace {

// The pavements, in a street detector's frame.
constexpr Vec3 kLeftPavement{-5.67f, 0.11f, 0};
constexpr Vec3 kRightPavementOfFour{5.67f, 0.11f, 0};
constexpr Vec3 kRightPavementOfTwo{0.75f, 0.11f, 0};
constexpr Vec3 kAboutTurn{0, 180, 0};

/// However many ways lead to a client's removal, it lowers the count once.
void Remove(const Ref<Object>& client) {
    if (!client) return;
    Ridu2017Passenger& passenger = *client->Get<Ridu2017Passenger>();
    // Off makes the client's OnStep return early, should it still run before the object is gone.
    passenger.type = Ridu2017PassengerType::Off;
    // The first call sets isCountedOut, so a second one finds it true and leaves the count alone.
    const bool wasCounted = !std::exchange(passenger.isCountedOut, true);
    if (wasCounted && Ridu2017ClientMenager::waitingClientCount > 0)
        --Ridu2017ClientMenager::waitingClientCount;
    Destroy(client);
}

}  // namespace

bool Ridu2017ClientMenager::CreateWaitingClient(Ref<Object> detector) {
    if (waitingClientCount == 1) return false;
    Log("CreateWaitingClient 2 detector{}", detector->name);
    // A refused creation leaves the count at 0, so a later detector can try again, although this
    // pass is still answered as taken.
    if (INSTANCE->CreateClientObject(detector)) ++waitingClientCount;
    return true;
}

bool Ridu2017ClientMenager::CreateClientObject(Ref<Object> detector) {
    // Both refusals come before any field changes, so activeClient and activeDetector stay as they
    // were.
    if (Ridu2017CarRespawn::respawnLock) {
        Log("CreateClientObject Ridu2017CarRespawn.IsLocked");
        return false;
    }
    if (!Ridu2017GameplayMenager::carIsEmpty) {
        Log("CreateClientObject Ridu2017GameplayMenager.GetCarStatus()");
        return false;
    }
    activeDetector = detector;
    isFourLine = detector->GetInParents<Ridu2017TrafficLineGenerator>()->isFourLine;

    activeClient = Copy(Ridu2017TrafficManager::GetClientPrefab());
    activeClient->SetParent(detector);
    const bool isOnTheLeft = Random().Range(-100, 100) > 0;
    const Vec3 rightPavement = isFourLine ? kRightPavementOfFour : kRightPavementOfTwo;
    activeClient->SetLocalPosition(isOnTheLeft ? kLeftPavement : rightPavement);
    activeClient->SetLocalEuler(isOnTheLeft ? kAboutTurn : kZero);
    activeClient->SetActive(true);
    UpdatePosition();
    return true;
}

void Ridu2017ClientMenager::UpdatePosition() {
    // The car is taken at the client's height, so only its direction over the ground matters. At a
    // yaw of 180 the car is straight behind and the client stays; at 20 it is ahead and the client
    // is moved.
    const float yaw = YawOf(activeClient->ToLocal(WithY(car->Position(), activeClient->Position().y)));
    Log("UpdateMetaPosition {} angle: {} angle floor: {}", isFourLine, yaw, std::abs(yaw));
    if (yaw > 90 && yaw < 270) return;
    activeClient->SetLocalPosition(isFourLine ? Ridu2017TrafficSettings::TARGET_LEFT_POSITION_4
                                              : Ridu2017TrafficSettings::TARGET_LEFT_POSITION_2);
    activeClient->SetLocalEuler(kAboutTurn);
}

void Ridu2017ClientMenager::SetClientOnMeta(Ref<Object> client) {
    Log("SetClientOnMeta: {}", client->name);
    activeClient = client;
    const Ref<Object> spot = client->Get<Ridu2017Passenger>()->spot;
    if (!Ridu2017GameSwitch::GameIsEngineV2()) return Ridu2017GameCore::StartFare(spot->Position());

    // SetClientMeta moves the client together with its spot, so the spot's position is read only
    // afterwards, and once more after UpdateMetaPosition.
    const Ref<Ridu2017TrafficDetector> destination = Ridu2017TrafficManager::GetClientMeta();
    destination->SetClientMeta(client);
    Ridu2017GameCore::StartFare(spot->Position());
    destination->UpdateMetaPosition(Ridu2017GPSRoute::GetRoute());
    // The spot may just have crossed the street; the route must end where it is now.
    Ridu2017GPS::SetJourney(spot->Position());
}

void Ridu2017ClientMenager::DestroyWaitingClient(Ref<Object> client) {
    Log("DestroyWaitingClient");
    Remove(client);
}

// activeClient is emptied before the removal, so a repeated call passes null and does nothing.
void Ridu2017ClientMenager::ClientFail() { Remove(std::exchange(activeClient, nullptr)); }

void Ridu2017ClientMenager::DestroyAllClients() {
    // The count drops to 0 first; the test in Remove for a count above 0 then keeps it from
    // turning negative.
    if (std::exchange(waitingClientCount, 0) == 0) return;
    const std::vector<Ref<Ridu2017Passenger>> clients =
        INSTANCE->traffic->GetAllInChildren<Ridu2017Passenger>();
    Log("DestroyAllClients: {}", clients.size());
    for (const Ref<Ridu2017Passenger>& client : clients) Remove(client->object);
}

}  // namespace kerb
