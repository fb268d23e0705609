// Laying flat shapes on the scenery's relief, for roads, pavements and land.
#pragma once

#include "content/models/city/scenery.h"

namespace kerb {

/// Between a surface and what is painted or laid on it.
inline constexpr float kLayerGap = 0.03f;
/// The real ground is drawn up to the far clip; its likeness lies under it and starts well before that.
inline constexpr float kFarGroundFrom = 260;
inline constexpr float kFarGroundDrop = 0.25f;

/// Lays an outline on the relief, `lift` above the roads, cut wherever the ground bends.
void Drape(MeshBuilder& mesh, const Scenery& scenery, Outline outline, float lift);
/// Quads between two lines of as many points, the second on the first's right hand.
void AddBand(MeshBuilder& mesh, const Polyline& left, const Polyline& right, bool isLoop);
/// The plain likeness of a piece of ground, for the distance.
void AddFarGround(Scenery& scenery, const Outline& outline, Color color, float lift);
/// Ground that is only seen, from up to `distance` away: nothing stands on it, and it casts no shadow.
void AddOverlay(Scenery& scenery, const MeshBuilder& mesh, const char* name, float distance = kInfinity);

}  // namespace kerb
