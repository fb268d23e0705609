// Open places among the buildings. Each furnishes an area of land that is already there.
#pragma once

#include "content/models/city/scenery.h"

namespace kerb {

/// A fountain, rows of stalls and café tables; at least 60 a side.
void AddMarketSquare(Scenery& scenery, Rect area);
/// A fountain between trees and benches; at least 34 a side.
void AddPlaza(Scenery& scenery, Rect area);
/// A round of gravel 30 across, with benches and flowers about it and room in the middle.
void AddCircus(Scenery& scenery, Vec2 centre);
/// Paths to a circus among trees, on a lawn of at least 70 a side.
void AddGarden(Scenery& scenery, Rect area);

}  // namespace kerb
