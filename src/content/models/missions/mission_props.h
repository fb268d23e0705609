// The things that missions are about, at the city's scale. Each is a shape that stands on its origin and
// looks along +z, unless said: `TentShape().AddTo(parent, "Tent", place)`. None has a collider.
#pragma once

#include "content/models/kit/mesh_builder.h"

namespace kerb {

// Rescue
/// 10 wide, 12 deep and 6 high, open at the front.
Shape TentShape();
/// A painted circle 18 across.
Shape HelipadShape();
/// 1.6 across.
Shape LandmineShape();
Shape MineWarningShape();
/// On wheels, 3 long, with its mattress 1.2 up.
Shape StretcherShape();

// Building site
/// The post of a barrier. The arm's pivot is at kGatePivot.
Shape GatePostShape();
inline constexpr Vec3 kGatePivot{0, 1.7f, 0.55f};
/// Reaches along +x from its origin; a positive roll raises it.
Shape GateArmShape(float length);
/// A striped fence along x, centred.
Shape SiteFenceShape(float length);

// Freight
/// A belt that runs along z, centred, with its top at y 0. Its legs go down by `height`, and stay `overhang`
/// short of the front end.
Shape ConveyorShape(float length, float width, float height, float overhang);
/// These three are centred on their origin.
Shape BoulderShape(float radius);
Shape ParcelShape(Vec3 size);
Shape HayBaleShape(Vec3 size);
/// A dark patch of rubble within a striped line, flat enough to drive over.
Shape DumpPitShape(Vec2 size);

// Fire fighting
/// A heap of charred crates and drums, 4 across and 2.5 high, for flames to stand on.
Shape BurntStackShape();
/// Lies along x, centred, 1.4 thick: for the chainsaw.
Shape FallenTreeShape(float length);
/// A boarded-up doorway 4 wide and 4 high: for the axe.
Shape BoardedDoorShape();

/// For ToolSocket(): at a figure's own scale, with the grip at the origin and the handle along z.
enum class FiremanTool { Extinguisher, Chainsaw, Axe, Wrench };
Shape ToolShape(FiremanTool tool);

}  // namespace kerb
