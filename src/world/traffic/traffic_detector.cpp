/*
 * Turns the player's passing into offers: a trigger entry leads through Offer() to a waiting
 * client or, failing that, to trash, a pickup and a car or a pedestrian. The managers do the
 * making; the detector hands them itself or its road as the place. When a ride ends here,
 * SetClientMeta() must run before UpdateMetaPosition(), which moves the client that it stored.
 */
#include "world/traffic/traffic_detector.h"

#include "career/jobs/client_manager.h"
#include "career/jobs/pickups.h"
#include "career/jobs/respawn.h"
#include "platform/core.h"
#include "platform/physics/collider.h"
#include "world/people/pedestrians.h"
#include "world/traffic/lane.h"
#include "world/traffic/line_generator.h"
#include "world/traffic/traffic_manager.h"
#include "world/traffic/traffic_settings.h"
#include "world/trash.h"

namespace kerb {

void Ridu2017TrafficDetector::OnStart() {
    lineGenerator = object->GetInParents<Ridu2017TrafficLineGenerator>();
    RemoveMarker(*object);
    if (debug) CreateCar(false);
}

void Ridu2017TrafficDetector::OnTriggerEnter(Collider& other) {
    if (other.object->name != "PlayerCarCollider Traffic") return;
    // Recorded before the interval is tested, so that the respawn point follows the player even
    // where no offer is due.
    if (client) Ridu2017CarRespawn::SetLastStreetDetector(this);
    if (Time::Now() - lastTime <= kOfferInterval) return;
    lastTime = Time::Now();
    Offer();
}

void Ridu2017TrafficDetector::Offer() {
    if (client && Ridu2017ClientMenager::CreateWaitingClient(object)) return;
    if (trash) Ridu2017TrashMenager::CreateTrash(object);
    if (!bonusObject) bonusObject = Ridu2017BonusMenager::CreateBonus(object);
    // A pedestrian is the fallback, asked for only if cars are off here or the manager refuses
    // one.
    const bool gotCar = car && CreateCar(false);
    if (!gotCar && npc) Ridu2017TrafficNPCMenager::CreateNPC(object, lineGenerator);
}

bool Ridu2017TrafficDetector::CreateCar(bool test) {
    return Ridu2017TrafficManager::CreateCar(line, distance, test);
}

bool Ridu2017TrafficDetector::HasFourLanes() const {
    return object->GetInParents<Ridu2017TrafficLineGenerator>()->isFourLine;
}

void Ridu2017TrafficDetector::SetClientMeta(Ref<Object> clientObject) {
    clientObject->SetParent(object);
    clientObject->SetLocalPosition(HasFourLanes() ? Ridu2017TrafficSettings::TARGET_RIGHT_POSITION_4
                                                  : Ridu2017TrafficSettings::TARGET_RIGHT_POSITION_2);
    clientObject->SetLocalEuler(kZero);
    activeClient = clientObject;
}

void Ridu2017TrafficDetector::UpdateMetaPosition(std::span<const Vec3> route) {
    if (route.size() < 2) return;
    const Vec3 lastCorner = WithY(route[route.size() - 2], activeClient->Position().y);
    // The spot still faces the detector's forward direction. A last corner straight behind it
    // gives 180, so the route arrives on this side and the spot stays; one straight ahead gives 0,
    // and the spot goes across and turns round.
    const float yaw = YawOf(activeClient->ToLocal(lastCorner));
    Log("UpdateMetaPosition {} angle: {} angle floor: {}", HasFourLanes() ? "True" : "False", yaw,
        std::abs(yaw));
    if (yaw > 90 && yaw < 270) return;
    activeClient->SetLocalPosition(HasFourLanes() ? Ridu2017TrafficSettings::TARGET_LEFT_POSITION_4
                                                  : Ridu2017TrafficSettings::TARGET_LEFT_POSITION_2);
    activeClient->SetLocalEuler({0, 180, 0});
}

}  // namespace kerb
