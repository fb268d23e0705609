#pragma once

#include "platform/scene/object.h"

namespace kerb {

/// Where the middle joint of a two-bone limb lies when its tip is as near to `goal` as it can get and the
/// joint points toward `hint`.
Vec3 BentJoint(Vec3 root, Vec3 goal, Vec3 hint, float upperLength, float lowerLength);

/// An arm that holds on to something, whatever the clips do with it.
struct Reach {
    Ref<Object> hand;          ///< its parent is the forearm, and that one's parent the upper arm
    Ref<Object> goal;          ///< the hand takes its position and rotation
    Ref<Object> hint;          ///< the elbow points this way; may be empty
    float weight = 1;          ///< 0 leaves the arm to the clips
    Quat twist = kNoRotation;  ///< of the hand within the goal, where their axes differ

    void Apply() const;
};

}  // namespace kerb
