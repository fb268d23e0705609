/*
 * Holds the building styles that AddRow and LineBlock are given, as plain constant data. An entry
 * repeated in a list takes a larger share of it, so adding or removing one shifts the mix. In
 * building_rows.cpp, `width` is a target from which the number of buildings follows, and `depth`
 * decides how much ground has to be clear.
 */
#include "content/models/city/buildings/buildings.h"

namespace kerb::style {

using enum WallFamily;
using enum GroundFloor;

// Storeys are the lowest, then the highest; LineBlock compares one style's first with another's
// second, so the order matters.
const BuildingStyle kBrickTerrace{.walls = {Brick, Brick, Brick, Stucco, Stucco},
                                  .roofs = {Roof::Flat, Roof::Pitched, Roof::Pitched, Roof::Mansard},
                                  .groundFloors = {Shops, Shops, Shops, FrontDoor},
                                  .storeys = {3, 4},
                                  .width = 16};

const BuildingStyle kHarbourTerrace{.walls = {Stucco, Stucco, Stucco, Brick},
                                    .roofs = {Roof::Gable, Roof::Gable, Roof::Stepped, Roof::Pitched},
                                    .groundFloors = {Shops, Shops, Shops, FrontDoor},
                                    .storeys = {3, 4},
                                    .width = 14};

const BuildingStyle kMansions{.walls = {Stone, Stone, Stucco, Brick},
                              .roofs = {Roof::Mansard, Roof::Mansard, Roof::Flat},
                              .groundFloors = {Shops},
                              .storeys = {4, 6},
                              .width = 26,
                              .depth = 20};

// At this width a stretch shorter than 15.4 stays empty.
const BuildingStyle kFlats{.walls = {Flats, Flats, Flats, Brick},
                           .roofs = {Roof::Flat},
                           .groundFloors = {Shops, Shops, Lobby},
                           .storeys = {4, 7},
                           .width = 28,
                           .depth = 20};

// With this depth along the north and south, LineBlock fills the other two sides only if the block
// is more than 72 high.
const BuildingStyle kTowers{.walls = {Stone, Stone, Flats},
                            .roofs = {Roof::Tower},
                            .groundFloors = {Shops, Lobby},
                            .storeys = {2, 3},
                            .width = 44,
                            .depth = 36};

// Equal bounds fix the height at two storeys.
const BuildingStyle kHouses{.walls = {Boards, Boards, Boards, Stucco},
                            .roofs = {Roof::Gable, Roof::Hipped, Roof::Pitched},
                            .groundFloors = {FrontDoor},
                            .storeys = {2, 2},
                            .width = 27,
                            .depth = 21,
                            .garden = 7};

// A free stretch of 100 gets three of these, about 33 wide each before the boundaries are shifted.
const BuildingStyle kWarehouses{.walls = {Mill, Mill, Shed},
                                .roofs = {Roof::Gable, Roof::Gable, Roof::Flat},
                                .groundFloors = {LoadingDoors},
                                .storeys = {2, 3},
                                .width = 30,
                                .depth = 28};

}  // namespace kerb::style
