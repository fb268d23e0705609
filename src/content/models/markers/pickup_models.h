// What floats over the lanes to be driven through. Each model is about two units across, around its origin.
#pragma once

#include "content/models/kit/mesh_builder.h"

namespace kerb {

Shape CoinModel();
Shape CashBundleModel();
Shape MoneyBagModel();
Shape JerrycanModel();
Shape ToolboxModel();

/// A star of rays to go behind a pickup, seen from -z.
Shape PickupGlow(Color color);

}  // namespace kerb
