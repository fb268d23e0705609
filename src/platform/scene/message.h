// Calls by name, for where the name is data: animation events and scripted lists.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/scene/object.h"

namespace kerb {

struct Message {
    std::string name;
    std::string text;    ///< the argument, when it is a text
    Ref<Object> object;  ///< the argument, when it is an object
};

/// Offers the message to every component of `target`. If none answers, that is logged as an error.
bool SendMessage(Ref<Object> target, const Message& message);

/// One row of a component's table: a name, and a method or lambda that takes nothing, the text or the object.
template <class T>
struct Reply {
    template <class Method>
    Reply(std::string_view messageName, Method method) : name(messageName) {
        call = [method](T& self, const Message& message) {
            if constexpr (std::is_invocable_v<Method, T&>) {
                std::invoke(method, self);
            } else if constexpr (std::is_invocable_v<Method, T&, const std::string&>) {
                std::invoke(method, self, message.text);
            } else {
                std::invoke(method, self, message.object);
            }
        };
    }

    std::string_view name;
    std::function<void(T&, const Message&)> call;
};

/// The body of an OnMessage(): `return Answer(this, message, {{"Open", &Gate::Open}, {"Shut",
/// &Gate::Shut}});`
template <class T>
bool Answer(T* self, const Message& message, std::initializer_list<Reply<std::type_identity_t<T>>> table) {
    for (const Reply<T>& reply : table) {
        if (reply.name != message.name) continue;
        reply.call(*self, message);
        return true;
    }
    return false;
}

}  // namespace kerb
