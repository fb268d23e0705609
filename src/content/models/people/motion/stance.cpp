/*
 * Turns stances, given as places for the hips, feet and wrists, into bone rotations, and samples
 * moving stances into clips. Through makes a Motion out of key stances, Bake asks it for a stance
 * at each key time, and RotationsOf solves that stance, with PoseArm and PoseLeg bending the
 * limbs. A bone's rotation is stored relative to its parent, which is why the inverse of the
 * parent's rotation appears so often. The sums are done on the unscaled skeleton, and the size is
 * applied only in Bake.
 */
#include "content/models/people/motion/stance.h"

#include <array>

#include "content/models/kit/outline.h"
#include "platform/animation/reach.h"

namespace kerb::figure {
namespace {

constexpr float kKeysPerSecond = 24;
constexpr float kUpperArmLength = kShoulderY - kElbowY;
constexpr float kForearmLength = kElbowY - kWristY;
constexpr Vec3 kMirror{-1, 1, 1};
// Mirroring across x keeps a pitch about x as it is and reverses the turns about y and z.
constexpr Vec3 kMirroredAngles{1, -1, -1};

using BoneRotations = std::array<Quat, kBoneCount>;

Vec3 OnSide(Vec3 point, Side side) { return side == kLeftSide ? point * kMirror : point; }
Quat TurnOnSide(Vec3 angles, Side side) {
    return Euler(side == kLeftSide ? angles * kMirroredAngles : angles);
}

/// Of a bone that runs from `joint` to `tip` and bends about `hinge`.
Quat BoneRotation(Vec3 joint, Vec3 tip, Vec3 hinge) {
    // Bones hang down from their joint, so local up points from tip to joint, and the hinge
    // becomes local x. With the hinge along x and the joint straight above the tip, nothing is
    // rotated.
    const Vec3 up = Normalized(joint - tip);
    return LookRotation(Cross(hinge, up), up);
}

// Works in the chest's space with the shoulder at zero. The wrist and the elbow's direction must
// not lie on one line, because their cross product is the hinge.
void PoseArm(BoneRotations& bones, const ArmPose& arm, Side side) {
    const Vec3 wrist = OnSide(arm.wrist, side);
    const Vec3 hint = OnSide(arm.elbow, side);
    const Vec3 elbow = BentJoint(kZero, wrist, hint, kUpperArmLength, kForearmLength);
    const Vec3 hinge = Normalized(Cross(wrist, hint));
    const Quat upper = BoneRotation(kZero, elbow, hinge);
    // The forearm takes half of the hand's twist, or the wrist would be wrung thin.
    const Quat twist = TurnOnSide({0, arm.hand.y / 2, 0}, side);
    bones[BoneOf(kUpperArm, side)] = upper;
    bones[BoneOf(kForearm, side)] = Inverse(upper) * BoneRotation(elbow, wrist, hinge) * twist;
    // Undoes the forearm's share before applying the whole turn. With hand.y at 90 the forearm
    // twists by 45 and the hand adds the other 45.
    bones[BoneOf(kHand, side)] = Inverse(twist) * TurnOnSide(arm.hand, side);
    // The curl scales the angles of a full fist: the default 0.25 bends the fingers by 18 degrees
    // and their tips by about 24.
    bones[BoneOf(kFingers, side)] = TurnOnSide({0, 0, -72 * arm.curl}, side);
    bones[BoneOf(kFingertips, side)] = TurnOnSide({0, 0, -95 * arm.curl}, side);
    bones[BoneOf(kThumb, side)] = TurnOnSide({14 * arm.curl, 0, -32 * arm.curl}, side);
}

Vec3 AnkleOf(const FootPose& foot) {
    // The foot tips about the ball when the heel is up and about the heel when the toes are up, so
    // the point that it stands on stays put. At zero pitch the pivot cancels out, and the ankle is
    // kAnkleY above the place.
    const Vec3 pivot{0, 0, foot.pitch > 0 ? kBallZ : kHeelZ};
    return foot.place +
           Euler(0, foot.yaw, 0) * (pivot + Euler(foot.pitch, 0, 0) * (Vec3(0, kAnkleY, 0) - pivot));
}

void PoseLeg(BoneRotations& bones, const Stance& stance, const FootPose& foot, Side side) {
    const Quat pelvis = Euler(stance.turn);
    const Quat sole = Euler(foot.pitch, foot.yaw, 0);
    const Vec3 hip = stance.hips + pelvis * OnSide({kHipX, 0, 0}, side);
    const Vec3 ankle = AnkleOf(foot);
    // The knee points midway between where the hips and the foot face, so a turned foot draws it
    // only half the way.
    const Vec3 ahead = Normalized(Cross(ankle - hip, pelvis * kRight + sole * kRight));
    const Vec3 hinge = Normalized(Cross(ahead, ankle - hip));
    const Vec3 knee = BentJoint(hip, ankle, hip + ahead, kHipY - kKneeY, kKneeY - kAnkleY);
    const Quat thigh = BoneRotation(hip, knee, hinge);
    const Quat calf = BoneRotation(knee, ankle, hinge);
    // While the heel lifts, the toes bend back by the same angle to stay flat on the ground. A
    // pitch of 30 gives -30 at ground height, -15 at a height of 0.025 and nothing from 0.05 up.
    const float toesOnGround = 1 - InverseLerp(0, 0.05f, foot.place.y);
    bones[BoneOf(kThigh, side)] = Inverse(pelvis) * thigh;
    bones[BoneOf(kCalf, side)] = Inverse(thigh) * calf;
    // The sole keeps its own yaw and pitch in the figure's space, whatever the leg above it does.
    bones[BoneOf(kFoot, side)] = Inverse(calf) * sole;
    bones[BoneOf(kToes, side)] = Euler(-std::max(foot.pitch, 0.0f) * toesOnGround, 0, 0);
}

BoneRotations RotationsOf(Stance stance) {
    BoneRotations bones;
    bones[kPelvis] = Euler(stance.turn);
    // The bend of the back is shared equally between two bones. Holding repeats this split to find
    // the shoulder, so the two must change together.
    bones[kSpine] = bones[kChest] = Euler(stance.spine / 2.0f);
    bones[kHead] = Euler(stance.head);
    for (const Side side : kSides) {
        PoseArm(bones, stance.Arm(side), side);
        PoseLeg(bones, stance, stance.Foot(side), side);
    }
    return bones;
}

/// Every number of a stance, always in the same order.
std::vector<float*> NumbersOf(Stance& stance) {
    std::vector<float*> numbers;
    const auto add = [&](auto&... vectors) {
        (numbers.insert(numbers.end(), {&vectors.x, &vectors.y, &vectors.z}), ...);
    };
    add(stance.hips, stance.turn, stance.spine, stance.head);
    for (const Side side : kSides) {
        ArmPose& arm = stance.Arm(side);
        FootPose& foot = stance.Foot(side);
        add(arm.wrist, arm.elbow, arm.hand, foot.place);
        numbers.insert(numbers.end(), {&arm.curl, &foot.yaw, &foot.pitch});
    }
    return numbers;
}

Stance StanceAt(const std::vector<Outline>& curves, float time) {
    Stance stance;
    const std::vector<float*> numbers = NumbersOf(stance);
    for (size_t i = 0; i < numbers.size(); ++i) *numbers[i] = CurveAt(curves[i], time);
    return stance;
}

}  // namespace

// The angles are in degrees. Hanging(0, 0, 90) puts the elbow straight below the shoulder and the
// wrist a forearm's length ahead of it. The elbow points backwards, square to the upper arm, so
// PoseArm finds a hinge even when the arm is straight.
ArmPose Hanging(float forward, float outward, float bend) {
    const Quat upper = Euler(0, 0, outward) * Euler(-forward, 0, 0);
    const Vec3 elbow = upper * Vec3(0, -kUpperArmLength, 0);
    return {.wrist = elbow + upper * Euler(-bend, 0, 0) * Vec3(0, -kForearmLength, 0),
            .elbow = upper * -kForward};
}

// Follows the hips and both halves of the spine up to the shoulder, then brings the point into the
// chest's space. Set hips, turn and spine before calling this, because changing them afterwards
// carries the wrist along.
Stance Stance::Holding(Side side, Vec3 point, float curl, Vec3 hand) const {
    const Quat pelvis = Euler(turn);
    const Quat waist = pelvis * Euler(spine / 2.0f);
    const Quat chest = waist * Euler(spine / 2.0f);
    const Vec3 shoulder = hips + pelvis * Vec3(0, kSpineY - kHipY, 0) +
                          waist * Vec3(0, kChestY - kSpineY, 0) +
                          chest * OnSide({ShoulderX(Sex::Man), kShoulderY - kChestY, 0}, side);
    Stance holding = *this;
    holding.Arm(side) = {
        OnSide(Inverse(chest) * (point - shoulder), side), {0.45f, -0.6f, -0.65f}, hand, curl};
    return holding;
}

// Arms just change places, as their x already counts outward. Feet are placed in the figure's
// space, so they need their x and yaw reversed as well.
Stance Stance::Mirrored() const {
    const auto mirror = [](FootPose foot) { return FootPose{foot.place * kMirror, -foot.yaw, foot.pitch}; };
    return {hips * kMirror, turn * kMirroredAngles, spine * kMirroredAngles, head * kMirroredAngles, rightArm,
            leftArm,        mirror(rightFoot),      mirror(leftFoot)};
}

// Only hips and feet are moved, because the spine, head and arms are given relative to the body
// and follow it.
Stance Stance::Placed(Vec3 offset, float yaw) const {
    const Quat rotation = Euler(0, yaw, 0);
    Stance placed = *this;
    placed.hips = offset + rotation * hips;
    placed.turn.y += yaw;
    for (const Side side : kSides) {
        placed.Foot(side).place = offset + rotation * placed.Foot(side).place;
        placed.Foot(side).yaw += yaw;
    }
    return placed;
}

// Gives each number of the stance a curve of its own through all the keys. It needs at least one
// key, since StanceAt reads a curve for every number.
Motion Through(const std::vector<KeyStance>& keys) {
    std::vector<Outline> curves;
    for (KeyStance key : keys) {
        const std::vector<float*> numbers = NumbersOf(key.stance);
        curves.resize(numbers.size());
        for (size_t i = 0; i < numbers.size(); ++i) curves[i].push_back({key.time, *numbers[i]});
    }
    return [curves = std::move(curves)](float time) {
        constexpr float kMoment = 0.02f;
        Stance stance = StanceAt(curves, time);
        Stance before = StanceAt(curves, time - kMoment);
        for (const Side side : kSides) {
            const float speed = GroundDistance(stance.Foot(side).place, before.Foot(side).place) / kMoment;
            // The lift depends on the ground covered in the last 0.02 s. A still foot gets none, a
            // speed of 1 gives 0.06 * 0.76, about 0.046, and tanh keeps faster ones below 0.06.
            stance.Foot(side).place.y += 0.06f * std::tanh(speed);
        }
        return stance;
    };
}

AnimationClip Bake(AnimationClip clip, const Motion& motion, float size, RootTurn rootTurn) {
    // Bone tracks go in front, in bone order, so that a bone's number is also its track's index
    // below. Tracks that the clip came with, such as the hat's, move behind them.
    for (int bone = 0; bone < kBoneCount; ++bone)
        clip.tracks.insert(clip.tracks.begin() + bone, {.target = BoneName(bone)});
    // Rounding up keeps the keys evenly spaced with the last one exactly at the end: 0.45 s makes
    // 11 steps and 12 keys. The length must be above zero, as the steps divide it.
    const int steps = static_cast<int>(std::ceil(clip.length * kKeysPerSecond));
    for (int step = 0; step <= steps; ++step) {
        const float time = clip.length * static_cast<float>(step) / static_cast<float>(steps);
        Stance stance = motion(time);
        if (rootTurn == RootTurn::Yes) {
            clip.rootMotion.rotations.push_back({time, Euler(0, stance.turn.y, 0)});
            // Takes out of the stance the yaw that the root has just been given, or the figure
            // would turn twice.
            stance = stance.Placed(kZero, -stance.turn.y);
        }
        const BoneRotations rotations = RotationsOf(stance);
        clip.tracks[kPelvis].positions.push_back({time, stance.hips * size});
        for (size_t bone = 0; bone < rotations.size(); ++bone) {
            clip.tracks[bone].rotations.push_back({time, rotations[bone]});
        }
    }
    // A larger skeleton covers more ground with the same stride.
    clip.pace *= size;
    return clip;
}

AnimationClip ArmOverlay(const std::string& parameter, Side side, const ArmPose& arm, LimbBone firstBone) {
    BoneRotations rotations;
    PoseArm(rotations, arm, side);
    AnimationClip clip{.name = parameter, .length = 0.18f, .parameter = parameter};
    // Counts on the bones of one arm being numbered in a row from the upper arm to the thumb.
    // PoseArm has filled in only this side, so no other bones may be read.
    for (int bone = BoneOf(firstBone, side); bone <= BoneOf(kThumb, side); ++bone) {
        clip.tracks.push_back(
            {.target = BoneName(bone), .rotations = {{0, rotations[static_cast<size_t>(bone)]}}});
    }
    return clip;
}

}  // namespace kerb::figure
