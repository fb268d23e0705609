/*
 * Gives pedestrians their figures and keeps the animation in line with the walking.
 * PeoplesResource holds the shared templates and one running index. SimplePeopleControler swaps
 * the placeholder for a copy and links it to the walker, which animates it from then on. If
 * PeoplesResource has not started by then, the placeholder goes and nothing replaces it.
 */
#include "levelgame/missions/loop_people.h"

#include "platform/animation/animator.h"
#include "platform/core.h"
#include "platform/physics/collider.h"
#include "shared/layers.h"

namespace kerb {

void PeoplesResource::OnStart() {
    INSTANCE = this;
    randomId = Random().Index(prefabs.size());
}

Ref<Object> PeoplesResource::getRandomPrefab() {
    // The index moves on before it is used, so of three templates a random start of 2 hands out
    // number 0 first.
    ++randomId;
    if (INSTANCE && randomId >= std::ssize(INSTANCE->prefabs)) randomId = 0;
    return getPrefab(randomId);
}

Ref<Object> PeoplesResource::getPrefab(int id) {
    if (!INSTANCE || id < 0 || id >= std::ssize(INSTANCE->prefabs)) return nullptr;
    return INSTANCE->prefabs[static_cast<size_t>(id)];
}

void SimplePeopleAnimator::OnStart() {
    functionState = kDriving;
    if (HasLoop()) PlayWalk();
}

void SimplePeopleAnimator::Accell() {
    TurnAndSpeedUp();
    MoveOn();
    if (Arrive()) PlayIdle();
    // The limit is applied after the move, so a step at full speed is made with 10.64 by the
    // default values.
    currentSpeed = std::min(currentSpeed, speedLimit);
}

void SimplePeopleAnimator::SetOff() {
    // One that has meanwhile stopped for the player's car stays standing.
    if (IsEnabled()) PlayWalk();
    // The state changes even while the walker is disabled, so that it drives on as soon as it is
    // enabled again.
    LoopMover::SetOff();
}

void SimplePeopleAnimator::Play(std::string_view state) {
    const Ref<Animator> animator = people && !car ? people->Get<Animator>() : nullptr;
    // SetOff() repeats its request, and starting the same fade again each time would hold the
    // animation back.
    if (animator && animator->State() != state) animator->CrossFade(state, 0.1f);
}

void SimplePeopleControler::TakeFigure() {
    const Vec3 position = people1->Position();
    const Quat rotation = people1->Rotation();
    // The pose is read before this, as the new figure takes over the placeholder's place. Clearing
    // people1 keeps Look() from returning a destroyed object.
    Destroy(std::exchange(people1, nullptr));
    const Ref<Object> figure = PeoplesResource::getRandomPrefab();
    if (!figure) return;

    const Ref<SimplePeopleAnimator> walker = object->Get<SimplePeopleAnimator>();
    walker->people = people1 = Copy(figure, object);
    people1->SetPose(position, rotation);
    walker->Init();
    // The activation volume may be around it already, and will not enter again.
    SetAwake(isAwake);
    walker->PlayWalk();
    CreateDetector();
}

void SimplePeopleControler::CreateDetector() {
    // Under any other name, touching it would fail the level.
    const Ref<Object> detector = object->AddChild("CheckPoint", {0, 0.5f, 1});
    detector->SetLayer(kLayerSpot);
    detector->Add<Collider>(Collider::Box{}, Collider::kTrigger);
    detector->Add<PlayerCarDetector>()->people = true;
}

}  // namespace kerb
