#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/clip.h"

namespace kerb {

/// Synthesises clips on a thread of its own, so that no frame waits for one.
class ClipWorkshop {
public:
    struct Product {
        ClipPtr clip;
        std::vector<int16_t> samples;
    };

    ClipWorkshop();

    /// The same work, here and now.
    static Product Make(const ClipPtr& clip);

    void Order(ClipPtr clip);
    /// Moves a clip that is still waiting to the front.
    void Hurry(const ClipPtr& clip);
    std::vector<Product> TakeFinished();

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any ordered;
    std::deque<ClipPtr> orders;
    std::vector<Product> finished;
    std::jthread worker;  // Last, so that it ends before the rest goes.
};

}  // namespace kerb
