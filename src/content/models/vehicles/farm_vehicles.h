#pragma once

#include "content/models/vehicles/work_vehicles.h"

namespace kerb {

WorkModel AddTractor(Ref<Object> parent);
/// An empty four-wheeled wagon with a drawbar.
WorkModel AddWagon(Ref<Object> parent);

}  // namespace kerb
