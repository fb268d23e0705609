#pragma once

#include "platform/scene/component.h"

namespace kerb {

/// The level game's settings for the whole process.
class GameSettings : public Component {
public:
    static constexpr int kSteerByWheel = 0;
    static constexpr int kSteerByButtons = 1;
    static constexpr int kSteerByTilt = 2;

    static inline int STEERING_TYPE = kSteerByWheel;
};

}  // namespace kerb
