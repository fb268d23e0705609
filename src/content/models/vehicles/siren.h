// The lamps on the roof of an emergency vehicle. `foot` is where each meets the roof.
#pragma once

#include "platform/math/color.h"
#include "platform/scene/object.h"

namespace kerb {

inline constexpr Color kSirenBlue = Rgb(0x2F7BFF);
inline constexpr Color kSirenRed = Rgb(0xFF3526);

/// The bar, with room for a lamp 0.62 to each side of its middle.
Ref<Object> AddSirenBar(Ref<Object> parent, Vec3 foot);
Ref<Object> AddSirenLamp(Ref<Object> parent, std::string name, Vec3 foot, Color color);

}  // namespace kerb
