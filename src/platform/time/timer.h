#pragma once

#include <cstdint>

namespace kerb {

/// A pending Component::After() or Every(). Dropping the handle does not cancel the call.
class Timer {
public:
    Timer() = default;
    explicit Timer(uint64_t callId) : id(callId) {}

    void Cancel() const;
    bool IsPending() const;

private:
    uint64_t id = 0;
};

/// For the loop: makes the calls that are due.
void RunTimers();

}  // namespace kerb
