// The steps by which AddOpenCityScenery() builds the city.
#pragma once

#include "content/models/city/props/street_furniture.h"
#include "content/scenes/city/street_plan.h"

namespace kerb {

/// The plots, and the mouth of the park's drive.
std::vector<Rect> Driveways();

/// Every block within the ring road; the park's are left as lawns.
void AddBlocks(Scenery& scenery);
void FurnishPark(Scenery& scenery);
/// The promenade, the piers and all that is in the bay. Returns the sea.
Ref<Object> AddWaterfront(Scenery& scenery);
/// What closes the city to the west, north and east, and the hills behind it.
void AddOutskirts(Scenery& scenery);

/// Where the city's level ground ends, with the quay as its south edge.
inline constexpr Rect kCityLand = AreaBetween(-560, StreetPlan::kShoreZ, 560, 620);
/// The back of the ring road's outer pavement, but for its rounded corners.
inline constexpr Rect kCityRim = AreaBetween(-500, -470, 500, 550);

}  // namespace kerb
