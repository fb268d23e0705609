/*
 * Keeps the running coroutines of components and resumes each when its wait is over. Calling one
 * enlists a Routine, whose number the promise and the Sequence handle share. A `co_await` goes
 * through await_transform(), which records the wait, then await_suspend(), which stores the
 * coroutine to resume. The loop's two Resume functions walk the list, resume what is due, destroy
 * what has ended, then sweep.
 */
#include "platform/time/sequence.h"

#include "platform/scene/object.h"
#include "platform/time/clock.h"
#include "platform/time/schedule.h"

namespace kerb {
namespace {

struct Routine {
    Ref<Component> owner;
    bool isStopped = false;

    // Set for each wait. While the body runs, `suspended` is empty.
    std::coroutine_handle<> suspended;
    Wait wait;
    double dueAt = 0;
    int64_t waitsSinceFrame = 0;
    uint32_t deactivations = 0;

    // The count is compared only during a wait, as BeginWait() sets it; one that has changed since
    // then ends the sequence even if the object is active again.
    bool HasEnded() const {
        return isStopped || !owner || (suspended && owner->object->Deactivations() != deactivations);
    }
    // An ended routine stays listed while suspended, because its coroutine still has to be
    // destroyed through the handle kept here.
    bool IsOver() const { return HasEnded() && !suspended; }
};

detail::Schedule<Routine> routines;

void BeginWait(Routine& routine, const Wait& wait) {
    const Object& object = *routine.owner->object;
    routine.isStopped |= !object.IsActive();
    routine.deactivations = object.Deactivations();
    routine.wait = wait;
    routine.dueAt =
        (wait.kind == Wait::Kind::RealTime ? Time::PreciseReal() : Time::Precise()) + wait.seconds;
    routine.waitsSinceFrame = Time::FrameCount();
}

bool IsDueInFrame(const Routine& routine) {
    // A wait begun in this frame never ends in it, so a loop over Seconds(0) makes at most one
    // pass a frame.
    if (routine.waitsSinceFrame == Time::FrameCount()) return false;
    switch (routine.wait.kind) {
        case Wait::Kind::GameTime:
            return Time::Delta() > 0 && routine.dueAt <= Time::Precise() + detail::kWaitSlack;
        case Wait::Kind::RealTime: return routine.dueAt <= Time::PreciseReal() + detail::kWaitSlack;
        case Wait::Kind::Condition: return !routine.wait.isOver || routine.wait.isOver();
        case Wait::Kind::Step: break;
    }
    return false;
}

void ResumeThoseDue(bool (*isDue)(const Routine&)) {
    routines.ForEach([isDue](Routine& routine) {
        if (!routine.suspended) return;
        // Emptied first, then destroyed, so that the sweep below finds nothing left to destroy and
        // may drop the entry.
        if (routine.HasEnded()) return std::exchange(routine.suspended, {}).destroy();
        Guarded(routine.owner->Type().name, [&] {
            // The body counts as running from here. A new wait stores the handle again; a body
            // that returns destroys its promise, which marks the routine stopped for the sweep.
            if (isDue(routine)) std::exchange(routine.suspended, {}).resume();
        });
    });
    routines.Sweep();
}

}  // namespace

Wait Seconds(float seconds) { return {.kind = Wait::Kind::GameTime, .seconds = seconds}; }
Wait RealSeconds(float seconds) { return {.kind = Wait::Kind::RealTime, .seconds = seconds}; }
Wait NextFrame() { return {.kind = Wait::Kind::Condition}; }
Wait NextStep() { return {.kind = Wait::Kind::Step}; }
Wait Until(std::function<bool()> isOver) {
    return {.kind = Wait::Kind::Condition, .isOver = std::move(isOver)};
}

void Sequence::Stop() const {
    if (Routine* routine = routines.Find(id)) routine->isStopped = true;
}

bool Sequence::IsRunning() const {
    const Routine* routine = routines.Find(id);
    return routine && !routine->HasEnded();
}

void Component::StopSequences() {
    routines.ForEach([this](Routine& routine) { routine.isStopped |= routine.owner.Pointer() == this; });
}

uint64_t Sequence::promise_type::Enlist(const Ref<Component>& owner) {
    return routines.Add({.owner = *owner});
}

Sequence::promise_type::~promise_type() { Sequence(id).Stop(); }

Sequence::promise_type::Suspension Sequence::promise_type::await_transform(const Wait& wait) const {
    BeginWait(*routines.Find(id), wait);
    return {.id = id};
}

Sequence::promise_type::Suspension Sequence::promise_type::await_transform(Sequence other) const {
    if (!other.IsRunning()) return {.isReady = true};
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

void Sequence::promise_type::Suspension::await_suspend(std::coroutine_handle<> coroutine) const {
    routines.Find(id)->suspended = coroutine;
}

void Sequence::promise_type::unhandled_exception() const {
    Guarded(routines.Find(id)->owner->Type().name, [] { throw; });
}

void ResumeSequencesAfterStep() {
    // Looks at no frame number, so a sequence that awaits NextStep() again can go on at the next
    // step of the same frame.
    ResumeThoseDue([](const Routine& routine) { return routine.wait.kind == Wait::Kind::Step; });
}

void ResumeSequencesInFrame() { ResumeThoseDue(IsDueInFrame); }

}  // namespace kerb
