/*
 * Bends a two-bone arm so that its hand meets a goal, as far as the weight asks. Apply reads the
 * current pose, BentJoint works out where the elbow belongs, and Aim turns the upper arm, then the
 * forearm.
 */
#include "platform/animation/reach.h"

namespace kerb {
namespace {

/// Turns `bone` the shortest way so that its child `tip` lies toward `point`.
void Aim(Object& bone, const Object& tip, Vec3 point) {
    const Vec3 joint = bone.Position();
    bone.SetRotation(FromToRotation(tip.Position() - joint, point - joint) * bone.Rotation());
}

}  // namespace

Vec3 BentJoint(Vec3 root, Vec3 goal, Vec3 hint, float upperLength, float lowerLength) {
    const Vec3 along = Normalized(goal - root);
    const float shortest = std::abs(upperLength - lowerLength) + 1e-4f;
    // With bones of 3 and 2 and a goal 10 away, span is 5, forward 3 and sideways 0: the arm is
    // stretched straight.
    const float span = Clamp(Distance(root, goal), shortest, upperLength + lowerLength);
    const float forward = (upperLength * upperLength - lowerLength * lowerLength + span * span) / (2 * span);
    const float sideways = std::sqrt(std::max(0.0f, upperLength * upperLength - forward * forward));
    const Vec3 toHint = hint - root;
    return root + along * forward + Normalized(toHint - along * Dot(toHint, along)) * sideways;
}

void Reach::Apply() const {
    if (!hand || !goal || weight <= 0) return;
    Object& forearm = *hand->Parent();
    Object& upperArm = *forearm.Parent();
    const Vec3 shoulder = upperArm.Position();
    const Vec3 elbow = forearm.Position();
    const Vec3 wrist = hand->Position();
    // Taken before the bones turn, since turning a parent carries the hand along.
    const Quat handRotation = Slerp(hand->Rotation(), goal->Rotation() * twist, weight);

    const Vec3 target = Lerp(wrist, goal->Position(), weight);
    const Vec3 bend = hint ? Lerp(elbow, hint->Position(), weight) : elbow;
    Aim(upperArm, forearm,
        BentJoint(shoulder, target, bend, Distance(shoulder, elbow), Distance(elbow, wrist)));
    // Aim reads the forearm's position anew, so this must follow the upper arm's turn.
    Aim(forearm, *hand, target);
    hand->SetRotation(handRotation);
}

}  // namespace kerb
