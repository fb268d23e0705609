/*
 * Forwards play, cross-fade, speed and rebind requests to the animator that Controller() looks up
 * afresh for each call. PlayOwnAnimation() runs at creation and again at start, and messages reach
 * the same public methods through OnMessage().
 */
#include "shared/start_animation.h"

#include "platform/animation/animator.h"
#include "platform/scene/message.h"

namespace kerb {

void StartAnimation::PlayAnimation(std::string_view state, float time) { Controller()->Play(state, time); }

void StartAnimation::PlayInFixedTime(std::string_view state, float seconds) {
    Controller()->PlayFromSeconds(state, seconds);
}

void StartAnimation::CrossFadeAnimation(std::string_view state, float duration, float time) {
    Controller()->CrossFade(state, duration, time);
}

void StartAnimation::SetAnimationSpeed(float speed) { Controller()->speed = speed; }

void StartAnimation::AnimationRebind() { Controller()->Rebind(); }

bool StartAnimation::OnMessage(const Message& message) {
    using Self = StartAnimation;
    // A message brings just the state's name, so the default arguments apply: play from time 0, or
    // cross-fade over 0.3.
    return Answer(this, message,
                  {{"PlayAnimation", [](Self& self, const std::string& state) { self.PlayAnimation(state); }},
                   {"CrossFadeAnimation",
                    [](Self& self, const std::string& state) { self.CrossFadeAnimation(state); }}});
}

void StartAnimation::PlayOwnAnimation() {
    // The fallback is stored before playing, and a reference that was set beforehand is kept.
    if (!animationObject) animationObject = object;
    if (!animationName.empty()) PlayAnimation(animationName);
}

// An object that has never been active has had no OnCreate() to fill `animationObject`.
Ref<Animator> StartAnimation::Controller() const {
    // Falls back to this object without storing it, which lets the method stay const.
    return (animationObject ? animationObject : object)->Get<Animator>();
}

}  // namespace kerb
