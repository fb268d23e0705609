#pragma once

#include "career/jobs/gps.h"

namespace kerb {

/// Marks `parent` on the phone's map with the symbol of its kind. Answers the pin.
Ref<Object> AddMapPin(Ref<Object> parent, Ridu2017GPSPin::PinType type);

}  // namespace kerb
