// Trees, flower beds, hedges, fences and garden walls.
#pragma once

#include <array>
#include <span>

#include "content/models/city/scenery.h"

namespace kerb {

enum class Tree { Plane, Lime, Blossom, Maple, Poplar, Pine, Palm, Bush };

inline constexpr std::array kGardenTrees{Tree::Lime,   Tree::Blossom, Tree::Maple,
                                         Tree::Poplar, Tree::Pine,    Tree::Plane};
inline constexpr std::array kParkTrees{Tree::Plane, Tree::Plane,   Tree::Lime,  Tree::Lime,
                                       Tree::Maple, Tree::Blossom, Tree::Poplar};
inline constexpr std::array kWoodTrees{Tree::Pine, Tree::Pine, Tree::Plane, Tree::Lime};

/// For objects of one's own that are to move.
const Shape& TreeShape(Tree kind);
/// Each is turned and sized a little differently. `size` 1 fits on a pavement.
void AddTree(Scenery& scenery, Tree kind, Vec2 place, float size = 1);
/// The same on ground that does not follow the relief.
void AddTreeAt(Scenery& scenery, Tree kind, Vec3 foot, float size = 1);
/// A few triangles that pass for a tree where no one comes near.
void AddFarTree(Scenery& scenery, Tree kind, Vec3 foot);
/// Big trees about `spacing` apart all over `area`, wherever `isFree` allows. They show on the skyline too.
void ScatterTrees(Scenery& scenery, Rect area, float spacing, std::span<const Tree> kinds,
                  const std::function<bool(Vec2)>& isFree = nullptr);

/// A low round mound of flowers.
void AddFlowerBed(Scenery& scenery, Vec2 place, float radius);

enum class Boundary {
    Hedge,
    Pickets,
    Railing,
    Kerb,      ///< of stone, knee high
    Wall,      ///< of stone, chest high
    HighWall,  ///< hides what is behind it from a driver
};

/// A straight, solid stretch.
void AddBoundary(Scenery& scenery, Boundary kind, Vec2 from, Vec2 to);
void AddBoundary(Scenery& scenery, Boundary kind, const Outline& line);

}  // namespace kerb
