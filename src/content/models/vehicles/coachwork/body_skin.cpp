/*
 * Cuts convex facets of a body's surface with stencils drawn in a flat view, and finds the surface
 * point seen at a spot in such a view. CutOut() turns the stencil into walls, splits each facet at
 * one wall after another, leaves the outer parts in the skin and returns the inner part. Hit()
 * fans the facets into triangles and tests them in the picture plane. Both need convex facets, and
 * CutOut() a convex outline too; a wall splits a convex facet into convex parts, so cuts can be
 * repeated.
 */
#include "content/models/vehicles/coachwork/body_skin.h"

namespace kerb {
namespace {

using Points = std::vector<SkinPoint>;

/// Points with Dot(position, outward) above `offset` are outside.
struct Wall {
    Vec3 outward;
    float offset;
};

Vec3 Unflatten(BodyView view, Vec2 at) {
    if (view == BodyView::Top) return {at.x, 0, at.y};
    return view == BodyView::Left || view == BodyView::Right ? Vec3{0, at.y, at.x} : Vec3{at.x, at.y, 0};
}

std::vector<Wall> WallsOf(const Stencil& stencil) {
    const Outline& outline = stencil.outline;
    // Turns the normals round for an outline drawn the other way, so either winding works.
    const float way = SignedArea(outline) < 0 ? -1.0f : 1.0f;
    // The first wall faces away from the viewer: with depth 0.7 on the right side, a point at x =
    // 0.5 gives -0.5 against -0.7 and is outside.
    std::vector<Wall> walls{{-TowardViewer(stencil.view), -stencil.depth}};
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 along = outline[(i + 1) % outline.size()] - outline[i];
        if (Length(along) < 1e-4f) continue;
        const Vec2 outward = glm::normalize(Vec2{along.y, -along.x}) * way;
        walls.push_back({Unflatten(stencil.view, outward), glm::dot(outward, outline[i])});
    }
    return walls;
}

/// Leaves in `points` what is inside the wall, and returns the rest.
Points SplitOff(Points& points, const Wall& wall) {
    Points inside;
    Points outside;
    for (size_t i = 0; i < points.size(); ++i) {
        const SkinPoint& a = points[i];
        const SkinPoint& b = points[(i + 1) % points.size()];
        const float beyondA = Dot(a.position, wall.outward) - wall.offset;
        const float beyondB = Dot(b.position, wall.outward) - wall.offset;
        (beyondA > 0 ? outside : inside).push_back(a);
        if ((beyondA > 0) == (beyondB > 0)) continue;
        // With a 0.3 beyond the wall and b 0.1 within it, t is 0.3 / 0.4 = 0.75. Only one of the
        // two is beyond, so the divisor is not zero, and both parts get the same new point, which
        // leaves no gap.
        const float t = beyondA / (beyondA - beyondB);
        inside.push_back({Lerp(a.position, b.position, t), Normalized(Lerp(a.normal, b.normal, t))});
        outside.push_back(inside.back());
    }
    points = std::move(inside);
    return outside;
}

float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

std::optional<SkinPoint> HitTriangle(BodyView view, Vec2 at, const SkinPoint& a, const SkinPoint& b,
                                     const SkinPoint& c) {
    const Vec2 toA = Flatten(view, a.position) - at;
    const Vec2 toB = Flatten(view, b.position) - at;
    const Vec2 toC = Flatten(view, c.position) - at;
    Vec3 weights{Cross2(toB, toC), Cross2(toC, toA), Cross2(toA, toB)};
    const float total = weights.x + weights.y + weights.z;
    if (std::abs(total) < 1e-7f) return std::nullopt;
    // Dividing by the signed total makes the weights positive inside a triangle of either winding.
    weights /= total;
    // The small slack keeps a point on an edge shared by two triangles from missing both.
    if (std::min({weights.x, weights.y, weights.z}) < -1e-4f) return std::nullopt;
    return SkinPoint{glm::mat3(a.position, b.position, c.position) * weights,
                     Normalized(glm::mat3(a.normal, b.normal, c.normal) * weights)};
}

}  // namespace

Vec2 Flatten(BodyView view, Vec3 position) {
    return {Dot(position, Unflatten(view, {1, 0})), Dot(position, Unflatten(view, {0, 1}))};
}

Vec3 TowardViewer(BodyView view) {
    // Indexed by BodyView, so the order must follow the enum.
    constexpr Vec3 kDirections[] = {{-1, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 0, 1}, {0, 1, 0}};
    return kDirections[static_cast<int>(view)];
}

BodySkin BodySkin::CutOut(const Stencil& stencil) {
    const std::vector<Wall> walls = WallsOf(stencil);
    BodySkin piece;
    std::vector<SkinFacet> kept;
    for (SkinFacet& facet : facets) {
        const size_t keptBefore = kept.size();
        Points inside = facet.points;
        for (size_t i = 0; i < walls.size() && inside.size() >= 3; ++i) {
            Points outside = SplitOff(inside, walls[i]);
            if (outside.size() >= 3) kept.push_back({std::move(outside), facet.view});
        }
        if (inside.size() >= 3) {
            piece.facets.push_back({std::move(inside), facet.view});
        } else {  // Missed after all: it stays in one piece.
            kept.resize(keptBefore);
            kept.push_back(std::move(facet));
        }
    }
    facets = std::move(kept);
    return piece;
}

BodySkin BodySkin::InsideOut() const {
    BodySkin turned = *this;
    for (SkinFacet& facet : turned.facets) {
        // Reversing the points turns the winding to match the negated normals.
        std::ranges::reverse(facet.points);
        for (SkinPoint& point : facet.points) point.normal = -point.normal;
    }
    return turned;
}

std::optional<SkinPoint> BodySkin::Hit(BodyView view, Vec2 at) const {
    std::optional<SkinPoint> nearest;
    for (const auto& [points, _] : facets) {
        for (size_t i = 2; i < points.size(); ++i) {
            const auto hit = HitTriangle(view, at, points[0], points[i - 1], points[i]);
            if (hit && (!nearest || Dot(hit->position - nearest->position, TowardViewer(view)) > 0))
                nearest = hit;
        }
    }
    return nearest;
}

}  // namespace kerb
