/*
 * Gives each entity a numbered slot through which references find it or learn that it is gone.
 * While a tree is copied, handles are promised to the copies in advance, so a reference can be
 * turned to a copy that does not exist yet; the copy's constructor then takes up the promised
 * handle.
 */
#include "platform/scene/ref.h"

#include <unordered_map>
#include <vector>

#include "platform/scene/copy_table.h"

namespace kerb {
namespace {

using detail::Handle;
using detail::Slot;

struct SlotTable {
    std::vector<Slot> slots{Slot{}};
    std::vector<uint32_t> free;
    std::unordered_map<const Entity*, Handle> promised;
};

/// Never destroyed: static references are still read while the process exits.
SlotTable& Table() {
    static auto* table = new SlotTable;
    return *table;
}

Handle Allot() {
    SlotTable& table = Table();
    if (table.free.empty()) {
        table.free.push_back(static_cast<uint32_t>(table.slots.size()));
        table.slots.emplace_back();
        // Growth can move the array, so the pointer that Resolve() reads has to be renewed.
        detail::slots = table.slots.data();
    }
    const uint32_t slot = table.free.back();
    table.free.pop_back();
    return {slot, table.slots[slot].generation};
}

Handle HandleForCopyOf(const Entity& original) {
    const auto promise = Table().promised.find(&original);
    return promise != Table().promised.end() ? promise->second : Allot();
}

// Lets an empty handle resolve before the table exists.
constinit Slot emptySlot;

}  // namespace

constinit Slot* detail::slots = &emptySlot;
constinit bool detail::isCopyingTree = false;

Handle detail::CounterpartInCopy(Handle original) {
    const auto promise = Table().promised.find(Resolve(original));
    return promise != Table().promised.end() ? promise->second : original;
}

detail::CopyTable::CopyTable() { isCopyingTree = true; }

detail::CopyTable::~CopyTable() {
    isCopyingTree = false;
    Table().promised.clear();
}

void detail::CopyTable::Promise(const Entity& original) { Table().promised[&original] = Allot(); }

Entity::Entity() : handle(Allot()) { detail::slots[handle.slot].entity = this; }

Entity::Entity(const Entity& original) : handle(HandleForCopyOf(original)) {
    detail::slots[handle.slot].entity = this;
}

Entity::~Entity() {
    // The raised generation makes old handles read as empty even after the slot is reused: {5, 0}
    // no longer matches once slot 5 is at 1.
    detail::slots[handle.slot] = {nullptr, handle.generation + 1};
    Table().free.push_back(handle.slot);
}

}  // namespace kerb
