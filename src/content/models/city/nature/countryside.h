// Farmland, and the works that stand in it. Buildings stand on `place` and look along `yaw`.
#pragma once

#include "content/models/city/ground/roads.h"

namespace kerb {

/// How far a verge runs from the asphalt until it has risen to the height of the land.
inline constexpr float kVergeWidth = 12.5f;

/// A gravel shoulder, a verge without a kerb, and the meadow within.
void AddMeadowGround(Scenery& scenery, const KerbLine& asphaltEdge);

enum class Crop { Wheat, Lavender, Cabbage };

/// Raised rows that run north, on ploughed soil.
void AddField(Scenery& scenery, Rect area, Crop crop);
/// Sheep within a fence.
void AddPasture(Scenery& scenery, Rect area);
void AddOrchard(Scenery& scenery, Rect area);
void AddHayRoll(Scenery& scenery, Vec2 place, float yaw);

/// 24 wide, and 22 deep behind `place`.
void AddBarn(Scenery& scenery, Vec2 place, float yaw, Color paint);
/// 11 across.
void AddSilo(Scenery& scenery, Vec2 place, float height);
/// 12 across. Its sails turn.
void AddWindmill(Scenery& scenery, Vec2 place, float yaw);

/// A craggy block of `size`.
void AddRock(Scenery& scenery, Vec2 place, Vec3 size, Color color);
void AddHeap(Scenery& scenery, Vec2 place, float radius, Color color);
/// The bare floors and columns of a house that is going up.
void AddBuildingFrame(Scenery& scenery, Rect area, int storeys);
void AddTowerCrane(Scenery& scenery, Vec2 place, float yaw);

struct SignFace;
/// A board 12 wide on two posts.
void AddSignBoard(Scenery& scenery, Vec2 place, float yaw, const SignFace& face);

}  // namespace kerb
