// Buildings of which a town has one, to steer by. Each stands on `place` and looks along `yaw`.
#pragma once

#include "content/models/city/scenery.h"

namespace kerb {

/// With a clock tower. 48 wide, and 22 deep behind `place`.
void AddTownHall(Scenery& scenery, Vec2 place, float yaw);
/// With a spire. 22 wide, and 44 deep behind `place`.
void AddChurch(Scenery& scenery, Vec2 place, float yaw);
/// With a portico and a dome. 58 wide, and 34 deep behind `place`.
void AddMuseum(Scenery& scenery, Vec2 place, float yaw);
void AddRadioTower(Scenery& scenery, Vec2 place);
/// On a rock of its own in the sea.
void AddLighthouse(Scenery& scenery, Vec2 place);
/// It turns. 56 across and 12 deep.
void AddBigWheel(Scenery& scenery, Vec2 place, float yaw);
/// Far scenery: its cables run between two places in the sea, and its deck on to an island at each end.
void AddSuspensionBridge(Scenery& scenery, Vec2 from, Vec2 to);
/// 14 across.
void AddFountain(Scenery& scenery, Vec2 place);
/// 16 across.
void AddBandstand(Scenery& scenery, Vec2 place);

}  // namespace kerb
