#pragma once

#include "career/jobs/spots.h"
#include "content/models/markers/markers.h"

namespace kerb {

inline constexpr Vec2 kCarBay{5.4f, 11};

/// Gives `object`, which lies on the ground, a trigger that meets the player's car over a bay of that size.
void AddBayTrigger(Ref<Object> object, Vec2 size);

/// A park-here spot with its marker, as a child of whatever it serves.
Ref<Ridu2017PassengerCarDetectior> AddParkSpot(Ref<Object> owner, CarDetectorType type,
                                               const MarkerLook& look, Vec2 size = kCarBay);

}  // namespace kerb
