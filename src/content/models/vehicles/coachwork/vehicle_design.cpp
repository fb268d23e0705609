/*
 * Works out the outlines of doors and windows, and the body's bounds, from a design's numbers. The
 * cabin, the last hull, decides how far glass reaches at each height; doors and side windows are
 * cut to those slopes by one shared step, while end panes take their width from the cabin's walls.
 */
#include "content/models/vehicles/coachwork/vehicle_design.h"

namespace kerb {
namespace {

float ShareOfHeight(const Hull& hull, float y, float z) {
    return InverseLerp(hull.bottom, CurveAt(hull.top, z), y);
}

/// A rectangle in the side view, less what lies more than `margin` beyond the slopes of the side windows.
Outline WithinPillars(const VehicleDesign& design, Interval z, Interval y, float margin) {
    const auto [low, high] = design.glazing.height;
    const Interval below = GlassReach(design, low);
    const Interval above = GlassReach(design, high);
    Outline outline{{z.from, y.from}, {z.to, y.from}, {z.to, y.to}, {z.from, y.to}};
    // Each cut's normal is square to the line from the glass's lower end to its upper one and
    // points at the part to drop. The line runs on past both heights, so it shapes whole doors
    // too.
    outline = Trimmed(outline, {below.to + margin, low}, {high - low, below.to - above.to});
    return Trimmed(outline, {below.from - margin, low}, {low - high, above.from - below.from});
}

}  // namespace

Interval GlassReach(const VehicleDesign& design, float y) {
    const Hull& cabin = design.hulls.back();
    // Each end is measured under the roof's height at its own last key, as the roof may slope.
    const float behind = CurveAt(cabin.tail, ShareOfHeight(cabin, y, cabin.tail.back().y));
    const float ahead = CurveAt(cabin.nose, ShareOfHeight(cabin, y, cabin.nose.back().y));
    return {behind + cabin.tailRound * 0.45f + design.glazing.rearPillar,
            ahead - cabin.noseRound * 0.45f - 0.12f};
}

Outline DoorOutline(const VehicleDesign& design, size_t index) {
    constexpr Vec2 kOverArch{-0.82f, -0.57f};
    const Interval height{design.hulls.front().bottom + 0.14f, design.glazing.height.to + 0.05f};
    const Outline door =
        WithinPillars(design, {design.doorSeams[index], design.doorSeams[index + 1]}, height, 0.1f);
    const Vec2 hub{design.axles.rear, design.axles.radius};
    // `kOverArch` is about one unit long and points back at the hub, so with default axles the cut
    // passes 0.76 from it.
    return Trimmed(door, hub - kOverArch * (ArchRadius(design.axles) + 0.12f), kOverArch);
}

Outline SideGlass(const VehicleDesign& design) {
    const Bounds bounds = BodyBounds(design);
    const Interval length = design.glazing.length;
    return WithinPillars(design, {std::max(length.from, bounds.min.z), std::min(length.to, bounds.max.z)},
                         design.glazing.height, 0);
}

std::vector<Outline> SidePanes(const VehicleDesign& design) {
    constexpr float kHalfPillar = 0.06f;
    const Glazing& glazing = design.glazing;
    const Bounds bounds = BodyBounds(design);
    std::vector<float> edges = glazing.pillars;
    edges.insert(edges.begin(), std::max(glazing.length.from, bounds.min.z));
    edges.push_back(std::min(glazing.length.to, bounds.max.z));
    std::vector<Outline> panes;
    for (size_t i = 1; i < edges.size(); ++i) {
        Outline pane =
            WithinPillars(design, {edges[i - 1] + kHalfPillar, edges[i] - kHalfPillar}, glazing.height, 0);
        // Two pillars make up to three panes, 0.12 apart. One that the slopes cut away entirely is
        // left out, so indices may shift.
        if (pane.size() >= 3) panes.push_back(std::move(pane));
    }
    return panes;
}

Outline EndPane(const VehicleDesign& design, Interval height) {
    const Hull& cabin = design.hulls.back();
    // 0.93 at a squareness of 4, 0.87 for an ellipse.
    const float share = std::pow(0.866f, 2 / cabin.squareness);  // Where the end's picture meets the side's.
    const auto halfWidth = [&](float y) {
        return CurveAt(cabin.side, ShareOfHeight(cabin, y, 0)) * share - 0.07f;
    };
    return {{-halfWidth(height.from), height.from},
            {halfWidth(height.from), height.from},
            {halfWidth(height.to), height.to},
            {-halfWidth(height.to), height.to}};
}

// The zeros stretch the box down to the ground, even where a hull's bottom is higher.
Bounds BodyBounds(const VehicleDesign& design) {
    Bounds bounds;
    for (const Hull& hull : design.hulls) {
        for (const Vec2 key : hull.top) bounds.Include({0, key.y + hull.crown, 0});
        for (const Vec2 key : hull.tail) bounds.Include({0, 0, key.y});
        for (const Vec2 key : hull.nose) bounds.Include({0, 0, key.y});
        for (const Vec2 key : hull.side) {
            bounds.Include({key.y, 0, 0});
            bounds.Include({-key.y, 0, 0});
        }
    }
    return bounds;
}

}  // namespace kerb
