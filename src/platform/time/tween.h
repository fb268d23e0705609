// A tween reads its start value when its delay ends, cancels no other, runs on inactive targets, and is
// dropped with its target or its owner.
#pragma once

#include <functional>

#include "platform/scene/object.h"
#include "platform/time/ease.h"

namespace kerb {

/// A running tween. Dropping the handle does not stop it.
class Tween {
public:
    Tween() = default;
    explicit Tween(uint64_t tweenId) : id(tweenId) {}

    /// Leaves the value where it is; the Then() call is not made.
    void Stop() const;
    bool IsRunning() const;

private:
    uint64_t id = 0;
};

/// Sets a new tween up, within the statement that starts it. Assign it to a Tween to stop it later.
/// With no duration and no delay the value is applied when that statement ends.
class TweenSetup {
public:
    explicit TweenSetup(uint64_t tweenId) : id(tweenId) {}
    TweenSetup(const TweenSetup&) = delete;
    TweenSetup& operator=(const TweenSetup&) = delete;
    ~TweenSetup();

    /// The default is out-quad.
    TweenSetup& Ease(kerb::Ease ease);
    TweenSetup& Delay(float seconds);
    /// Called at the end. Makes `owner` the tween's owner, so the call may capture it.
    TweenSetup& Then(Ref<Component> owner, std::function<void()> call);
    template <class T, class Base, class Result>
    TweenSetup& Then(T* owner, Result (Base::*method)()) {
        return Then(owner, [owner, method] { (owner->*method)(); });
    }

    operator Tween() const { return Tween(id); }

private:
    uint64_t id;
};

/// Gets the eased progress: exactly 1 at the end.
using TweenApply = std::function<void(float)>;
/// What every tween is made of: `begin` runs when the delay ends, reads the start value and says how to go
/// on.
TweenSetup StartTween(Ref<Entity> target, float seconds, std::function<TweenApply()> begin);

/// Tweens any value that can be added and scaled, through its getter and setter.
template <class Value, class Getter, class Setter>
TweenSetup TweenProperty(Ref<Entity> target, Getter get, Setter set, Value to, float seconds) {
    return StartTween(std::move(target), seconds, [=]() -> TweenApply {
        return [=, from = Value(get())](float t) { set(t == 1 ? to : from + (to - from) * t); };
    });
}

/// Hands `apply` each value on the way from `from` to `to`.
TweenSetup TweenValue(Ref<Component> owner, float from, float to, float seconds,
                      std::function<void(float)> apply);

enum class Axis { X, Y, Z };

TweenSetup TweenPosition(Ref<Object> target, Vec3 to, float seconds);
TweenSetup TweenLocalPosition(Ref<Object> target, Vec3 to, float seconds);
/// These two leave the other axes to whoever else moves them.
TweenSetup TweenPosition(Ref<Object> target, Axis axis, float to, float seconds);
TweenSetup TweenLocalPosition(Ref<Object> target, Axis axis, float to, float seconds);
TweenSetup TweenScale(Ref<Object> target, Vec3 to, float seconds);

/// Rotations take the short way. Given as Euler angles, each angle takes its own short way.
TweenSetup TweenLocalRotation(Ref<Object> target, Vec3 euler, float seconds);
TweenSetup TweenRotation(Ref<Object> target, Quat to, float seconds);
TweenSetup TweenLocalRotation(Ref<Object> target, Quat to, float seconds);
/// Turns to face `point` as seen from where the target is when the delay ends.
TweenSetup TweenLookAt(Ref<Object> target, Vec3 point, float seconds);

struct Shake {
    float strength = 1;     ///< the first swing, in units
    int vibrato = 10;       ///< swings a second
    float randomness = 90;  ///< degrees by which a swing may miss the opposite of the last
};
/// Shakes the local position, fading out. It adds to other moves of the target and leaves no offset behind.
TweenSetup TweenShake(Ref<Object> target, float seconds, Shake shake);

/// Stops every tween whose target is `target`.
void StopTweens(const Ref<Entity>& target);

/// For the loop.
void AdvanceTweens();

}  // namespace kerb
