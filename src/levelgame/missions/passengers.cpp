/*
 * Places and slides the figures of the stop scenes, blinks the ambulance's lamps and sets up the
 * health bar for bus levels. A waiting figure exists only once CreatePassenger() has run, and
 * until then posing it does nothing. The slides are tweens that feed a changing value to
 * updateNewValue().
 */
#include "levelgame/missions/passengers.h"

#include "levelgame/gauges/gauges.h"
#include "levelgame/missions/loop_people.h"
#include "levelgame/state/level_core.h"
#include "platform/animation/animator.h"
#include "platform/core.h"
#include "shared/start_animation.h"

namespace kerb {

void WaitingPassenger::CreatePassenger() {
    // This advances the index that the walking pedestrians share, so both draw from one sequence.
    const Ref<Object> figure = PeoplesResource::getRandomPrefab();
    if (!figure) return;
    people = Copy(figure, object);
    people->SetActive(true);
    Pose({4.5f, 0, 0}, 180, "wave");
}

void WaitingPassenger::SetAnimation(std::string_view state) {
    if (people) people->Get<Animator>()->Play(state);
}

void WaitingPassenger::Pose(Vec3 position, float yaw, std::string_view state) {
    if (!people) return;
    people->SetLocalPosition(position);
    people->SetLocalEuler({0, yaw, 0});
    people->SetLocalScale(Vec3(1.28f));
    SetAnimation(state);
}

void BusPassenger::SetAnimationStartPosition() {
    Pose({6, 0, 1}, 270, "walk");
    TweenValue(this, 0, 1, 1.5f, [this](float v) { updateNewValue(v); }).Ease(Ease::Linear);
}

void BusPassenger::updateNewValue(float v) {
    // The x position runs from 4.5 at v = 0 over 3.5 at 0.5 to the door's 2.5 at 1.
    if (people) people->SetLocalPosition(kAtTheDoor + kRight * (2 - 2 * v));
}

void AmbulancePeoples::SetAnimationStartPosition() {
    pedestrian->Get<StartAnimation>()->PlayAnimation("idle", 0);
    // The new parent has to come first, since the rotation and positions that follow are meant in
    // the ambulance's space.
    patient->SetParent(ambulance);
    patient->SetLocalRotation(glm::normalize(Quat(0, 0, -0.7f, -0.7f)));
    // The tween waits 0.3 s, so the outside position is set by hand for that time.
    updateNewValue(1);
    TweenValue(this, 1, 0, 2, [this](float v) { updateNewValue(v); }).Ease(Ease::Linear).Delay(0.3f);
}

void AmbulancePeoples::updateNewValue(float v) {
    patient->SetLocalPosition({0.3f, 4 * v, 0.15f});
    stretcher->SetLocalPosition({0, 4.5f * v, 0.852f});
}

void AmbulanceFlash::OnStep() {
    if (++flashCounter % 25 == 0) {
        for (const Ref<Object>& lamp : {redColor, whiteColor}) lamp->SetActive(!lamp->IsActiveSelf());
    }
    // The count reaches 1001 before it returns to 0, and the test above has passed by then, so the
    // reset itself flips nothing.
    if (flashCounter > 1000) flashCounter = 0;
}

void BusCore::OnStart() {
    After(0.3f, [] {
        LevelCore::HEALTH_AUTO_DESTROY = false;
        HUD_HealthBar::Active();
    });
}

}  // namespace kerb
