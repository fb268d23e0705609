// The three dials and two warning lamps, made alike for the screen's dashboard and for the cockpit's.
#pragma once

#include "platform/scene/object.h"

namespace kerb {

class Ridu2017CarClocks;

/// Builds the speedometer between the condition and fuel dials on `panel`, whose y points at the viewer and
/// whose z is up, and hands their needles, dials and lamps to `clocks`. At a `size` of 1 the speedometer is
/// 78 mm across, as it stands before the dashboard's camera.
void AddClockFaces(Ridu2017CarClocks& clocks, Ref<Object> panel, float size);
/// The same at the largest size that fits within `room` (metres across and up), centred on the panel's
/// origin.
void AddClockFacesWithin(Ridu2017CarClocks& clocks, Ref<Object> panel, Vec2 room);

}  // namespace kerb
