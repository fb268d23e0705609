#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"

namespace kerb {

/// A value at a time in seconds. Between keys values change evenly; before the first and after the last they
/// hold.
template <class Value>
struct AnimationKey {
    float time = 0;
    Value value;
};

/// How one object's local pose changes. What has no keys is left as it was built.
struct AnimationTrack {
    std::string target = {};  ///< the name of an object below the animator; empty for the animator's own
    std::vector<AnimationKey<Vec3>> positions = {};
    std::vector<AnimationKey<Quat>> rotations = {};
    std::vector<AnimationKey<Vec3>> scales = {};
};

/// Sent as a Message to the components of the animator's object. One that nobody answers is dropped.
struct AnimationEvent {
    float time = 0;  ///< seconds, 0 to the clip's length
    std::string name;
    std::string text = {};
};

/// One named state of an animator.
struct AnimationClip {
    std::string name;
    float length = 1;  ///< seconds
    bool loops = false;
    std::vector<AnimationTrack> tracks = {};
    std::vector<AnimationEvent> events = {};
    /// Where the clip takes the animator's object, seen from where it began. See Animator::applyRootMotion.
    AnimationTrack rootMotion = {};
    /// For a gait: the speed over the ground that it was made for, in the object's own units a second. It
    /// then plays faster or slower as the object really moves, so that feet do not slide.
    float pace = 0;
    /// The state to fade into when this one has ended; without one the last pose holds.
    std::string next = {};
    /// Makes this clip an overlay: its first pose blends in over `length` while the bool of this name is set.
    std::string parameter = {};
};

Vec3 Sample(const std::vector<AnimationKey<Vec3>>& keys, float time, Vec3 fallback);
Quat Sample(const std::vector<AnimationKey<Quat>>& keys, float time, Quat fallback);

/// The clips of one kind of thing, shared by all its animators. The first is the state they begin in.
class AnimationSet {
public:
    /// An object that some clip moves, and which sides of its pose.
    struct Target {
        std::string name;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };
    struct State {
        AnimationClip clip;
        std::vector<int> trackOfTarget;  ///< -1 where the clip leaves the target alone
    };

    explicit AnimationSet(std::vector<AnimationClip> clips);

    const std::vector<Target>& Targets() const { return targets; }
    const std::vector<State>& States() const { return states; }
    /// Null for an unknown name.
    const State* Find(std::string_view name) const;

private:
    size_t EnlistTarget(const AnimationTrack& track);

    std::vector<Target> targets;
    std::vector<State> states;
};

using AnimationSetPtr = std::shared_ptr<const AnimationSet>;

inline AnimationSetPtr MakeAnimations(std::vector<AnimationClip> clips) {
    return std::make_shared<const AnimationSet>(std::move(clips));
}

}  // namespace kerb
