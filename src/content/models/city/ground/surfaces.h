#pragma once

#include "platform/render/material.h"

namespace kerb {

/// The repeating materials of the city. All are pale and take their colour from the vertices.
enum class Surface {
    Asphalt,
    Slabs,   ///< pavements and squares
    Setts,   ///< cobbles, and dressed stone on walls
    Grass,   ///< also sand, gravel and fields
    Tiles,   ///< pitched roofs
    Ribbed,  ///< containers, sheds, planks and furrows
    Leaves,
};

const MaterialPtr& SurfaceMaterial(Surface surface);
/// The units that one repeat of the picture covers.
Vec2 SurfaceRepeat(Surface surface);

/// Untextured; for the lines and stains that lie on a road.
const MaterialPtr& RoadPaintMaterial();
/// Untextured; shines at night.
const MaterialPtr& LampGlassMaterial();
/// Thin iron bars between two rails, cut out and seen from both sides.
const MaterialPtr& RailingMaterial();

/// A round cluster of pale leaves, cut out and seen from both sides.
const MaterialPtr& LeafSprayMaterial();

/// A surface and its colour.
struct Covering {
    Surface surface = Surface::Slabs;
    Color color = kWhite;
};

inline constexpr Covering kRoadCovering{Surface::Asphalt, Rgb(0x7E8088)};
inline constexpr Covering kYardCovering{Surface::Asphalt, Rgb(0xB4B2AC)};
inline constexpr Covering kPavementCovering{Surface::Slabs, Rgb(0xD9D3C7)};
inline constexpr Covering kPlazaCovering{Surface::Slabs, Rgb(0xE6CFAE)};
inline constexpr Covering kCobbleCovering{Surface::Setts, Rgb(0xD2B49A)};
inline constexpr Covering kStoneWallCovering{Surface::Setts, Rgb(0xBDB4A4)};
inline constexpr Covering kLawnCovering{Surface::Grass, Rgb(0x7FB552)};
inline constexpr Covering kGravelCovering{Surface::Grass, Rgb(0xE8D6AC)};

}  // namespace kerb
