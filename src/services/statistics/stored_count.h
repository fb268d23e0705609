#pragma once

#include <algorithm>
#include <limits>
#include <string_view>

#include "platform/store/store.h"

namespace kerb {

/// Adds one to a stored count and answers the new one: at least 1, whatever was stored.
inline int RaiseStoredCount(std::string_view key) {
    const int count = std::clamp(Store::GetInt(key), 0, std::numeric_limits<int>::max() - 1) + 1;
    Store::SetInt(key, count);
    return count;
}

}  // namespace kerb
