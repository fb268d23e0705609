// The one skeleton of all people. At rest every bone is unturned: arms and legs hang straight, palms face the
// thighs. Lengths are those of a figure 1.8 tall.
#pragma once

#include <string>
#include <vector>

#include "content/models/people/people.h"

namespace kerb::figure {

/// As a factor, the sign of x on that side.
enum Side { kLeftSide = -1, kRightSide = 1 };
inline constexpr Side kSides[] = {kLeftSide, kRightSide};

enum TrunkBone { kPelvis, kSpine, kChest, kHead, kTrunkBoneCount };
enum LimbBone {
    kUpperArm,
    kForearm,
    kHand,
    kFingers,
    kFingertips,
    kThumb,
    kThigh,
    kCalf,
    kFoot,
    kToes,
    kLimbBoneCount
};

inline constexpr int kBoneCount = int{kTrunkBoneCount} + 2 * kLimbBoneCount;
constexpr int BoneOf(LimbBone bone, Side side) {
    return int{kTrunkBoneCount} + bone + (side == kRightSide ? kLimbBoneCount : 0);
}

// Heights of the joints.
inline constexpr float kAnkleY = 0.08f;
inline constexpr float kKneeY = 0.50f;
inline constexpr float kHipY = 0.92f;
inline constexpr float kSpineY = 1.05f;
inline constexpr float kChestY = 1.22f;
inline constexpr float kShoulderY = 1.405f;
inline constexpr float kNeckY = 1.54f;
inline constexpr float kEyeY = 1.66f;
inline constexpr float kElbowY = 1.13f;
inline constexpr float kWristY = 0.885f;
inline constexpr float kKnuckleY = 0.795f;
inline constexpr float kFingerJointY = 0.755f;

inline constexpr float kHipX = 0.088f;
/// From below the ankle.
inline constexpr float kBallZ = 0.125f;
inline constexpr float kHeelZ = -0.055f;

constexpr float ShoulderX(Sex sex) { return sex == Sex::Man ? 0.19f : 0.16f; }
/// Women are drawn this much smaller.
constexpr float Stature(Sex sex) { return sex == Sex::Man ? 1 : 0.95f; }

const std::string& BoneName(int bone);
/// Where a bone's joint lies in the figure at rest.
Vec3 RestPosition(int bone, Sex sex);

/// Adds the bones below `root`, and returns them in the order of their numbers.
std::vector<Ref<Object>> AddSkeleton(Ref<Object> root, Sex sex);

}  // namespace kerb::figure
