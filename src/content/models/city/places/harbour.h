// Water, and what stands by it and floats on it.
#pragma once

#include "content/models/city/scenery.h"

namespace kerb {

inline constexpr float kSeaLevel = -2.6f;

/// The sea south of `shore`'s north edge, out to the horizon, with a bed under `shore` that catches a car.
/// Returns the object at its surface, whose material is the water's.
Ref<Object> AddSea(Scenery& scenery, Rect shore);
/// A wall from the land's edge down into the sea, which lies on the line's right hand.
void AddQuayWall(Scenery& scenery, const Outline& line);
/// An oval of water within a solid stone rim.
void AddPond(Scenery& scenery, Vec2 centre, Vec2 size);
/// A jetty that runs south from the quay, with boats on either side.
void AddMoorings(Scenery& scenery, Vec2 root);

enum class Boat { Yacht, YachtUnderSail, Launch, Tug, Freighter };

/// With its bow towards +z and its waterline at y 0.
Shape BoatShape(Boat kind, Dice& dice);
void AddBoat(Scenery& scenery, Boat kind, Vec2 place, float yaw);
/// A gantry 8 by 16 at its feet whose boom reaches out along +z.
void AddCrane(Scenery& scenery, Vec2 place, float yaw);
/// Fills `area` with stacks of containers that lie east to west.
void AddContainers(Scenery& scenery, Rect area, int mostHigh = 3);

}  // namespace kerb
