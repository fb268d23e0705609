// Walls with windows. Low buildings share one atlas of storey-high strips; towers have pictures that repeat.
#pragma once

#include "platform/math/random.h"
#include "platform/render/material.h"

namespace kerb {

inline constexpr float kStoreyHeight = 4.8f;
/// The width of wall that goes with one window.
inline constexpr float kBayWidth = 4.8f;

enum class WallFamily { Brick, Stucco, Stone, Flats, Boards, Mill, Shed };

/// One strip of the atlas: a storey of one wall, with colours for the trim that is modelled.
struct Facade {
    int strip = 0;
    Color wall;
    Color trim;

    /// The part of the atlas that shows `bays` windows. A different `firstBay` lights different ones.
    Rect Cell(int firstBay, int bays) const;
};

Facade PickFacade(WallFamily family, Dice& dice);
const MaterialPtr& FacadeMaterial();
/// The glass alone of a tall window that is lit at night.
Rect PaneCell();

/// These are pale and take their colour from the vertices.
enum class TowerSkin { Glass, Ribbons, Piers };

const MaterialPtr& TowerMaterial(TowerSkin skin);
Rect TowerCell(int firstBay, int firstStorey, int bays, int storeys);

/// What a window's alpha is painted with, so that it mirrors the sky.
inline constexpr float kGlassAlpha = 0.5f;

}  // namespace kerb
