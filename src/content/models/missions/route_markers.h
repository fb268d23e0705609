// What shows the way in a level. These are models only, without colliders or game components.
#pragma once

#include "content/models/markers/markers.h"

namespace kerb {

inline constexpr MarkerLook kCheckpointMarker{"keyboard_double_arrow_down", Rgb(0xFFC629)};
inline constexpr MarkerLook kFinishMarker{"sports_score", Rgb(0x3DDC84)};
inline constexpr MarkerLook kHoldMarker{"local_parking", Rgb(0x4FB8FF)};

/// A ring on the road under a column of light and a sign. It is one renderer, "Beacon", which may be turned
/// about its y axis.
Ref<Object> AddBeacon(Ref<Object> parent, const MarkerLook& look, float radius);

/// Gives `object` an arrow 2.4 long that points along its +z.
void AttachCompassArrow(Ref<Object> object);

/// Flat and unlit, for the radar: each is 1 across, lies in its x and y, and is seen from -z and +z.
Ref<Object> AddRadarDot(Ref<Object> parent, Color color);
/// Points along its +y.
Ref<Object> AddRadarArrow(Ref<Object> parent, Color color);

}  // namespace kerb
