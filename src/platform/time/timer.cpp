/*
 * Makes delayed and repeated calls for components. After() and Every() add a DelayedCall to one
 * shared schedule; RunTimers() gathers those due, sorts them by due time, makes them and sweeps
 * out the finished ones.
 */
#include "platform/time/timer.h"

#include <optional>

#include "platform/scene/component.h"
#include "platform/time/clock.h"
#include "platform/time/schedule.h"

namespace kerb {
namespace {

struct DelayedCall {
    Ref<Component> owner;
    std::function<void()> call;
    double dueAt = 0;
    std::optional<float> period;
    int64_t askedInFrame = Time::FrameCount();
    bool isDone = false;

    bool IsOver() const { return isDone || !owner; }
    bool IsDue() const {
        return !IsOver() && askedInFrame < Time::FrameCount() &&
               dueAt <= Time::Precise() + detail::kWaitSlack;
    }
};

detail::Schedule<DelayedCall> calls;

}  // namespace

void Component::After(float seconds, std::function<void()> call) {
    calls.Add({.owner = this, .call = std::move(call), .dueAt = Time::Precise() + seconds});
}

void Component::Every(float delay, float period, std::function<void()> call) {
    calls.Add({.owner = this, .call = std::move(call), .dueAt = Time::Precise() + delay, .period = period});
}

void Component::CancelCalls() {
    calls.ForEach([this](DelayedCall& call) { call.isDone |= call.owner.Pointer() == this; });
}

void RunTimers() {
    if (Time::Delta() == 0) return;
    std::vector<DelayedCall*> due;
    calls.ForEach([&](DelayedCall& call) {
        // The pointers hold until the sweep, even if a call below adds others.
        if (call.IsDue()) due.push_back(&call);
    });
    // A long frame must not change the order of calls that were timed to follow one another.
    std::ranges::stable_sort(due, {}, &DelayedCall::dueAt);
    for (DelayedCall* call : due) {
        // An earlier call in this pass may have cancelled this one or destroyed its owner.
        if (call->IsOver()) continue;
        // Counted from the due time, not from now, so lateness does not add up: a period of 0.5,
        // due at 10 and run at 10.02, is next due at 10.5.
        call->dueAt += call->period.value_or(0);
        call->isDone = !call->period;
        Guarded(call->owner->Type().name, call->call);
    }
    calls.Sweep();
}

}  // namespace kerb
