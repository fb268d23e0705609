#pragma once

#include <string>
#include <string_view>

#include "platform/scene/object.h"

namespace kerb {

class Animator;

/// The game's handle on an object's animator: plays states by name, also when told to by a message.
class StartAnimation : public Component {
public:
    std::string animationName;    ///< played without being asked, unless empty
    Ref<Object> animationObject;  ///< carries the animator; this object unless set

    /// `time` runs from 0 (the state's start) to 1.
    void PlayAnimation(std::string_view state, float time = 0);
    void PlayInFixedTime(std::string_view state, float seconds);
    /// `duration` is a fraction of the current state's length.
    void CrossFadeAnimation(std::string_view state, float duration = 0.3f, float time = 0);
    void SetAnimationSpeed(float speed);
    void AnimationRebind();

private:
    void OnCreate() override { PlayOwnAnimation(); }
    void OnStart() override { PlayOwnAnimation(); }
    bool OnMessage(const Message& message) override;

    void PlayOwnAnimation();
    Ref<Animator> Controller() const;
};

}  // namespace kerb
