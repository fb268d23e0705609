#pragma once

#include <cmath>

namespace kerb {

/// How long a scripted walk takes: whole strides and a part of one, so that it always ends on the same foot.
inline float WalkingSeconds(float distance) {
    constexpr float kStride = 1.5f;
    constexpr float kStrideSeconds = 0.66665f;
    return (std::floor(distance / kStride) + 0.45f) * kStrideSeconds;
}

}  // namespace kerb
