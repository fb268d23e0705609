#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kerb {

/// Where people stand beside a road of two or four lanes.
class Ridu2017TrafficSettings : public Component {
public:
    // The pavements, in the road's frame.
    static constexpr Vec3 NPC_LEFT_POSITION_2{-17.5f, 0.34f, 0};
    static constexpr Vec3 NPC_RIGHT_POSITION_2{2.5f, 0.34f, 0};
    static constexpr Vec3 NPC_LEFT_POSITION_4{-32.5f, 0.34f, 0};
    static constexpr Vec3 NPC_RIGHT_POSITION_4{2.5f, 0.34f, 0};

    // A client's spot, in the frame of a street detector, whose scale is 3.
    static constexpr Vec3 TARGET_LEFT_POSITION_2{-5.5f, 0.11f, 0};
    static constexpr Vec3 TARGET_RIGHT_POSITION_2{0.67f, 0.11f, 0};
    static constexpr Vec3 TARGET_LEFT_POSITION_4{-5.5f, 0.11f, 0};
    static constexpr Vec3 TARGET_RIGHT_POSITION_4{5.75f, 0.11f, 0};
};

}  // namespace kerb
