/*
 * Holds the rest pose of the shared skeleton as a table of joints in figure space and builds the
 * bone objects from it. A bone's number is its place in that table, so the table must follow the
 * order of TrunkBone and BoneOf. RestPosition adds what depends on side and sex, and AddSkeleton
 * turns those positions into offsets from each parent.
 */
#include "content/models/people/skeleton.h"

namespace kerb::figure {
namespace {

struct Joint {
    std::string name;
    int parent;
    Vec3 position;  ///< an arm's x counts from the shoulder
    // Trunk joints keep the default, which is harmless as their x is 0.
    Side side = kRightSide;
    // Arm joints move out by ShoulderX, so one table serves both sexes.
    bool isOfArm = false;
};

std::vector<Joint> MakeJoints() {
    std::vector<Joint> joints = {
        {"Bone001", -1, {0, kHipY, 0}},
        {"Bone001 Spine", kPelvis, {0, kSpineY, 0}},
        {"Bone001 Spine1", kSpine, {0, kChestY, 0}},
        {"Bone001 Head", kChest, {0, kNeckY, 0}},
    };
    // Left before right, as BoneOf counts: the right hand is 4 + 2 + 10 = 16.
    for (const Side side : kSides) {
        const std::string prefix = side == kLeftSide ? "Bone001 L " : "Bone001 R ";
        // Parents stand before their children here, which AddSkeleton relies on.
        const std::vector<Joint> limbs = {
            {prefix + "UpperArm", kChest, {0, kShoulderY, 0}, side, true},
            {prefix + "Forearm", BoneOf(kUpperArm, side), {0, kElbowY, 0}, side, true},
            {prefix + "Hand", BoneOf(kForearm, side), {0, kWristY, 0}, side, true},
            {prefix + "Fingers", BoneOf(kHand, side), {0, kKnuckleY, 0}, side, true},
            {prefix + "Fingertips", BoneOf(kFingers, side), {0, kFingerJointY, 0}, side, true},
            {prefix + "Thumb", BoneOf(kHand, side), {-0.006f, kWristY - 0.025f, 0.022f}, side, true},
            {prefix + "Thigh", kPelvis, {kHipX, kHipY, 0}, side},
            {prefix + "Calf", BoneOf(kThigh, side), {kHipX, kKneeY, 0}, side},
            {prefix + "Foot", BoneOf(kCalf, side), {kHipX, kAnkleY, 0}, side},
            {prefix + "Toes", BoneOf(kFoot, side), {kHipX, 0.015f, kBallZ}, side},
        };
        joints.insert(joints.end(), limbs.begin(), limbs.end());
    }
    return joints;
}

const Joint& JointOf(int bone) {
    // Built once, on first use, so names handed out by reference stay valid.
    static const std::vector<Joint> joints = MakeJoints();
    return joints[static_cast<size_t>(bone)];
}

}  // namespace

const std::string& BoneName(int bone) { return JointOf(bone).name; }

Vec3 RestPosition(int bone, Sex sex) {
    const Joint& joint = JointOf(bone);
    // The side's sign is applied after the shoulder is added: a man's left thumb lies at -(0.19 -
    // 0.006) = -0.184.
    const float x = joint.position.x + (joint.isOfArm ? ShoulderX(sex) : 0);
    return {x * static_cast<float>(joint.side), joint.position.y, joint.position.z};
}

std::vector<Ref<Object>> AddSkeleton(Ref<Object> root, Sex sex) {
    // The pelvis has no parent in the table (-1), so it is added apart, at its full position.
    std::vector<Ref<Object>> bones = {root->AddChild(BoneName(kPelvis), RestPosition(kPelvis, sex))};
    for (int bone = kPelvis + 1; bone < kBoneCount; ++bone) {
        const int parent = JointOf(bone).parent;
        // A plain difference is enough because no bone is turned at rest. The calf gets 0.50 -
        // 0.92 = -0.42 in y.
        const Vec3 offset = RestPosition(bone, sex) - RestPosition(parent, sex);
        bones.push_back(bones[static_cast<size_t>(parent)]->AddChild(BoneName(bone), offset));
    }
    return bones;
}

}  // namespace kerb::figure
