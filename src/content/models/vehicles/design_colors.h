// The colours that many vehicles are trimmed and lettered in.
#pragma once

#include "platform/math/color.h"

namespace kerb {

inline constexpr Color kInk = Rgb(0x14181F);
inline constexpr Color kChalk = Rgb(0xF5F7FA);
inline constexpr Color kChrome = Rgb(0xD9DEE5);

}  // namespace kerb
