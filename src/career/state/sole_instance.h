// The career's managers that there may be only one of.
#pragma once

#include <string_view>

#include "platform/device/log.h"
#include "platform/scene/ref.h"

namespace kerb {

/// Makes `self` the instance. A second one is told of on the log and left out, so that the first keeps its
/// place and its state.
template <class T>
void ClaimInstance(Ref<T>& instance, T* self, std::string_view className) {
    if (instance) {
        LogError("{} INSTANCE ERROR!", className);
    } else {
        instance = self;
    }
}

}  // namespace kerb
