/*
 * Makes a marker react to a car within kReach, either by filling a bar and then moving the level
 * on, or by playing a stop. OnStep measures the distance until hasFired is set, and Arrive picks
 * the branch from the kind flags. A stop runs from BeginStop through one Play sequence to EndStop,
 * which gives back the car, hud, radar and clock that BeginStop took. A new sequence therefore has
 * to finish with EndStop, or the car stays hidden.
 */
#include "levelgame/missions/check_point_plus.h"

#include "levelgame/controls/pedals.h"
#include "levelgame/gauges/gauges.h"
#include "levelgame/missions/parking.h"
#include "levelgame/missions/passengers.h"
#include "levelgame/route/compass.h"
#include "levelgame/sound_class.h"
#include "levelgame/state/level_core.h"
#include "platform/core.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {

void CheckPointPlus::OnStart() {
    After(0.1f, &CheckPointPlus::Settle);
    if (isDebug) SendMessages();
}

void CheckPointPlus::Settle() {
    // Two levels up from a direct child is the marker's own parent, so destroying the marker no
    // longer takes this object along.
    if (constObject) constObject->SetParent(constObject->Parent()->Parent());
    if (isDelivery && deliveryBox) deliveryBox->SetActive(true);
}

void CheckPointPlus::OnStep() {
    if (isAnimationActive) tube->Rotate(kUp * (90 * Time::kStep));
    // A delivery's marker stays in the world, and must leave the bar to the markers after it.
    if (!car || hasFired) return;
    distance = Distance(object->Position(), car->Position());
    if (distance < kReach) return Arrive();
    HUD_CheckPointBar::Hide();
    // Only consecutive steps in reach count; leaving for one step starts the wait over.
    delay = 0;
}

void CheckPointPlus::Arrive() {
    Log("TEST {} isBus {}", object->name, isBus ? "True" : "False");
    if (isTaxi) return BeginStop(taxiInDock, taxiScene, &CheckPointPlus::PlayTaxiStop);
    if (isDelivery) return BeginStop(deliveryInDock, deliveryScene, &CheckPointPlus::PlayDelivery);
    if (isBus) return BeginStop(busInDock, busScene, &CheckPointPlus::PlayBusStop);
    if (isAmbulance) return BeginStop(ambulanceInDock, ambulanceScene, &CheckPointPlus::PlayAmbulanceStop);
    if (isConstruction) {
        return BeginStop(constructionInDock, constructionScene, &CheckPointPlus::PlayConstructionStop);
    }
    Hold();
}

void CheckPointPlus::Hold() {
    // With a target of 20 the bar goes from 1 / 20 = 0.05 to 20 / 20 = 1, and the 21st step fires.
    if (++delay <= delayTarget) {
        HUD_CheckPointBar::SetValue(delay / delayTarget);
        HUD_CheckPointBar::Show();
        return;
    }
    hasFired = true;
    HUD_HealthBar::Active();
    nextTargetObject.empty() ? compass->SetNextWeyPoint() : SendMessages();
    Destroy(object);
    HUD_CheckPointBar::Hide();
}

// The early return leaves hasFired unset, so the marker tries again in the next step. A stop
// advances the compass at once and does not run the list.
void CheckPointPlus::BeginStop(bool& isInDock, Ref<Object> scene, Sequence (CheckPointPlus::*play)()) {
    // A car that has crashed on the marker's doorstep picks nobody up.
    if (LevelCore::IsScreenDisplay()) return;
    hasFired = isInDock = true;
    hud->SetActive(false);
    radar->SetActive(false);
    SetParked(*car, true);
    for (const Ref<MeshRenderer>& part : tube->GetAllInChildren<MeshRenderer>()) part->SetEnabled(false);
    scene->SetActive(true);
    compass->SetNextWeyPoint();
    HUD_CheckPointBar::Hide();
    (this->*play)();
    LevelCore::PauseClock();
    car->SetActive(false);
}

Sequence CheckPointPlus::PlayTaxiStop() {
    object->Get<TaxiPassenger>()->SetAnimationStartPosition();
    const auto swing = [this](float v) { updateNewValue(v); };
    // The door opens from 0.2 to 1.7 s and shuts from 4.2 to 4.7 s, so the sound at 4.6 s falls
    // just before it closes and EndStop at 4.8 s just after.
    TweenValue(this, 0, 1, 1.5f, swing).Ease(Ease::InQuad).Delay(0.2f);
    TweenValue(this, 1, 0, 0.5f, swing).Ease(Ease::InQuad).Delay(4.2f);
    co_await Seconds(4.6f);
    SoundClass::PlayCarDoorClose();
    co_await Seconds(0.2f);
    EndStop(object);
}

Sequence CheckPointPlus::PlayDelivery() {
    object->Get<TaxiPassenger>()->SetAnimation("idle");
    co_await Seconds(0.5f);
    Destroy(deliveryBox);
    co_await Seconds(0.7f);
    // Removes the scene, not the marker, which stays with its column hidden and hasFired set.
    EndStop(deliveryScene);
}

Sequence CheckPointPlus::PlayBusStop() {
    object->Get<BusPassenger>()->SetAnimationStartPosition();
    co_await Seconds(2);
    EndStop(object);
}

Sequence CheckPointPlus::PlayAmbulanceStop() {
    object->Get<AmbulancePeoples>()->SetAnimationStartPosition();
    co_await Seconds(2);
    EndStop(object);
}

Sequence CheckPointPlus::PlayConstructionStop() {
    co_await Seconds(4);
    EndStop(object);
}

void CheckPointPlus::EndStop(Ref<Object> leftover) {
    SetParked(*car, false);
    HUD_Accelerate::Reset();
    car->SetActive(true);
    // A stop that ends under the pause screen hands the car back held, as the pause holds everything else.
    if (LevelCore::PAUSE) LevelCore::Pause();
    Destroy(leftover);
    hud->SetActive(true);
    radar->SetActive(true);
    LevelCore::ReturnClock();
}

void CheckPointPlus::updateNewValue(float v) {
    // The middle angle is 270 at 0, 225 at 0.5 and 180 at 1.
    if (taxiDoor) taxiDoor->SetLocalEuler({270, 270 - 90 * v, 0});
}

}  // namespace kerb
