#pragma once

namespace kerb {

struct Scenery;

/// Surfaces the yard of each LevelSite and builds what stands around it. The ground must be there.
void AddLevelSites(Scenery& scenery);

}  // namespace kerb
