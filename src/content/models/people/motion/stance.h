// Poses as an animator thinks of them: where the hips, feet and wrists are. Baking turns them into bone
// tracks.
#pragma once

#include <functional>
#include <vector>

#include "content/models/people/skeleton.h"
#include "platform/animation/animation_clip.h"

namespace kerb::figure {

/// The same numbers serve both arms: points count from the shoulder along the chest's axes, with x outward.
struct ArmPose {
    Vec3 wrist;
    Vec3 elbow;          ///< the way it points
    Vec3 hand = kZero;   ///< Euler angles at the wrist; a positive y turns the palm to the front
    float curl = 0.25f;  ///< 0 is a flat hand, 1 a fist
};

/// An arm raised `forward` and `outward` from hanging, and bent at the elbow.
ArmPose Hanging(float forward, float outward, float bend);

struct FootPose {
    Vec3 place;  ///< below the ankle of the flat foot, at the height of the sole
    float yaw = 0;
    float pitch = 0;  ///< positive lifts the heel, negative the toes
};

/// By default, standing at ease.
struct Stance {
    Vec3 hips{0, kHipY - 0.006f, 0};
    Vec3 turn = kZero;   ///< Euler angles of the hips
    Vec3 spine = kZero;  ///< of the chest on the hips
    Vec3 head = kZero;   ///< of the head on the chest
    ArmPose leftArm = Hanging(0, 8, 12);
    ArmPose rightArm = Hanging(0, 8, 12);
    FootPose leftFoot{{-0.1f, 0, 0}, -7};
    FootPose rightFoot{{0.1f, 0, 0}, 7};

    ArmPose& Arm(Side side) { return side == kLeftSide ? leftArm : rightArm; }
    FootPose& Foot(Side side) { return side == kLeftSide ? leftFoot : rightFoot; }

    /// The same stance with that wrist at a point of the figure's space.
    Stance Holding(Side side, Vec3 point, float curl = 0.8f, Vec3 hand = kZero) const;
    Stance Mirrored() const;
    /// Turned about the figure's root, then moved.
    Stance Placed(Vec3 offset, float yaw = 0) const;
};

/// The stance at each moment, in seconds.
using Motion = std::function<Stance(float)>;

struct KeyStance {
    float time;
    Stance stance;
};

/// Flows through the keys. A foot that stays between two keys is planted; one that moves is lifted.
Motion Through(const std::vector<KeyStance>& keys);

/// Whether the hips' yaw stays in the skeleton or turns the figure's root.
enum class RootTurn { No, Yes };

/// Gives `clip` the tracks of `motion`, for a skeleton scaled by `size`.
AnimationClip Bake(AnimationClip clip, const Motion& motion, float size, RootTurn rootTurn = RootTurn::No);

/// An overlay that poses one arm, from `firstBone` to the fingers, while `parameter` is set.
AnimationClip ArmOverlay(const std::string& parameter, Side side, const ArmPose& arm, LimbBone firstBone);

}  // namespace kerb::figure
