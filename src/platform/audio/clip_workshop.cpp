/*
 * Turns clips into 16-bit samples, mostly on a worker thread. Order and Hurry arrange a queue,
 * Work takes from its front, and TakeFinished empties the results. One mutex guards both lists.
 */
#include "platform/audio/clip_workshop.h"

#include <algorithm>
#include <utility>

namespace kerb {

ClipWorkshop::ClipWorkshop() : worker([this](const std::stop_token& stop) { Work(stop); }) {}

ClipWorkshop::Product ClipWorkshop::Make(const ClipPtr& clip) {
    const Samples samples = clip->synthesise();
    Product product{clip, std::vector<int16_t>(samples.size())};
    std::ranges::transform(samples, product.samples.begin(), [](float sample) {
        return static_cast<int16_t>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
    });
    return product;
}

void ClipWorkshop::Order(ClipPtr clip) {
    const std::scoped_lock lock(mutex);
    orders.push_back(std::move(clip));
    ordered.notify_one();
}

void ClipWorkshop::Hurry(const ClipPtr& clip) {
    const std::scoped_lock lock(mutex);
    // A clip already taken by the worker is no longer queued, so it is not made a second time.
    if (std::erase(orders, clip) > 0) orders.push_front(clip);
}

std::vector<ClipWorkshop::Product> ClipWorkshop::TakeFinished() {
    const std::scoped_lock lock(mutex);
    return std::exchange(finished, {});
}

void ClipWorkshop::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // A stop ends the loop even while orders are waiting.
    while (ordered.wait(lock, stop, [this] { return !orders.empty(); }) && !stop.stop_requested()) {
        const ClipPtr clip = std::move(orders.front());
        orders.pop_front();
        // Synthesis runs unlocked, so that the other methods need not wait for it.
        lock.unlock();
        Product product = Make(clip);
        lock.lock();
        finished.push_back(std::move(product));
    }
}

}  // namespace kerb
