/*
 * Moves a figure through a list of points, in at the front door or out at the back, as a chain in
 * which the end of one tween or delay starts the next part. Both chains end in the same report to
 * the bus gameplay, which counts the reports before it offers the close button. FastKillMe has to
 * come before a chain starts, since the flag is read in the first step.
 */
#include "career/dispatch/bus_passenger.h"

#include "career/dispatch/bus_gameplay.h"
#include "platform/core.h"
#include "shared/start_animation.h"
#include "shared/walking.h"

namespace kerb {
namespace {

using Passenger = Ridu2017CarBusPassangerAnimator;

constexpr float kStepUpSeconds = 0.354f;
constexpr float kStepDownSeconds = 0.35f;
constexpr float kStrideAfterStepDown = 0.28f;  ///< where in the walk the same foot is forward

}  // namespace

void Passenger::OnStep() {
    // The target is taken at the figure's own height, so the figure turns without tilting.
    if (trackingIsOn) object->LookAt(Level(*frontDoorRoutePoints.at(3)));
}

void Passenger::GoToFrontDoor() {
    if (fastToKill) return FrontDoorAnimationComplete();
    WalkTo(*frontDoorRoutePoints.at(3), 0, &Passenger::GoToFrontDoorPart2);
}

void Passenger::GoToFrontDoorPart2() {
    TweenLookAt(object, Level(*frontDoorRoutePoints.at(2)), 0.2f);
    animator->CrossFadeAnimation("idle", 0.15f);
    After(0.2f, &Passenger::GoToFrontDoorPart3);
}

void Passenger::GoToFrontDoorPart3() {
    animator->CrossFadeAnimation("stepping up", kStepUpSeconds);
    TweenPosition(object, frontDoorRoutePoints.at(2)->Position(), kStepUpSeconds)
        .Ease(Ease::Linear)
        .Then(this, &Passenger::FrontDoorAnimationComplete);
}

void Passenger::FrontDoorAnimationComplete() { gameplay->PassangerAnimationComplete(); }

void Passenger::GoToBackDoor() {
    object->SetPosition(backDoorRoutePoints.at(0)->Position());
    object->SetLocalEuler({0, 90, 0});
    object->SetActive(!fastToKill);
    if (fastToKill) {
        // Nobody gets off, but the report is still owed: without it the count would stay short and
        // the close button would not appear.
        After(1, &Passenger::BackDoorAnimationComplete);
        return;
    }
    PlayAfresh("idle");
    After(0.2f, &Passenger::GoToBackDoorPart2);
}

void Passenger::GoToBackDoorPart2() {
    const Object& kerbside = *backDoorRoutePoints.at(1);
    object->LookAt(Level(kerbside));
    animator->PlayAnimation("stepping down");
    TweenPosition(object, kerbside.Position(), kStepDownSeconds)
        .Ease(Ease::Linear)
        .Then(this, &Passenger::GoToBackDoorPart3);
}

void Passenger::GoToBackDoorPart3() {
    WalkTo(*backDoorRoutePoints.at(2), kStrideAfterStepDown, &Passenger::GoToBackDoorPart4);
}

void Passenger::GoToBackDoorPart4() {
    WalkTo(*backDoorRoutePoints.at(3), kStrideAfterStepDown, &Passenger::GoToBackDoorPart5);
}

void Passenger::GoToBackDoorPart5() {
    animator->SetAnimationSpeed(1);
    animator->PlayAnimation("idle");
    BackDoorAnimationComplete();
}

void Passenger::BackDoorAnimationComplete() { gameplay->PassangerAnimationComplete(); }

void Passenger::FastKillMe() {
    fastToKill = true;
    object->SetActive(false);
}

void Passenger::SetBackClientTargetPosition(Vec3 position) {
    // With four points these are indices 2 and 3, the last two targets of the walk. The turn is
    // placed first because the end is worked out in its frame, 3 units down its own y axis. The
    // list needs at least two points.
    Object& turn = *backDoorRoutePoints.at(backDoorRoutePoints.size() - 2);
    Object& end = *backDoorRoutePoints.back();
    turn.SetPosition(position);
    end.SetPosition(turn.ToWorld({0, -3, 0}));
    end.SetParent(turn.Parent());
}

void Passenger::PlayAfresh(std::string_view state, float time) {
    animator->AnimationRebind();
    animator->SetAnimationSpeed(1);
    animator->PlayAnimation(state, time);
}

void Passenger::WalkTo(const Object& point, float strideOffset, Step next) {
    object->LookAt(Level(point));
    PlayAfresh("walk", strideOffset);
    // The time follows from the distance and the easing is linear, so the pace stays even over
    // short and long stretches.
    TweenPosition(object, point.Position(), WalkingSeconds(Distance(object->Position(), point.Position())))
        .Ease(Ease::Linear)
        .Then(this, next);
}

}  // namespace kerb
