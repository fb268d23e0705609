// The mesh builder's shapes, each expressed as flat faces or as a grid of points.
#include "content/models/kit/mesh_builder.h"

namespace kerb {
namespace {

/// A viewer's right and up on a surface that looks along `facing`.
std::pair<Vec3, Vec3> AxesFacing(Vec3 facing) {
    facing = Normalized(facing);
    // Within about 2.6 degrees of vertical the cross product with up would nearly vanish, so
    // forward takes over. For floors and ceilings alike the viewer's up is then +z.
    const Vec3 right = Normalized(Cross(facing, std::abs(facing.y) > 0.999f ? kForward : kUp));
    return {right, Cross(right, facing)};
}

Vec3 Centroid(const Polyline& points) {
    Vec3 sum = kZero;
    for (const Vec3 point : points) sum += point;
    return sum / static_cast<float>(points.size());
}

/// Points the way from which the corners run clockwise; its length is twice the area.
Vec3 AreaVector(const Polyline& corners) {
    Vec3 sum = kZero;
    // A fan from the first corner. Triangles that a concave outline turns over count negatively,
    // so the sum stays right; fewer than three corners give zero.
    for (size_t i = 2; i < corners.size(); ++i)
        sum += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

Vec3 UnitOrZero(Vec3 v) { return v == kZero ? kZero : v / Length(v); }

/// Whether the sections run clockwise when seen from beyond the last one.
bool WindsForward(const std::vector<Polyline>& sections) {
    float sum = 0;
    for (size_t i = 1; i < sections.size(); ++i) {
        // Area times travel, as in a signed volume: positive if the side from which the sections
        // run clockwise faces the way they advance. Summing over all steps judges a bent path as a
        // whole.
        sum += Dot(AreaVector(sections[i - 1]) + AreaVector(sections[i]),
                   Centroid(sections[i]) - Centroid(sections[i - 1]));
    }
    return sum > 0;
}

Polyline Laid(const Outline& outline, Vec3 center, Vec3 right, Vec3 up) {
    Polyline points;
    points.reserve(outline.size());
    for (const Vec2 point : outline) points.push_back(center + right * point.x + up * point.y);
    return points;
}

Vec3 DirectionAt(const Polyline& path, size_t i) {
    // At an end of the path one of the two is zero and the other segment decides alone; in
    // between, the result halves the turn.
    const Vec3 arriving = i > 0 ? Normalized(path[i] - path[i - 1]) : kZero;
    const Vec3 leaving = i + 1 < path.size() ? Normalized(path[i + 1] - path[i]) : kZero;
    return Normalized(arriving + leaving);
}

Outline RectOutline(Vec2 size) {
    const Vec2 half = size * 0.5f;
    return {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
}

constexpr std::pair<BoxFaces, Vec3> kBoxSides[] = {{kFaceLeft, {-1, 0, 0}},   {kFaceRight, {1, 0, 0}},
                                                   {kFaceBottom, {0, -1, 0}}, {kFaceTop, {0, 1, 0}},
                                                   {kFaceBack, {0, 0, -1}},   {kFaceFront, {0, 0, 1}}};

}  // namespace

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = UnitOrZero(Cross(b - a, c - a));
    if (normal == kZero) return *this;
    return Triangle({a, normal, {0, 0}}, {b, normal, {0.5f, 1}}, {c, normal, {1, 0}});
}

MeshBuilder& MeshBuilder::Panel(Vec3 center, Vec2 size, Vec3 facing) {
    const auto [right, up] = AxesFacing(facing);
    const Vec3 x = right * (size.x / 2);
    const Vec3 y = up * (size.y / 2);
    return Quad(center - x - y, center - x + y, center + x + y, center + x - y);
}

MeshBuilder& MeshBuilder::Panel(Vec3 center, const Outline& outline, Vec3 facing) {
    const auto [right, up] = AxesFacing(facing);
    // The outline is already flat in the viewer's axes, so it serves as the 2D form that Polygon
    // has to compute.
    AddFace(Laid(outline, center, right, up), outline, Normalized(facing));
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(const Polyline& corners) {
    // No area means no side to face, so such a polygon is dropped, as is the cap of a tube that
    // ends in radius 0.
    const Vec3 normal = UnitOrZero(AreaVector(corners));
    if (normal == kZero) return *this;
    const auto [right, up] = AxesFacing(normal);
    Outline flat;
    for (const Vec3 corner : corners) flat.emplace_back(Dot(corner, right), Dot(corner, up));
    AddFace(corners, flat, normal);
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size, unsigned faces) {
    for (const auto& [face, facing] : kBoxSides) {
        if (!(faces & face)) continue;
        const auto [right, up] = AxesFacing(facing);
        // The axes run along x, y or z, so each dot product picks one component of `size`, and abs
        // drops its sign. The left face of a {2, 1, 3} box has its right along -z and comes out 3
        // wide and 1 high.
        Panel(center + facing * size * 0.5f, Vec2{std::abs(Dot(size, right)), std::abs(Dot(size, up))},
              facing);
    }
    return *this;
}

MeshBuilder& MeshBuilder::BoxBetween(Vec3 corner, Vec3 opposite, unsigned faces) {
    // Taking abs lets the two corners come in either order.
    return Box((corner + opposite) * 0.5f, glm::abs(opposite - corner), faces);
}

MeshBuilder& MeshBuilder::BevelBox(Vec3 center, Vec3 size, float bevel) {
    // Capped just under half the smallest side, so that `inner` stays positive and no face shrinks
    // to nothing: a smallest side of 0.1 allows 0.0499.
    bevel = std::min(bevel, std::min({size.x, size.y, size.z}) * 0.499f);
    const Vec3 inner = size * 0.5f - bevel;
    Batch& batch = BatchOf(brush.material);
    std::vector<Corner> corners;
    std::vector<uint32_t> points;
    // Each of the eight corners (bits: +x, +y, +z) has one point on each of the three faces that meet there.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 signs{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal = kZero;
            normal[axis] = signs[axis];
            const auto [right, up] = AxesFacing(normal);
            const Vec2 uv = Vec2{Dot(signs, right), Dot(signs, up)} * 0.5f + 0.5f;
            // Pushed out from the inner box along one axis only. For size {2.4, 0.1, 0.7} and
            // bevel 0.03, `inner` is {1.17, 0.02, 0.32} and the top point at +x, +z lies at {1.17,
            // 0.05, 0.32} from the centre. The bevels share these points and their axis normals,
            // which is what shades them round.
            corners.push_back({center + inner * signs + normal * bevel, normal, uv});
            points.push_back(AddPoint(batch, corners.back(), normal));
        }
    }
    const auto triangle = [&](int a, int b, int c) {
        const Vec3 origin = corners[a].position;
        // The box is convex around its centre, so an outward normal points away from it. Callers
        // can therefore list corners in either direction.
        if (Dot(Cross(corners[b].position - origin, corners[c].position - origin), origin - center) < 0)
            std::swap(b, c);
        AddTriangle(batch, points[a], points[b], points[c]);
    };
    const auto quad = [&](int a, int b, int c, int d) {
        triangle(a, b, c);
        triangle(a, c, d);
    };
    for (int corner = 0; corner < 8; ++corner) {
        // The triangles add up as 8 at the corners, 2 for each of 12 edges and 2 for each of 6
        // faces.
        triangle(corner * 3, corner * 3 + 1, corner * 3 + 2);
        for (int axis = 0; axis < 3; ++axis) {
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            const auto at = [corner](int bits, int face) { return (corner | bits) * 3 + face; };
            // An edge is built only from its lower end, where the axis bit is clear, and spans the
            // points of the two faces it joins.
            if (!(corner & 1 << axis)) quad(at(0, u), at(1 << axis, u), at(1 << axis, v), at(0, v));
            // A face is built only from the corner with both in-plane bits clear; the axis bit
            // tells the two opposite faces apart.
            if (!(corner & (1 << u | 1 << v)))
                quad(at(0, axis), at(1 << u, axis), at(1 << u | 1 << v, axis), at(1 << v, axis));
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 section, Caps caps) {
    return Sweep(RectOutline(section), {from, to}, caps);
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides, Caps caps) {
    return Cone(from, to, radius, radius, sides, caps);
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Caps caps) {
    // A radius of 0 collapses its ring into a pole for the grid.
    return Tube({from, to}, {fromRadius, toRadius}, sides, caps);
}

MeshBuilder& MeshBuilder::Sphere(Vec3 center, float radius, int sides) {
    return Ellipsoid(center, Vec3(radius), sides);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides) {
    Outline profile = ArcOutline({0, 0}, 1, -90, 90, std::max(2, sides / 2));
    // The cosine of 90 degrees is not exactly 0 in floating point, and the grid recognises a pole
    // by exact equality.
    profile.front().x = profile.back().x = 0;
    // The unit sphere gets its centre and radii from the placement. The scope must come before
    // Crease, as it also restores the brush once Lathe has run.
    const Scope scope = At(center, kZero, radii);
    // At 180 no angle between faces is too sharp to smooth; 0 is kept as a request for facets.
    if (brush.crease > 0) Crease(180);
    return Lathe(profile, sides);
}

MeshBuilder& MeshBuilder::Torus(Vec3 center, float radius, float tubeRadius, int sides, int tubeSides) {
    const Scope scope(*this);
    if (brush.crease > 0) Crease(180);
    // The profile starts and ends on the inner side, so the join, over which normals are not
    // averaged, faces the axis.
    return Lathe(ArcOutline({radius, 0}, tubeRadius, -180, 180, tubeSides), sides, center);
}

MeshBuilder& MeshBuilder::ExtrudeX(const Outline& side, float fromX, float toX, Caps caps) {
    // The two ends may come in either order, as Loft checks the winding itself.
    return Loft({AcrossX(side, {fromX, 0, 0}), AcrossX(side, {toX, 0, 0})}, caps);
}

MeshBuilder& MeshBuilder::ExtrudeY(const Outline& plan, float fromY, float toY, Caps caps) {
    return Loft({AcrossY(plan, {0, fromY, 0}), AcrossY(plan, {0, toY, 0})}, caps);
}

MeshBuilder& MeshBuilder::ExtrudeZ(const Outline& front, float fromZ, float toZ, Caps caps) {
    return Loft({AcrossZ(front, {0, 0, fromZ}), AcrossZ(front, {0, 0, toZ})}, caps);
}

MeshBuilder& MeshBuilder::Lathe(const Outline& profile, int sides, Vec3 center) {
    // The seam is at the back, so the middle of a wrapped picture looks along +z.
    const Outline circle = ArcOutline({0, 0}, 1, -90, 270, sides);
    std::vector<Polyline> rings;
    for (const Vec2 point : profile) {
        Polyline& ring = rings.emplace_back();
        // The closed grid joins the last point to the first, so none is repeated. Radius 0 puts
        // them all on the axis, which makes a pole.
        for (int i = 0; i < sides; ++i)
            ring.push_back(center + Vec3{circle[i].x * point.x, point.y, circle[i].y * point.x});
    }
    AddGrid(rings, true);
    return *this;
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Polyline>& sections, Caps caps) {
    if (sections.size() < 2) return *this;
    std::vector<Polyline> rings = sections;
    // AddGrid shows the outside when rings run anticlockwise as seen from beyond the last one. The
    // first point stays put, so the seam does not move: 0 1 2 3 becomes 0 3 2 1.
    if (WindsForward(rings)) {
        for (Polyline& ring : rings) std::reverse(ring.begin() + 1, ring.end());
    }
    AddGrid(rings, true);
    // Seen from before the first ring the same order is clockwise, as Polygon needs, so only the
    // end cap is reversed. Caps are not part of the grid, so its normals do not blend into them
    // and the rim stays sharp.
    if (caps == Caps::Start || caps == Caps::Both) Polygon(rings.front());
    if (caps == Caps::End || caps == Caps::Both)
        Polygon(Polyline(rings.back().rbegin(), rings.back().rend()));
    return *this;
}

MeshBuilder& MeshBuilder::Tube(const Polyline& path, float radius, int sides, Caps caps) {
    return Tube(path, std::vector<float>(path.size(), radius), sides, caps);
}

MeshBuilder& MeshBuilder::Tube(const Polyline& path, const std::vector<float>& radii, int sides, Caps caps) {
    const Outline circle = EllipseOutline({2, 2}, sides);
    std::vector<Polyline> rings;
    Vec3 right = AxesFacing(DirectionAt(path, 0)).first;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 direction = DirectionAt(path, i);
        // Removes the part along the new direction from the previous `right`, which leaves it
        // square to the path.
        right =
            Normalized(right - direction * Dot(right, direction));  // Carried along, so that it never twists.
        rings.push_back(Laid(circle, path[i], right * radii[i], Cross(direction, right) * radii[i]));
    }
    const Scope scope(*this);
    // Neighbouring sides turn by 360 / sides: 60 degrees for 6, which a crease of 50 would leave
    // faceted, while 365 / 6 is about 60.8 and smooths them. For 12 sides 30.4 is below 50, so the
    // brush's value stands.
    if (brush.crease > 0) Crease(std::max(brush.crease, 365.0f / sides));
    return Loft(rings, caps);
}

MeshBuilder& MeshBuilder::Sweep(const Outline& section, const Polyline& path, Caps caps) {
    std::vector<Polyline> rings;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 direction = DirectionAt(path, i);
        // Facing backwards gives the right and up of someone looking along the path.
        const auto [right, up] = AxesFacing(-direction);
        // A mitre is wider than the bar it joins.
        const float cosine = i > 0 ? Dot(direction, Normalized(path[i] - path[i - 1])) : 1;
        // A bend in the vertical plane leaves the arriving segment square to `right`; then the
        // height is stretched instead of the width.
        const bool turnsSideways = i > 0 && std::abs(Dot(path[i] - path[i - 1], right)) > 1e-4f;
        // `cosine` belongs to half the turn: a right angle gives 0.707 and a mitre of 1.41. The
        // floor of 0.4 limits the stretch to 2.5, since a hairpin would otherwise throw out a long
        // spike.
        const float mitre = 1 / std::max(cosine, 0.4f);
        rings.push_back(
            Laid(section, path[i], turnsSideways ? right * mitre : right, turnsSideways ? up : up * mitre));
    }
    return Loft(rings, caps);
}

MeshBuilder& MeshBuilder::Sheet(const std::vector<Polyline>& rows) {
    // Open, so the last column does not join the first. There is no winding check as in Loft, so
    // the order of rows and points decides which side is seen.
    AddGrid(rows, false);
    return *this;
}

}  // namespace kerb
