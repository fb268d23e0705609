/*
 * Carries a client from its creation to its removal. OnStart builds a body from a random look or a
 * VIP model and hands it to the start animation. While the client is idle, OnStep watches the car
 * and gives up when it stalls or drives too far off; with a client aboard, it ends the ride if the
 * car is in water. Trigger contacts make the client wave or, in the bus edition, switch tracking.
 * Removal goes through Destroy to the manager, which lowers the count once.
 */
#include "career/jobs/passenger.h"

#include "career/jobs/client_body.h"
#include "career/jobs/client_looks.h"
#include "career/jobs/client_manager.h"
#include "career/jobs/gps.h"
#include "career/state/car_settings.h"
#include "career/state/edition.h"
#include "career/state/game_core.h"
#include "career/state/game_switch.h"
#include "career/state/gameplay_manager.h"
#include "career/vehicle/car_lights.h"
#include "platform/audio/audio_source.h"
#include "platform/core.h"
#include "platform/render/mesh_renderer.h"
#include "services/stats.h"
#include "shared/start_animation.h"

namespace kerb {
namespace {

constexpr int kFirstMansModel = 2;
constexpr int kFirstVipModel = 4;
constexpr int kLastVipModel = 9;
constexpr float kFarthestFromCar = 160;

bool IsTaxiEdition() {
    const GameName edition = Ridu2017EngineSettings::GetGameName();
    return edition == GameName::Taxi_1 || edition == GameName::Taxi_2;
}

}  // namespace

void Ridu2017Passenger::OnStart() {
    if (!Ridu2017GameSwitch::GameIsEngineV2()) {
        for (const auto& pin : object->GetAllInChildren<Ridu2017GPSPin>(Inactive::Include))
            kerb::Destroy(pin->object);
    }
    spot->SetActive(false);
    // The body must exist before the steps below, since the animation is given passenger as its
    // object.
    CreateBody();
    if (IsBusEdition()) BusPassangerConfiguration();
    startAnimation->animationObject = passenger;
    startAnimation->SetEnabled(true);
}

void Ridu2017Passenger::CreateBody() {
    // A look is drawn for a VIP too, so it enters the memory of recent looks although the body
    // does not use it.
    const PassengerType look = Ridu2017PassengerManager::GetPassenger();
    vip = Ridu2017PassengerCounter::PassangerIsVip();
    bodyId = vip ? Random().Int(kFirstVipModel, kLastVipModel) : look.type;
    Ridu2017Stats::SendNewEvent("Client - Create");

    // bodyId holds only 0 or 1 for ordinary clients, so the index into the prefabs is worked out
    // separately.
    const int model = vip ? bodyId : OrdinaryModel(look);
    const Ref<Object> place = IsBusEdition()
                                  ? object->GetInChildren<Ridu2017ClientSpotBus>()->GetFrontTransform()
                                  : clientPositionSpot;
    passenger = CopyModel(model, *place);
    // VIPs count as women at first; the model's own isWoman flag corrects this below.
    isFamale = vip || look.gender == PassengerGender::FAMALE;
    if (const Ref<NPC> person = passenger->Get<NPC>()) {
        // The flag comes from a table by model, and is set before the body is activated so that
        // components starting with it can read it.
        person->isVip = passengerPrefabIsVip.at(static_cast<size_t>(model));
        if (person->isVip && !person->isWoman) isFamale = false;
    }
    passenger->SetActive(true);
    // VIP models keep their own texture; the atlas offset belongs to the ordinary bodies.
    if (!vip) Dress(*passenger, look);
}

int Ridu2017Passenger::OrdinaryModel(const PassengerType& look) {
    // Women have models 0 and 1, men 2 and 3: a man of type 1 gets model 3.
    return look.type + (look.gender == PassengerGender::FAMALE ? 0 : kFirstMansModel);
}

Ref<Object> Ridu2017Passenger::CopyModel(int model, const Object& place) {
    Ref<Object> body =
        Copy(passengerPrefab.at(static_cast<size_t>(model)), place.Position(), place.Rotation());
    body->SetParent(object);
    return body;
}

void Ridu2017Passenger::Dress(const Object& body, const PassengerType& look) {
    body.GetInChildren<SkinnedMeshRenderer>()->uvOffset = look.textureOffset;
}

void Ridu2017Passenger::OnStep() {
    if (type == Ridu2017PassengerType::Off || !Ridu2017GameSwitch::GameIsEngineV2()) return;
    if (type == Ridu2017PassengerType::Idle) WatchWhileWaiting();
    // This is tested apart from the idle watch, so it does not depend on which type other than Off
    // the client has.
    if (!Ridu2017GameplayMenager::carIsEmpty && Ridu2017CarSettings::carStatus == CarStatus::Water)
        SinkWithTheCar();
}

void Ridu2017Passenger::WatchWhileWaiting() {
    const CarStatus status = Ridu2017CarSettings::carStatus;
    if (IsStalled(status) && spot) {
        // Off makes the following steps return early, so the event is sent and the three-second
        // delay started only once. It also keeps the client from waving meanwhile.
        type = Ridu2017PassengerType::Off;
        Ridu2017Stats::SendNewEvent(fmt::format("Client - Idle - {}", NameOf(status)));
        DelayDestroy(3);
    } else if (Distance(object->Position(), car->Position()) > kFarthestFromCar) {
        Destroy();
    }
}

void Ridu2017Passenger::SinkWithTheCar() {
    Ridu2017Stats::SendNewEvent("Client - Assstance - Water");
    Ridu2017GameCore::ClientFail(Ridu2017FailType::Damaged);
    car->GetInChildren<Ridu2017CarLights>()->TopLightOn();
    Destroy();
}

// Inside this class the name hides kerb::Destroy, which is why objects are destroyed with the
// qualified name here.
void Ridu2017Passenger::Destroy() {
    Log("Destroy Passanger");
    Ridu2017ClientMenager::DestroyWaitingClient(object);
    Ridu2017Stats::SendNewEvent("Client - Destroy");
}

Sequence Ridu2017Passenger::DelayDestroy(float seconds) {
    co_await Seconds(seconds);
    Destroy();
}

// During a ride the body is the car's child, and would stay in it for good.
void Ridu2017Passenger::OnDestroy() {
    // Only a body that is both the car's child and switched off is destroyed here; an active one
    // is left alone.
    if (passenger && car && passenger->Parent() == car && !passenger->IsActiveSelf())
        kerb::Destroy(passenger);
}

void Ridu2017Passenger::OnTriggerEnter(Collider& /*other*/) {
    // The edition decides what a contact means, and the collider that caused it is not examined.
    if (IsTaxiEdition()) StartWave();
    if (!IsBusEdition()) return;
    SetFrontBusPassanger();
    TurnOnBusTracking();
}

void Ridu2017Passenger::OnTriggerExit(Collider& /*other*/) {
    if (IsTaxiEdition()) StopWave();
    if (IsBusEdition()) TurnOffBusTracking();
}

void Ridu2017Passenger::StartWave() {
    // A client who is already waving, busy, given up or without a spot neither calls out nor
    // waves.
    if (isWave || !isIdle || type == Ridu2017PassengerType::Off || !spot) return;
    (isFamale ? attentionFamaleSound : attentionMaleSound)->PlayIfSilent();
    // The call has been played by now, so a stalled car is hailed by voice only. isWave stays
    // false, and a later contact can still start the wave.
    if (IsStalled(Ridu2017CarSettings::carStatus)) return;
    isWave = true;
    startAnimation->CrossFadeAnimation("wave");
}

void Ridu2017Passenger::StopWave() {
    isWave = false;
    // The idle clip is started only for an idle client, so leaving the trigger does not cut into
    // another animation.
    if (isIdle) startAnimation->CrossFadeAnimation("idle");
}

}  // namespace kerb
