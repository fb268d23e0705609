/*
 * Walks a figure to and fro in a straight line. `OnFrame` moves it until it is near its goal, then
 * reverses `direct` and leaves the figure to the turning clip, whose closing event comes back
 * through `OnMessage` and frees it to walk again. Pausing and turning are separate flags, since a
 * pause can arrive in mid-turn.
 */
#include "world/people/walker.h"

#include "career/state/settings.h"
#include "platform/animation/animator.h"
#include "platform/core.h"
#include "platform/physics/collider.h"
#include "shared/start_animation.h"
#include "world/dismiss.h"
#include "world/people/pedestrians.h"
#include "world/traffic/line_generator.h"
#include "world/traffic/traffic_manager.h"

namespace kerb {

void Ridu2017NPC::SetSettings(float length, float direction) {
    targetPosition.z = length;
    direct = direction;
}

Ref<StartAnimation> Ridu2017NPC::Animation() const { return object->GetInChildren<StartAnimation>(); }

void Ridu2017NPC::OnStart() {
    direct = 1;
    speed = Ridu2017WorldSettings::NPC_SPEED;
    // The road position has to be set before the walker starts, as it is read here once.
    object->SetPosition(roadPositon);
    Animation()->PlayAnimation("walk");
}

void Ridu2017NPC::OnFrame() {
    if (isDeath || customAnimationIsActive || isPause) return;
    const Vec3 goal = direct == 1 ? targetPosition : startPosition;
    object->SetPosition(MoveToward(object->Position(), goal, speed * Time::Delta()));
    if (Distance(object->Position(), goal) >= 1) return;
    // Reversed before the clip plays, so `Turn180LeftComplete` already sees the new direction: on
    // reaching the target it is -1, and the yaw ends at 0.
    direct = direct == 1 ? -1 : 1;
    SetTurning(true);
    Animation()->PlayAnimation("turn 180 left");
}

void Ridu2017NPC::Turn180LeftComplete() {
    SetTurning(false);
    // A pause during the turn changed only the flag, so the clip that suits it is chosen here.
    Animation()->PlayAnimation(isPause ? "idle" : "walk");
    object->SetLocalEuler({0, direct == 1 ? 180 : 0, 0});
}

void Ridu2017NPC::SetTurning(bool isTurning) {
    customAnimationIsActive = isTurning;
    // The clip moves the body only while turning; otherwise `OnFrame` sets the position, and root
    // motion would add to it.
    object->GetInChildren<Animator>()->applyRootMotion = isTurning;
}

// A turn is left to finish: only the event at the end of its clip lets the walker go on.
void Ridu2017NPC::Pause() {
    isPause = true;
    if (!customAnimationIsActive) Animation()->CrossFadeAnimation("idle");
}

Sequence Ridu2017NPC::Resume() {
    co_await Seconds(2);
    isPause = false;
    if (!customAnimationIsActive) Animation()->CrossFadeAnimation("walk");
}

void Ridu2017NPC::OnStep() {
    if (!Ridu2017TrafficManager::IsOutOfRange(object->Position())) return;
    // Shoulder walkers have no road and were never counted, so they leave both counters alone.
    if (lineGenerator) {
        --lineGenerator->npcCounter;
        Ridu2017TrafficNPCMenager::DestroyNPC();
    }
    Dismiss(object);
}

bool Ridu2017NPC::OnMessage(const Message& message) {
    return Answer(this, message, {{"Turn180LeftComplete", &Ridu2017NPC::Turn180LeftComplete}});
}

void Ridu2017NPCFrontCollider::OnTriggerEnter(Collider& other) {
    Log("{}", other.object->name);
    object->GetInParents<Ridu2017NPC>()->Pause();
}

void Ridu2017NPCFrontCollider::OnTriggerExit(Collider& other) {
    Log("{}", other.object->name);
    object->GetInParents<Ridu2017NPC>()->Resume();
}

}  // namespace kerb
