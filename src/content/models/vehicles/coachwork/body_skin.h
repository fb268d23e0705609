#pragma once

#include <optional>
#include <vector>

#include "content/models/vehicles/coachwork/vehicle_design.h"

namespace kerb {

/// The side from which a vehicle is seen. Its picture's axes are (z, y) from either side, (x, y) from either
/// end and (x, z) from above.
enum class BodyView { Left, Right, Rear, Front, Top };

Vec2 Flatten(BodyView view, Vec3 position);
/// The direction from the vehicle to its viewer.
Vec3 TowardViewer(BodyView view);

struct SkinPoint {
    Vec3 position;
    Vec3 normal;
};

/// A convex piece of skin, and the view whose picture it wears.
struct SkinFacet {
    std::vector<SkinPoint> points;
    BodyView view;
};

/// All that is seen within a convex outline and is at least `depth` along TowardViewer().
struct Stencil {
    BodyView view;
    Outline outline;
    float depth = 0;
};

/// The outer surface of a body, from which arches, doors and lamps are cut.
struct BodySkin {
    std::vector<SkinFacet> facets;

    void Add(const Hull& hull, BodyDetail detail);
    /// Removes what is within the stencil and returns it.
    BodySkin CutOut(const Stencil& stencil);
    BodySkin CopyOf(const Stencil& stencil) const { return BodySkin(*this).CutOut(stencil); }
    /// The same surface, seen from its other side.
    BodySkin InsideOut() const;
    /// The nearest point that is seen at `at`.
    std::optional<SkinPoint> Hit(BodyView view, Vec2 at) const;
};

/// The right half of a hull's wall at one height, from the middle of one end to where its side begins.
Polyline HullEndContour(const Hull& hull, BodyView end, float y, BodyDetail detail);

}  // namespace kerb
