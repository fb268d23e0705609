/*
 * Moves values over time. StartTween() lists a Motion, the returned TweenSetup adjusts it within
 * the same statement, and AdvanceTweens() carries it on each frame until it is over, then sweeps
 * it out. The `begin` function of a motion reads the start value when first needed and returns the
 * `apply` function that later frames use. The functions for positions, scales, rotations and
 * shakes differ mainly in the `begin` they supply.
 */
#include "platform/time/tween.h"

#include <optional>

#include "platform/math/random.h"
#include "platform/time/clock.h"
#include "platform/time/schedule.h"

namespace kerb {
namespace {

struct Motion {
    Ref<Entity> target;
    float seconds = 0;
    std::function<TweenApply()> begin;
    double startsAt = Time::Precise();
    float delay = 0;
    Ease ease = Ease::OutQuad;
    // Empty means that no owner was named, which differs from an owner that is gone: only the
    // latter ends the tween.
    std::optional<Ref<Component>> owner;
    std::function<void()> then;

    TweenApply apply;
    bool hasArrived = false;
    bool isDone = false;

    bool IsOver() const { return isDone || !target || (owner && !*owner); }

    void Show(float t) {
        if (!apply) apply = begin();
        // With no duration and no delay, ~TweenSetup() has already shown the end; the next
        // Advance() then comes only to finish and must not overwrite what was set since.
        if (!hasArrived) apply(Eased(ease, t));
        hasArrived = t >= 1;
    }

    void Advance() {
        const double elapsed = Time::Precise() - startsAt - delay + detail::kWaitSlack;
        if (IsOver() || elapsed < 0) return;
        isDone = elapsed >= seconds;
        // A tween of 0.5 seconds with a delay of 0.2, started at 10, has a t of about 0.5 at 10.45
        // and is done at 10.7. A duration of 0 is done at once and never reaches the division.
        Show(isDone ? 1 : static_cast<float>(elapsed / seconds));
        if (isDone && then) then();
    }
};

detail::Schedule<Motion> motions;

using VectorGetter = Vec3 (Object::*)() const;
using VectorSetter = void (Object::*)(Vec3);

TweenSetup TweenVector(Ref<Object> target, VectorGetter get, VectorSetter set, Vec3 to, float seconds) {
    Object& object = *target;
    return TweenProperty(target, std::bind_front(get, &object), std::bind_front(set, &object), to, seconds);
}

TweenSetup TweenAxis(Ref<Object> target, VectorGetter get, VectorSetter set, Axis axis, float to,
                     float seconds) {
    const auto read = std::bind_front(get, &*target);
    const auto write = std::bind_front(set, &*target);
    const auto index = static_cast<int>(axis);
    const auto writeAxis = [=](float value) {
        // Read anew each time, so that changes others make to the remaining axes are kept.
        Vec3 vector = read();
        vector[index] = value;
        write(vector);
    };
    return TweenProperty(
        target, [=] { return read()[index]; }, writeAxis, to, seconds);
}

/// Every rotation has two sets of Euler angles; this picks the one from which `to` is the shorter turn.
Vec3 NearerAngles(Vec3 from, Vec3 to) {
    const auto turning = [to](Vec3 angles) {
        return std::abs(DeltaAngle(angles.x, to.x)) + std::abs(DeltaAngle(angles.y, to.y)) +
               std::abs(DeltaAngle(angles.z, to.z));
    };
    // With `to` at (110, 0, 0) and `from` read as (80, 180, 180), the turns add up to 390; the
    // other set, (100, 360, 360), needs only 10 and is chosen.
    const Vec3 other{180 - from.x, from.y + 180, from.z + 180};
    return turning(other) < turning(from) ? other : from;
}

TweenSetup TweenAngles(Ref<Object> target, VectorGetter get, VectorSetter set, Vec3 to, float seconds) {
    return StartTween(target, seconds, [=, object = &*target]() -> TweenApply {
        const Vec3 from = NearerAngles((object->*get)(), to);
        const Vec3 turn{DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
        // From 350 to 10 the turn is 20 and passes 360 halfway; the end is written as 10, not 370.
        return [=](float t) { (object->*set)(t == 1 ? to : from + turn * t); };
    });
}

/// Unclamped, so that an ease can overshoot.
TweenApply Turn(Object* object, void (Object::*set)(Quat), Quat from, Quat to) {
    return [=](float t) { (object->*set)(t == 1 ? to : glm::slerp(from, to, t)); };
}

/// The turning points of a shake, from rest back to rest.
std::vector<Vec3> PlanSwings(float seconds, const Shake& shake) {
    // 10 swings a second over 0.5 seconds give a count of 5: rest, four turning points, rest. The
    // minimum of 2 keeps one turning point in a very short shake.
    const int count = std::max(2, static_cast<int>(static_cast<float>(shake.vibrato) * seconds));
    std::vector<Vec3> swings{kZero};
    float angle = Random().Range(0, 360);
    for (int i = 0; i < count - 1; ++i) {
        const float reach = shake.strength * (1 - static_cast<float>(i) / static_cast<float>(count));
        const float tilt = Random().Range(-shake.randomness, shake.randomness);
        swings.push_back(Euler(0, tilt, angle) * kRight * reach);
        angle += 180 + Random().Range(-shake.randomness, shake.randomness);
    }
    swings.push_back(kZero);
    return swings;
}

TweenApply Swing(Object* object, std::vector<Vec3> swings) {
    return [object, swings = std::move(swings), shown = kZero](float t) mutable {
        const float place = Clamp01(t) * static_cast<float>(swings.size() - 1);
        // At t = 1 `place` is the last index; stopping one short keeps `index + 1` within the list
        // and lets `along` reach 1.
        const size_t index = std::min(static_cast<size_t>(place), swings.size() - 2);
        const float along = Eased(Ease::InOutSine, place - static_cast<float>(index));
        const Vec3 offset = Lerp(swings[index], swings[index + 1], along);
        // Takes back the offset of the last frame before adding the new one, so other moves of the
        // object stay. `shown` lives on in the stored function between frames.
        object->SetLocalPosition(object->LocalPosition() - std::exchange(shown, offset) + offset);
    };
}

}  // namespace

void Tween::Stop() const {
    if (Motion* motion = motions.Find(id)) motion->isDone = true;
}

bool Tween::IsRunning() const {
    const Motion* motion = motions.Find(id);
    return motion && !motion->IsOver();
}

// The temporary dies at the end of the statement, after Ease(), Delay() and Then() have been
// called, so the value is applied with the final settings. The Then() call is left to
// AdvanceTweens().
TweenSetup::~TweenSetup() {
    Motion* motion = motions.Find(id);
    if (!motion || motion->IsOver() || motion->seconds > 0 || motion->delay > 0) return;
    Guarded("a tween", [motion] { motion->Show(1); });
}

TweenSetup& TweenSetup::Ease(kerb::Ease ease) {
    motions.Find(id)->ease = ease;
    return *this;
}

TweenSetup& TweenSetup::Delay(float seconds) {
    motions.Find(id)->delay = seconds;
    return *this;
}

TweenSetup& TweenSetup::Then(Ref<Component> owner, std::function<void()> call) {
    Motion& motion = *motions.Find(id);
    motion.owner = std::move(owner);
    motion.then = std::move(call);
    return *this;
}

TweenSetup StartTween(Ref<Entity> target, float seconds, std::function<TweenApply()> begin) {
    if (!target) RaiseFault("a tween needs a target");
    // No ordering comparison with NaN is true, so such a tween would never be done.
    if (std::isnan(seconds)) RaiseFault("a tween's duration is no number");
    return TweenSetup(
        motions.Add({.target = std::move(target), .seconds = seconds, .begin = std::move(begin)}));
}

TweenSetup TweenValue(Ref<Component> owner, float from, float to, float seconds,
                      std::function<void(float)> apply) {
    // The owner doubles as the target, so the tween ends with it and StopTweens() finds it by the
    // owner.
    return TweenProperty(
        owner, [from] { return from; }, std::move(apply), to, seconds);
}

TweenSetup TweenPosition(Ref<Object> target, Vec3 to, float seconds) {
    return TweenVector(target, &Object::Position, &Object::SetPosition, to, seconds);
}

TweenSetup TweenLocalPosition(Ref<Object> target, Vec3 to, float seconds) {
    return TweenVector(target, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

TweenSetup TweenPosition(Ref<Object> target, Axis axis, float to, float seconds) {
    return TweenAxis(target, &Object::Position, &Object::SetPosition, axis, to, seconds);
}

TweenSetup TweenLocalPosition(Ref<Object> target, Axis axis, float to, float seconds) {
    return TweenAxis(target, &Object::LocalPosition, &Object::SetLocalPosition, axis, to, seconds);
}

TweenSetup TweenScale(Ref<Object> target, Vec3 to, float seconds) {
    return TweenVector(target, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}

TweenSetup TweenLocalRotation(Ref<Object> target, Vec3 euler, float seconds) {
    return TweenAngles(target, &Object::LocalEuler, &Object::SetLocalEuler, euler, seconds);
}

TweenSetup TweenRotation(Ref<Object> target, Quat to, float seconds) {
    return StartTween(target, seconds, [to, object = &*target] {
        return Turn(object, &Object::SetRotation, object->Rotation(), to);
    });
}

TweenSetup TweenLocalRotation(Ref<Object> target, Quat to, float seconds) {
    return StartTween(target, seconds, [to, object = &*target] {
        return Turn(object, &Object::SetLocalRotation, object->LocalRotation(), to);
    });
}

TweenSetup TweenLookAt(Ref<Object> target, Vec3 point, float seconds) {
    return StartTween(target, seconds, [point, object = &*target] {
        const Vec3 direction = Normalized(point - object->Position());
        const Quat from = object->Rotation();
        // A zero direction gives nothing to face, so the rotation is kept.
        return Turn(object, &Object::SetRotation, from, direction == kZero ? from : LookRotation(direction));
    });
}

TweenSetup TweenShake(Ref<Object> target, float seconds, Shake shake) {
    const auto begin = [=, object = &*target] { return Swing(object, PlanSwings(seconds, shake)); };
    // Linear because Swing() eases each stretch itself; the default out-quad would crowd the
    // swings into the beginning.
    return TweenSetup(
        motions.Add({.target = target, .seconds = seconds, .begin = begin, .ease = Ease::Linear}));
}

void StopTweens(const Ref<Entity>& target) {
    motions.ForEach([&](Motion& motion) { motion.isDone |= motion.target == target; });
}

void AdvanceTweens() {
    if (Time::Delta() == 0) return;
    motions.ForEach([](Motion& motion) { Guarded("a tween", [&] { motion.Advance(); }); });
    motions.Sweep();
}

}  // namespace kerb
