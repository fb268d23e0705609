#pragma once

#include <exception>
#include <string_view>
#include <typeinfo>

namespace kerb {

/// Tells of a mistake in the game's code or scene data on stderr, and counts it. In a test it is a failure.
void ReportFault(std::string_view where, std::string_view what);
int FaultCount();

/// Abandons the running hook; the loop reports a fault and plays on.
[[noreturn]] void RaiseFault(std::string_view what);

/// Runs game code on behalf of the platform: whatever goes wrong in it costs that one call only.
template <class Function>
void Guarded(std::string_view where, Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        ReportFault(where, error.what());
    }
}

namespace detail {
[[noreturn]] void RaiseEmptyReference(const std::type_info& type);
}

}  // namespace kerb
