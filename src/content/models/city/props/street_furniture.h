#pragma once

#include <optional>

#include "content/models/city/nature/greenery.h"

namespace kerb {

/// Each stands on its origin and looks along +z.
enum class Prop {
    Bench,
    Bin,
    Hydrant,
    PostBox,
    Planter,
    Bollard,
    PosterColumn,
    PhoneBox,
    CafeTable,
    MarketStall,
    Shelter,  ///< 9 along the kerb and 2.4 deep, with its stop sign
    Crates,
    Barrel,
    Cone,
};

/// For objects of one's own that are to move.
const Shape& PropShape(Prop prop);
/// Solid and static.
Ref<Object> AddProp(Scenery& scenery, Prop prop, Vec2 place, float yaw = 0);

/// A solid car of any shape and colour, `lift` above the land.
void AddParkedCar(Scenery& scenery, Vec2 place, float yaw, float lift = 0);
/// A row of painted bays from `first` on, each to the right of the last, most with a car that looks along
/// `yaw`.
void AddParkingBays(Scenery& scenery, Vec2 first, float yaw, int count);

enum class LampPost {
    Mast,    ///< tall, with an arm along +z
    Lantern  ///< of cast iron
};

void AddLampPost(Scenery& scenery, LampPost kind, Vec2 place, float yaw = 0);
/// A pool of light at night under `position`, in the parent's space.
Ref<Object> AddNightLight(Ref<Object> parent, Vec3 position, float range);

/// A string of flags between two house fronts.
void AddBunting(Scenery& scenery, Vec2 from, Vec2 to);

/// What lines a pavement.
struct KerbDressing {
    LampPost lamp = LampPost::Mast;
    std::optional<Tree> tree = Tree::Plane;
    std::vector<Prop> props = {Prop::Bench, Prop::Bin, Prop::Hydrant};
};

/// Lamps, trees and props in turn along a straight kerb that has its pavement on the right hand. They keep
/// close to the kerb, and away from its two ends and from `keepClear`.
void DressKerb(Scenery& scenery, Vec2 from, Vec2 to, const KerbDressing& dressing,
               const std::vector<Rect>& keepClear = {});

}  // namespace kerb
