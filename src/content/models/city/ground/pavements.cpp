// Kerbs, and the pavements behind them.
#include "content/models/city/ground/draping.h"
#include "content/models/city/ground/roads.h"

namespace kerb {
namespace {

constexpr Color kKerbstone = Rgb(0xE4E1DA);

Polyline Lifted(Polyline line, float by) {
    for (Vec3& point : line) point.y += by;
    return line;
}

Outline PlanOf(const Polyline& line) {
    Outline plan;
    for (const Vec3 point : line) {
        // Once the inset uses up the corner radius, KerbAround gives the same point several times.
        // A polygon wants it once, whereas AddBand needs the repeats to keep its lines equally
        // long.
        if (plan.empty() || Distance(plan.back(), PlaceOf(point)) > 0.01f) plan.push_back(PlaceOf(point));
    }
    return plan;
}

}  // namespace

// The returned function holds copies of the block and radius, so it may outlive this call. It
// gives 4 points at each of 4 corners, 16 whatever the inset.
KerbLine KerbAround(Rect block, float cornerRadius) {
    return [=](float inset) {
        constexpr int kSteps = 3;
        // Up to the corner radius the arc's centre stays put and the arc shrinks: with 3.75, an
        // inset of 1 leaves 2.75. Beyond that the corner is sharp and moves in with the inset.
        const float radius = std::max(cornerRadius - inset, 0.0f);
        Polyline points;
        float yaw = 180;
        for (const Vec2 centre : CornersOf(InsetArea(block, inset + radius))) {
            for (int i = 0; i <= kSteps; ++i) {
                points.push_back(Vec3{centre.x, 0, centre.y} +
                                 Euler(0, yaw + 90.0f * i / kSteps, 0) * kForward * radius);
            }
            yaw += 90;
        }
        return points;
    };
}

void AddPavement(Scenery& scenery, const KerbLine& kerb, const Covering& covering) {
    const Polyline gutter = kerb(0);
    // The face of the kerb leans in by 0.12 as it rises. Heights count from 0 and not from the
    // relief, hence the need for a level block.
    const Polyline edge = Lifted(kerb(0.12f), kKerbHeight);
    const Polyline front = Lifted(kerb(0.65f), kKerbHeight);
    const Polyline back = Lifted(kerb(kPavementWidth), kKerbHeight);

    MeshBuilder seen;
    AddBand(Cover(seen, {covering.surface, kKerbstone.Shaded(0.85f)}), gutter, edge, true);
    AddBand(seen.Texel({0.1f, 0.08f}).Paint(kKerbstone), edge, front, true);
    AddBand(Cover(seen, covering), front, back, true);
    AddOverlay(scenery, seen, "Pavement");

    // To wheels and bumpers the kerb is a slope, so that it never stops a car dead.
    MeshBuilder footing;
    // This slope takes a whole unit to reach the height that the seen kerb reaches within 0.12.
    const Polyline top = Lifted(kerb(1), kKerbHeight);
    AddBand(footing, gutter, top, true);
    AddBand(footing, top, back, true);
    scenery.AddFooting(footing);
}

void AddBlockGround(Scenery& scenery, const KerbLine& kerb, const Covering& land, const Covering& pavement) {
    AddPavement(scenery, kerb, pavement);
    MeshBuilder mesh;
    Drape(Cover(mesh, land), scenery, PlanOf(kerb(kPavementWidth)), kKerbHeight);
    scenery.AddGround(mesh);
    // With the default radius of 3.75 the corners have shrunk to points at this inset, so the
    // likeness is a rectangle of four corners.
    AddFarGround(scenery, PlanOf(kerb(3.75f)), land.color, kKerbHeight);
}

void AddKerbRamp(Scenery& scenery, Vec2 from, Vec2 to) {
    const Vec3 start = scenery.OnRoad(from);
    const Vec3 end = scenery.OnRoad(to);
    const Vec3 along = Normalized(end - start);
    // Up crossed with the direction of travel points to the right, where the pavement is:
    // travelling along +z it gives +x.
    const Vec3 inward = Cross(kUp, along);
    const Vec3 up = inward * 0.12f + kUp * kKerbHeight;
    const Vec3 out = inward * -1.2f + kUp * kLayerGap;
    MeshBuilder ramp;
    // The sloping face stops one unit short of both ends, where the triangles bring it down to the
    // road. The ramp must therefore be longer than 2.
    Cover(ramp, kYardCovering)
        .Quad(start + out + along, end + out - along, end + up - along, start + up + along);
    ramp.Triangle(start, start + out + along, start + up + along)
        .Triangle(end, end + up - along, end + out - along);
    scenery.AddGround(ramp);
}

}  // namespace kerb
