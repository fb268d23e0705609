#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace kerb::detail {

/// Waits are given in floats, so one that should end exactly on a frame may miss it by a hair.
inline constexpr double kWaitSlack = 1e-4;

/// Pending things (calls, sequences, tweens) in the order they were started, each with a lasting number.
/// An entry stays where it is in memory until Sweep(), so running one may start and end others.
template <class Entry>
class Schedule {
public:
    uint64_t Add(Entry entry) {
        items.push_back({++lastId, std::make_unique<Entry>(std::move(entry))});
        return lastId;
    }

    Entry* Find(uint64_t id) {
        const auto item = std::ranges::lower_bound(items, id, {}, &Item::id);
        return item != items.end() && item->id == id ? item->entry.get() : nullptr;
    }

    /// Leaves out the entries that are added meanwhile.
    template <class Visit>
    void ForEach(Visit visit) {
        for (size_t i = 0, count = items.size(); i < count; ++i) visit(*items[i].entry);
    }

    /// Drops the entries that are over.
    void Sweep() {
        std::erase_if(items, [](const Item& item) { return item.entry->IsOver(); });
    }

private:
    struct Item {
        uint64_t id;
        std::unique_ptr<Entry> entry;
    };

    std::vector<Item> items;
    uint64_t lastId = 0;
};

}  // namespace kerb::detail
