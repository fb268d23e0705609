#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/reach.h"
#include "platform/scene/object.h"

namespace kerb {

/// Plays clips on the objects below it: a skeleton, a gate, a speech bubble. It stands still while disabled.
/// Events fire once and in order, also in long frames and for a state that is fading in or out.
class Animator : public Component {
public:
    explicit Animator(AnimationSetPtr clips) : set(std::move(clips)) {}

    float speed = 1;  ///< 0 or more
    /// Lets the clips' root motion move and turn the object; otherwise that motion is dropped.
    bool applyRootMotion = false;
    /// The pose matters to the eye alone, so it is worked out only for frames that are drawn.
    bool isCosmetic = false;
    /// Begins the first state anew each time the animator is switched on.
    bool restartsOnEnable = false;
    /// Applied after the clips. A body that can hold a wheel has two: the left arm, then the right.
    std::vector<Reach> reaches;

    /// Cuts to a state, `from` 0 (its start) to 1. An unknown state is logged and changes nothing.
    void Play(std::string_view state, float from = 0);
    void PlayFromSeconds(std::string_view state, float seconds);
    /// Blends into a state over `fraction` of the current state's length.
    void CrossFade(std::string_view state, float fraction, float from = 0);
    /// Finds the animated objects again, after they were swapped, and returns to the first state.
    void Rebind();

    void SetBool(std::string_view parameter, bool value);

    /// The state that plays, or is being faded into, and how many times its length it has played.
    const std::string& State() const { return playing.back().state->clip.name; }
    float Progress() const { return playing.back().time / playing.back().state->clip.length; }

    /// Brings the animated objects up to date now.
    void Pose();

    /// For the loop: moves every running animator on by one frame.
    static void AdvanceAll();
    /// For whoever draws a frame: brings the cosmetic animators up to date.
    static void PoseAll();

private:
    struct Playback {
        const AnimationSet::State* state = nullptr;
        float time = 0;       ///< seconds; keeps counting through loops
        float weight = 1;     ///< over all that was playing before
        float fadeSpeed = 0;  ///< weight a second
        bool hasBegun = false;
    };
    struct Overlay {
        const AnimationSet::State* state = nullptr;
        bool isOn = false;
        float weight = 0;
    };
    struct LocalPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    struct Binding {
        Ref<Object> target;
        LocalPose rest;
    };
    struct DueEvent {
        float share = 0;  ///< how far into the frame
        const AnimationEvent* event = nullptr;
    };

    void OnCreate() override;
    void OnEnable() override;

    const AnimationSet::State* FindOrComplain(std::string_view state) const;
    void Bind();
    void Restart();

    void Advance(float seconds);
    void MeasureGroundSpeed(float seconds);
    float RateOf(const AnimationClip& clip) const;
    void MoveRoot(const AnimationClip& clip, float from, float to);
    static void CollectEvents(const Playback& playback, float to, std::vector<DueEvent>& due);
    void Send(std::vector<DueEvent> due);
    void DropHiddenStates();

    LocalPose Blend(size_t target) const;

    AnimationSetPtr set;
    std::vector<Playback> playing = {{.state = &set->States().front()}};  ///< oldest first, never empty
    std::vector<Overlay> overlays;
    std::vector<Binding> bindings;  ///< one for each target of the set
    Vec3 lastPosition = kZero;
    float groundSpeed = 0;  ///< smoothed, in the object's own units a second
};

}  // namespace kerb
