#pragma once

#include "platform/scene/object.h"

namespace kerb {

/// Destroys something and stops it at once, since the frame may hold further steps, in which it would act or
/// be counted out again.
inline void Dismiss(Ref<Object> object) {
    if (!object) return;
    object->SetActive(false);
    Destroy(object);
}

}  // namespace kerb
