#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

#include "platform/scene/component.h"

namespace kerb {

class Sequence;

/// What a sequence can `co_await`. Every wait lasts at least until the next frame (NextStep: the next step).
struct Wait {
    enum class Kind { GameTime, RealTime, Step, Condition };

    Kind kind = Kind::Condition;
    float seconds = 0;
    std::function<bool()> isOver;
};

Wait Seconds(float seconds);
/// Goes on while the time scale is 0, as do NextFrame() and Until().
Wait RealSeconds(float seconds);
Wait NextFrame();
/// Resumes after the next fixed step's physics.
Wait NextStep();
/// Asks once a frame.
Wait Until(std::function<bool()> isOver);

/// A coroutine that belongs to a component: a method of it, or a function whose first parameter is it.
/// Calling it starts it. It runs at once to its first wait, and ends when the object is deactivated or
/// destroyed. Take other parameters by value. Dropping the handle does not stop it.
class Sequence {
public:
    class promise_type;

    Sequence() = default;

    void Stop() const;
    bool IsRunning() const;

private:
    explicit Sequence(uint64_t sequenceId) : id(sequenceId) {}

    uint64_t id = 0;
};

class Sequence::promise_type {
public:
    // g++ 12 passes a method's object in a way that only an unconstrained forwarding reference accepts.
    template <class Owner, class... Others>
    explicit promise_type(Owner&& owner, Others&&... /*others*/) : id(Enlist(Ref<Component>(owner))) {}
    promise_type(const promise_type&) = delete;
    promise_type& operator=(const promise_type&) = delete;
    ~promise_type();

    struct Suspension {
        uint64_t id = 0;
        bool isReady = false;

        bool await_ready() const { return isReady; }
        void await_suspend(std::coroutine_handle<> coroutine) const;
        void await_resume() const {}
    };

    Suspension await_transform(const Wait& wait) const;
    /// Awaiting another sequence waits for its end.
    Suspension await_transform(Sequence other) const;

    Sequence get_return_object() const { return Sequence(id); }
    std::suspend_never initial_suspend() const { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const;

private:
    static uint64_t Enlist(const Ref<Component>& owner);

    uint64_t id;
};

// For the loop.
void ResumeSequencesAfterStep();
void ResumeSequencesInFrame();

}  // namespace kerb
