#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/scene/fault.h"

namespace kerb {

class Entity;

namespace detail {

/// Slot 0 never holds anything, so the default handle is empty.
struct Handle {
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool operator==(const Handle&) const = default;
};

struct Slot {
    Entity* entity = nullptr;
    uint32_t generation = 0;
};

extern Slot* slots;
extern bool isCopyingTree;

inline Entity* Resolve(Handle handle) {
    const Slot& slot = slots[handle.slot];
    return slot.generation == handle.generation ? slot.entity : nullptr;
}

Handle CounterpartInCopy(Handle original);

/// While Copy() runs, a handle into the tree being copied turns into the handle of its copy.
inline Handle Carry(Handle handle) { return isCopyingTree ? CounterpartInCopy(handle) : handle; }

}  // namespace detail

/// What a Ref can point at: an object or a component.
class Entity {
public:
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    detail::Handle Id() const { return handle; }

protected:
    Entity();
    Entity(const Entity& original);

private:
    detail::Handle handle;
};

/// A reference that reads as empty once its target is destroyed. `T` may be only forward-declared where the
/// Ref is stored. Going through an empty one abandons the running hook with a fault; test it with `if (ref)`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // Qualified, so that a class of the game may have an `Id` of its own.
    Ref(T* target) : handle(target ? target->Entity::Id() : detail::Handle{}) {}
    Ref(T& target) : handle(target.Entity::Id()) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(const Ref<Derived>& other)
        : handle(other.Id()) {}

    Ref(const Ref& other) : handle(detail::Carry(other.handle)) {}
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;
    ~Ref() = default;

    explicit operator bool() const { return detail::Resolve(handle) != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Pointer();
        if (!target) [[unlikely]] {
            detail::RaiseEmptyReference(typeid(T));
        }
        return *target;
    }

    /// The target or null. Good until the end of the frame; never store it.
    T* Pointer() const { return static_cast<T*>(detail::Resolve(handle)); }
    detail::Handle Id() const { return handle; }

    /// All empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) {
        return detail::Resolve(a.handle) == detail::Resolve(b.handle);
    }

private:
    detail::Handle handle;
};

/// A member that Copy() does not carry over: the copy starts with a fresh `T`. For native handles and caches.
template <class T>
struct Transient {
    T value{};

    Transient() = default;
    Transient(const Transient&) {}
    Transient& operator=(const Transient&) = delete;
    ~Transient() = default;

    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
};

}  // namespace kerb
