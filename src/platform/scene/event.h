#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"

namespace kerb {

/// A notification with any number of listeners. Each listener belongs to a component and goes with it.
template <class... Args>
class Event {
public:
    /// `button->onClick.Add(screen, &Screen::Pay)`. In a Copy() this form calls the copied listener.
    template <class T, class Base, class Result, class... Params>
    void Add(Ref<T> owner, Result (Base::*method)(Params...)) {
        Add(owner, [owner, method](Args... args) { ((*owner).*method)(args...); });
    }
    template <class T, class Base, class Result, class... Params>
    void Add(T* owner, Result (Base::*method)(Params...)) {
        Add(Ref<T>(owner), method);
    }
    /// A lambda inside a template should capture Refs, which follow a Copy(); `this` does not.
    void Add(Ref<Component> owner, std::function<void(Args...)> call) {
        std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
        listeners.push_back({std::move(owner), std::move(call)});
    }

    /// Removes all that `owner` has added.
    void Remove(const Ref<Component>& owner) {
        std::erase_if(listeners, [&](const Listener& listener) { return listener.owner == owner; });
    }
    void Clear() { listeners.clear(); }

    /// Calls those who are listening now, in the order they were added.
    void Raise(Args... args) const {
        for (const Listener& listener : std::vector<Listener>(listeners)) {
            if (listener.owner) Guarded(listener.owner->Type().name, [&] { listener.call(args...); });
        }
    }

private:
    struct Listener {
        Ref<Component> owner;
        std::function<void(Args...)> call;
    };

    std::vector<Listener> listeners;
};

}  // namespace kerb
