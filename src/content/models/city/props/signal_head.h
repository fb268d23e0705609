#pragma once

#include "platform/scene/object.h"

namespace kerb {

/// The three lights of a traffic signal, each to be switched on and off. They start switched off.
struct SignalLamps {
    Ref<Object> red;
    Ref<Object> amber;
    Ref<Object> green;
};

/// A solid pole at `foot`, on the right kerb of traffic that travels along `trafficYaw`, with one head on the
/// pole and another on an arm that reaches `reach` over the road.
SignalLamps AddSignalHead(Ref<Object> parent, Vec3 foot, float trafficYaw, float reach);

}  // namespace kerb
