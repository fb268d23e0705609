#pragma once

#include <string>
#include <vector>

#include "content/models/city/ground/surfaces.h"
#include "content/models/kit/mesh_builder.h"
#include "platform/math/random.h"
#include "platform/scene/object.h"

namespace kerb {

inline constexpr float kKerbHeight = 0.34f;
inline constexpr float kPavementWidth = 5;

/// How far from the camera each kind of thing is drawn.
namespace sight {
inline constexpr float kSmallProps = 130;
inline constexpr float kFineDetail = 190;
inline constexpr float kRoadPaint = 260;
inline constexpr float kBuildings = 310;  ///< beyond it the skyline's plain stand-ins take over
}  // namespace sight

/// A town under construction: the root objects that its parts are sorted into, and the lie of its land.
/// Everything in the city kit is added to one of these. Places are (x, z) in the world.
struct Scenery {
    /// Makes the roots in the running scene. The same seed gives the same town.
    explicit Scenery(uint64_t seed);

    Ref<Object> ground;     ///< "City Ground"
    Ref<Object> buildings;  ///< "City Buildings", with all else that no quality level may hide
    Ref<Object> lamps;      ///< "City Lamps"
    Ref<Object> trees;      ///< "City Trees"
    Ref<Object> props;      ///< "City Props"
    Ref<Object> details;    ///< "City Fine Detail": awnings, balconies, chimneys
    Ref<Object> skyline;    ///< "City Skyline": all that is seen beyond the far clip

    /// The light of each street lamp. It shows only at night, and may be switched off.
    std::vector<Ref<Object>> lampGlows;
    /// What the objects that carry the ground's colliders are called.
    std::string groundName = "Ground";
    /// The height of the roads as (z, height) in rising z, level before the first and after the last.
    Outline relief;
    Dice dice;
    /// Shops are opened in turn, so that no two neighbours have the same name.
    int shopsOpened = 0;
    /// Fronts that stand in these leave the pavement free of awnings.
    std::vector<Rect> withoutAwnings;

    float RoadHeight(float z) const;
    Vec3 OnRoad(Vec2 place) const { return {place.x, RoadHeight(place.y), place.y}; }
    /// At the height of the pavements.
    Vec3 OnLand(Vec2 place) const { return OnRoad(place) + kUp * kKerbHeight; }

    /// Adds a mesh in world space that is both seen and driven on.
    void AddGround(const MeshBuilder& mesh);
    /// The same for one that is only driven on.
    void AddFooting(const MeshBuilder& mesh);
    /// Adds the cheap likeness of something that is drawn only up to `from`.
    void AddFarLikeness(const Shape& shape, float from, Vec3 position = kZero, float yaw = 0);
    /// Adds something that is its own far likeness, and so is seen from everywhere.
    Ref<Object> AddLandmark(const char* name, const Shape& shape, Vec3 position, float yaw = 0);
    /// An unseen barrier, far higher than a car can jump, that does a car no damage.
    void AddInvisibleWall(Vec2 from, Vec2 to);
};

constexpr Vec2 PlaceOf(Vec3 point) { return {point.x, point.z}; }
/// A rectangle on the map by its edges.
constexpr Rect AreaBetween(float west, float south, float east, float north) {
    return {west, south, east - west, north - south};
}
constexpr Rect InsetArea(Rect area, float by) {
    return {area.x + by, area.y + by, area.width - 2 * by, area.height - 2 * by};
}
/// Clockwise from the south-west, so that the area lies on the right hand.
Outline CornersOf(Rect area);
bool IsWithinAny(const std::vector<Rect>& areas, Vec2 place, float margin = 0);

/// Sets the brush to a covering.
MeshBuilder& Cover(MeshBuilder& mesh, const Covering& covering);
/// Sets the brush to a plain colour, without a picture.
MeshBuilder& Plain(MeshBuilder& mesh, Color color);
/// The same in the one material that far likenesses share.
MeshBuilder& FarPlain(MeshBuilder& mesh, Color color);

/// Gives `object` a renderer that is drawn up to `distance`.
Ref<MeshRenderer> ShowWithin(float distance, const Shape& shape, Ref<Object> object);
/// Gives `object` a solid box between two corners in its own space.
void AddSolidBox(Ref<Object> object, Vec3 corner, Vec3 opposite);

}  // namespace kerb
