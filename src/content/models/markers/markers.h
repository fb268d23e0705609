// What floats in the streets to tell the player where to go.
#pragma once

#include "platform/math/color.h"
#include "platform/scene/object.h"

namespace kerb {

struct MarkerLook {
    const char* icon;  ///< a Material Icons symbol
    Color color;
};

inline constexpr MarkerLook kClientMarker{"local_taxi", Rgb(0xFFC629)};
inline constexpr MarkerLook kBusStopMarker{"directions_bus", Rgb(0xFFC629)};
inline constexpr MarkerLook kFuelMarker{"local_gas_station", Rgb(0xFF8A4C)};
inline constexpr MarkerLook kServiceMarker{"build", Rgb(0x5AB4FF)};
inline constexpr MarkerLook kDealerMarker{"directions_car", Rgb(0xC792FF)};
inline constexpr MarkerLook kHomeMarker{"home", Rgb(0xF5F7FA)};

/// A glowing parking bay of `size` (width, length) with a pin turning above it. It has that size when the
/// object answered has the scale `shownAtScale`.
Ref<Object> AddParkingMarker(Ref<Object> parent, const MarkerLook& look, Vec2 size, float shownAtScale);

/// The speech bubble over a waiting client, seen from -z and +z; its child "VIP" is the badge.
Ref<Object> AddHailBubble(Ref<Object> parent, Vec3 position);

/// Makes `object` turn about its y axis for ever.
void Spin(Ref<Object> object, float secondsForATurn);

}  // namespace kerb
