// Materials that models share, so that they merge and batch. All are white: the colour is in the vertices.
#pragma once

#include "platform/render/material.h"

namespace kerb {

/// Stone, cloth, wood, rubber.
const MaterialPtr& MatteMaterial();
/// Plastic and painted metal.
const MaterialPtr& SatinMaterial();
/// Car paint.
const MaterialPtr& GlossyMaterial();
/// Chrome, and glass that is not seen through.
const MaterialPtr& PolishedMaterial();
/// Glass that is seen through, as far as the vertices' alpha allows.
const MaterialPtr& ClearGlassMaterial();
/// Lamps and screens: as bright by night as by day.
const MaterialPtr& GlowingMaterial();
/// Unlit and blended by the vertices' alpha, for what lies on the ground: soft shadows, markers.
const MaterialPtr& GroundOverlayMaterial();

}  // namespace kerb
