// Buildings, paving and street furniture that go together, for filling a block in a few lines.
#pragma once

#include "content/models/city/buildings/buildings.h"
#include "content/models/city/ground/roads.h"
#include "content/models/city/props/street_furniture.h"

namespace kerb {

enum class Quarter { OldTown, Quay, Port, Downtown, Avenues, Suburb, Park };

struct QuarterLook {
    const BuildingStyle* northAndSouth;  ///< none in a park
    const BuildingStyle* eastAndWest;
    Covering land;
    Covering pavement;
    KerbDressing kerb;
};

/// The blocks of a quarter differ a little.
QuarterLook PickQuarterLook(Quarter quarter, Dice& dice);

/// Lines `area`, which begins at the back of the pavement, with buildings, and plants the back gardens.
void BuildUp(Scenery& scenery, Rect area, const QuarterLook& look, const std::vector<Rect>& keepClear = {});

/// Closes a town to the west, north and east. Rows of buildings must already stand on those edges of `rim`,
/// wall to wall up to `townEnd` (a z); beyond it a wall runs behind the gardens. An unseen one runs all
/// along.
void CloseTheEdge(Scenery& scenery, Rect rim, float townEnd);

}  // namespace kerb
