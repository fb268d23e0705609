/*
 * Copies components, switches them on and off through Lifecycle, and makes readable names of their
 * classes.
 */
#include "platform/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/scene/lifecycle.h"

namespace kerb {

// The copy keeps the switch and the rank but none of the progress, so it gets its own OnCreate()
// and OnStart().
Component::Component(const Component& original)
    : Entity(original),
      object(original.object),
      type(original.type),
      life{.enabled = original.life.enabled, .startRank = original.life.startRank} {}

void Component::SetEnabled(bool enabled) {
    if (life.retired) return;
    life.enabled = enabled;
    if (object) Lifecycle::Refresh(*this);
}

std::string detail::ClassName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searches back from the first '<', so "kerb::Door<kerb::Key>" gives "Door<kerb::Key>".
    const size_t scopeEnd = name.rfind(':', name.find('<'));
    return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 1);
}

}  // namespace kerb
