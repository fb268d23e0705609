#pragma once

namespace kerb {

/// For the loop: makes the calls of Component::After() and Every() that are due.
void RunTimers();

}  // namespace kerb
