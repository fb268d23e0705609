#pragma once

#include <vector>

#include "content/models/city/buildings/facades.h"
#include "content/models/city/scenery.h"

namespace kerb {

enum class Roof {
    Flat,     ///< behind a cornice
    Pitched,  ///< its ridge along the street
    Gable,    ///< its ridge away from the street
    Stepped,  ///< the same behind a stepped gable
    Mansard,
    Hipped,
    Tower,  ///< flat, with a tower standing on it
};

enum class GroundFloor { Shops, FrontDoor, Lobby, LoadingDoors };

/// A kind of building. Each one that is built picks from the lists, so repeat an entry to make it likelier.
struct BuildingStyle {
    std::vector<WallFamily> walls;
    std::vector<Roof> roofs;
    std::vector<GroundFloor> groundFloors;
    glm::ivec2 storeys{3, 5};  ///< least and most
    float width = 14;          ///< along the street, give or take a quarter
    float depth = 18;
    float garden = 0;  ///< the depth of the front garden; a building that has one stands free
    glm::ivec2 towerStoreys{10, 24};
};

/// The ready-made styles.
namespace style {
extern const BuildingStyle kBrickTerrace;
extern const BuildingStyle kHarbourTerrace;  ///< narrow, gabled and brightly painted
extern const BuildingStyle kMansions;        ///< stone, along the avenues
extern const BuildingStyle kFlats;
extern const BuildingStyle kTowers;
extern const BuildingStyle kHouses;
extern const BuildingStyle kWarehouses;
}  // namespace style

/// The land for one building.
struct Lot {
    Vec2 front;     ///< the middle of its edge on the street
    float yaw = 0;  ///< towards the street
    float width = 14;
    /// Whether a side shows, and so has windows, or stands against a neighbour. As seen from within.
    bool isOpenLeft = true;
    bool isOpenRight = true;
};

Ref<Object> AddBuilding(Scenery& scenery, const Lot& lot, const BuildingStyle& style);

/// Buildings side by side on the right hand of a line, facing it, but not on any of `keepClear`.
void AddRow(Scenery& scenery, Vec2 from, Vec2 to, const BuildingStyle& style,
            const std::vector<Rect>& keepClear = {});
/// Lines all four sides of `area`, which begins at the back of the pavement. The north and south rows have
/// the corners.
void LineBlock(Scenery& scenery, Rect area, const BuildingStyle& northAndSouth,
               const BuildingStyle& eastAndWest, const std::vector<Rect>& keepClear = {});

}  // namespace kerb
