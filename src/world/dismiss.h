#pragma once

#include "platform/scene/object.h"

namespace kerb {

/// Destroys something that is counted. It stops at once, since the frame may hold further steps, in which it
/// would be counted out again.
inline void Dismiss(Ref<Object> object) {
    if (!object) return;
    object->SetActive(false);
    Destroy(object);
}

}  // namespace kerb
