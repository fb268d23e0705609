// What the files that model a building share. A building's front is at z 0 and looks along +z.
#pragma once

#include "content/models/city/buildings/buildings.h"

namespace kerb {

/// A building being modelled.
struct BuildingDraft {
    Dice& dice;
    int& shopsOpened;
    Facade facade;
    float width;
    float depth;
    float eaves;  ///< the height of the walls
    bool isFreeStanding;
    bool hasAwnings;

    MeshBuilder body = MeshBuilder();
    MeshBuilder detail = MeshBuilder();  ///< seen only from near by
    MeshBuilder far = MeshBuilder();
};

/// How many windows fit along a wall.
inline int BaysAlong(float length) { return std::max(1, static_cast<int>(std::round(length / kBayWidth))); }

void AddRoof(BuildingDraft& draft, Roof roof);
/// Stands a tower of that many storeys on the flat roof.
void AddTower(BuildingDraft& draft, int storeys);
/// A box of one of the towers' skins, without a top, in the brush's colour.
void AddSkinnedWalls(MeshBuilder& mesh, TowerSkin skin, const Outline& plan, float bottom, float top,
                     Dice& dice);

}  // namespace kerb
