/*
 * Turns the wheel towards the car's steering at a limited rate, then places each hand's goal for
 * the resulting angle. The animator's reaches pull the arms to those goals. Both hands share one
 * set of rules, written for the right hand and mirrored by side.
 */
#include "career/vehicle/hands.h"

#include "career/vehicle/vehicle_control.h"
#include "platform/animation/animator.h"
#include "platform/core.h"

namespace kerb {
namespace {

constexpr float kFullLock = 340;
constexpr float kTurnRate = 170;  ///< degrees a second
constexpr float kMostBend = 60;

void Blend(Object& goal, const Object& from, const Object& to, float t) {
    goal.SetPose(Lerp(from.Position(), to.Position(), t), Slerp(from.Rotation(), to.Rotation(), t));
}

}  // namespace

void hands::OnStart() {
    anim = object->Get<Animator>();
    // Bends start from these stored grips and not from the moved objects, so they do not add up
    // from step to step.
    const auto restOf = [](const Ref<Object>& point) {
        return Grip{point->LocalPosition(), point->LocalRotation()};
    };
    left = {-1,
            "leftOpen",
            leftIkTarget,
            leftIkTarget2,
            leftIkTarget3,
            leftIkTarget4,
            leftIkTarget5,
            restOf(leftIkTarget),
            restOf(leftIkTarget3),
            restOf(leftIkTarget5)};
    right = {1,
             "rightOpen",
             rightIkTarget,
             rightIkTarget2,
             rightIkTarget3,
             rightIkTarget4,
             rightIkTarget5,
             restOf(rightIkTarget),
             restOf(rightIkTarget3),
             restOf(rightIkTarget5)};
}

void hands::OnStep() {
    TurnWheel();
    rightHandAngle = right.Follow(steerangle, *anim);
    leftHandAngle = left.Follow(steerangle, *anim);
    for (Reach& arm : anim->reaches) {
        const bool isLeft = arm.goal == leftIkTarget;
        arm.weight = isLeft ? ikWeightLeft1 : ikWeightRight1;
        arm.hint = isLeft ? hintLeft : hintRight;
    }
}

void hands::TurnWheel() {
    // Full steering asks for 340 degrees, which takes two seconds from straight at 170 degrees a
    // second.
    targetSteerangle = vc->steer * kFullLock;
    steerangle =
        Clamp(MoveToward(steerangle, targetSteerangle, kTurnRate * Time::Delta()), -kFullLock, kFullLock);
    wheel->SetLocalEuler(WithY(wheel->LocalEuler(), steerangle));
}

float hands::Hand::Follow(float wheelAngle, Animator& animator) const {
    const auto put = [](Object& point, const Grip& grip) {
        point.SetLocalPosition(grip.position);
        point.SetLocalRotation(grip.rotation);
    };
    const float down = wheelAngle * side;  // how far the wheel has carried this hand down
    // The bend grows from 0 at -40 to 60 at -100 and holds until -190. For the second grip it
    // starts again at -280 and reaches 60 at -340.
    float bend = Clamp((down < -190 ? -280 : -40) - down, 0, kMostBend);
    put(*goal, Bent(restGoal, bend, {-0.0013f * side, 0, 0}));

    // Order matters here, as later stages overwrite or build on earlier ones. From 60 to 90 the
    // goal moves to point 2, then towards point 3; past 110 it grips there, fully bent until 200
    // and straight again by 260.
    if (down > 60) Blend(*goal, *goal, *point2, down / 30 - 2);
    if (down > 90) Blend(*goal, *point2, *point3, down / 30 - 3);
    if (down > 110) {
        bend = down > 200 ? Clamp(260 - down, 0, kMostBend) : bend;
        put(*goal, Bent(rest3, down > 200 ? bend : kMostBend, {0, 0, 0.0013f}));
    }
    // Going over the top, the goal reaches point 4 at -150 and point 5 at -200.
    if (down < -110) Blend(*goal, *goal, *point4, down / -50 - 2);
    if (down < -150) Blend(*goal, *goal, *point5, down / -50 - 3);
    if (down < -190) put(*point5, Bent(rest5, bend, {0, 0, -0.0016f}));

    // The hand is open only while it travels between two grips.
    animator.SetBool(openParameter, (down > 60 && down <= 110) || (down < -110 && down >= -190));
    return bend;
}

hands::Grip hands::Hand::Bent(const Grip& grip, float bend, Vec3 slide) const {
    // A bend of 60 tilts the hand by -60 degrees and rolls it by 30, or by -30 for the left.
    return {grip.position + slide * bend, grip.rotation * Euler(-bend, 0, side * bend / 2)};
}

void hands::ResetValue() {
    Log("ResetValue {}", vc->steer * kFullLock);
    targetSteerangle = steerangle = 0;
    wheel->SetLocalEuler(WithY(wheel->LocalEuler(), 0));
}

// The first enabling only clears the flag; later ones straighten the wheel, dropping the angle
// left from before.
void hands::Reset() {
    if (!std::exchange(isFirstEnable, false)) ResetValue();
}

}  // namespace kerb
