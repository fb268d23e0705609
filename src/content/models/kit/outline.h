// Flat outlines and curves: what the mesh builder extrudes, turns and lofts.
#pragma once

#include <array>
#include <vector>

#include "platform/math/math.h"

namespace kerb {

/// Points in a plane. A closed outline does not repeat its first point, and may run either way round.
using Outline = std::vector<Vec2>;
/// Points in space: a path, or one cross-section of a loft.
using Polyline = std::vector<Vec3>;

/// These three are centred on the origin. `size` is the full width and height.
Outline EllipseOutline(Vec2 size, int sides);
Outline RoundedRectOutline(Vec2 size, float radius, int cornerSteps = 3);
/// Between an ellipse (`squareness` 2) and a rectangle (8 and more): torsos, cushions, lamps.
Outline SquircleOutline(Vec2 size, float squareness, int sides);
/// `steps` + 1 points; angles count from +x towards +y.
Outline ArcOutline(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps);
/// Replaces each corner of a closed outline with a curve that begins `radius` before it.
Outline RoundCorners(const Outline& outline, float radius, int cornerSteps = 3);

/// Lays an outline across an axis, around `center`. Its x and y become: z and y; x and z; x and y.
Polyline AcrossX(const Outline& outline, Vec3 center);
Polyline AcrossY(const Outline& outline, Vec3 center);
Polyline AcrossZ(const Outline& outline, Vec3 center);

/// A smooth curve through all of `points`, with `steps` pieces between each two.
Polyline SplineThrough(const Polyline& points, int steps);
/// The height at `x` of a smooth curve through `keys` (sorted by x) that never overshoots them.
float CurveAt(const Outline& keys, float x);

/// Positive when the outline runs from +x towards +y.
float SignedArea(const Outline& outline);
/// What is left of a convex outline behind the line through `point` that faces `outward`.
Outline Trimmed(const Outline& outline, Vec2 point, Vec2 outward);
/// Fills an outline that does not cross itself. The triangles run the same way round as the outline.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline);

}  // namespace kerb
