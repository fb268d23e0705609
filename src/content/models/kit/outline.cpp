/*
 * Builds flat outlines point by point, rounds, clips and triangulates them, lifts them into space,
 * and evaluates smooth curves. The helpers hold no state, so calls may come in any order. Closed
 * outlines are walked with the index wrapped by the point count, because the first point is not
 * repeated. Turn is the shared test of direction: SignedArea sums it, and Triangulate uses the
 * sign of that sum to accept outlines that run either way round.
 */
#include "content/models/kit/outline.h"

#include <numeric>

namespace kerb {
namespace {

Vec2 Heading(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

// Twice the signed area of the triangle a, b, c: positive for a turn from +x towards +y, zero when
// the points are on one line. (0, 0), (1, 0), (0, 1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

template <class Lift>
Polyline Lifted(const Outline& outline, Vec3 center, Lift lift) {
    Polyline points;
    points.reserve(outline.size());
    for (const Vec2 point : outline) points.push_back(center + lift(point));
    return points;
}

/// The harmonic mean of the two slopes keeps the curve from swinging past a key.
float SlopeAtKey(const Outline& keys, size_t index) {
    // Divides by the distance in x, so neighbouring keys must differ in x.
    const auto slope = [&](size_t i) { return (keys[i + 1].y - keys[i].y) / (keys[i + 1].x - keys[i].x); };
    if (index == 0) return slope(0);
    if (index + 1 == keys.size()) return slope(index - 1);
    const float before = slope(index - 1);
    const float after = slope(index);
    // A peak, a dip or a flat side gets slope 0, which also keeps the divisor from being zero.
    // Slopes 1 and 3 give 2 * 1 * 3 / 4 = 1.5.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

// An ear is a corner that bulges outward and whose triangle holds no other remaining point.
// Multiplying by `way` lets one test serve both directions.
bool IsEar(const Outline& outline, const std::vector<int>& left, std::array<int, 3> ear, float way) {
    const Vec2 a = outline[ear[0]];
    const Vec2 b = outline[ear[1]];
    const Vec2 c = outline[ear[2]];
    if (Turn(a, b, c) * way <= 0) return false;
    return std::ranges::none_of(left, [&](int index) {
        const Vec2 p = outline[index];
        // Compares positions, not indices, so that a second point at the same place as a corner
        // does not block the ear. Points on an edge do block it.
        if (p == a || p == b || p == c) return false;
        return Turn(a, b, p) * way >= 0 && Turn(b, c, p) * way >= 0 && Turn(c, a, p) * way >= 0;
    });
}

}  // namespace

Outline EllipseOutline(Vec2 size, int sides) { return SquircleOutline(size, 2, sides); }

Outline SquircleOutline(Vec2 size, float squareness, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        const Vec2 round = Heading(360.0f * i / sides);
        // The power bends the circle: squareness 2 gives exponent 1 and leaves it alone, 8 gives
        // 0.25 and moves 0.707 out to 0.917. Sign and size are split because a negative base has
        // no such power.
        outline.push_back(glm::sign(round) * glm::pow(glm::abs(round), Vec2(2 / squareness)) * size * 0.5f);
    }
    return outline;
}

Outline RoundedRectOutline(Vec2 size, float radius, int cornerSteps) {
    // Stays just under half the shorter side, so that `inner` remains positive and the arcs keep
    // apart. A 2 by 4 rectangle with radius 3 gets 0.998.
    radius = std::min(radius, std::min(size.x, size.y) * 0.499f);
    const Vec2 inner = size * 0.5f - radius;
    Outline outline;
    float angle = 0;
    // The corners follow the angle, so each arc ends where the next straight side begins. Three
    // steps make 4 * 4 = 16 points.
    for (const Vec2 corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        const Outline arc = ArcOutline(corner * inner, radius, angle, angle + 90, cornerSteps);
        outline.insert(outline.end(), arc.begin(), arc.end());
        angle += 90;
    }
    return outline;
}

Outline ArcOutline(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    Outline arc;
    // Both ends are included; `steps` divides, so it must be at least 1.
    for (int i = 0; i <= steps; ++i) {
        arc.push_back(center + radius * Heading(fromDegrees + (toDegrees - fromDegrees) * i / steps));
    }
    return arc;
}

Outline RoundCorners(const Outline& outline, float radius, int cornerSteps) {
    Outline rounded;
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 corner = outline[i];
        const auto towards = [&](Vec2 next) {
            // At most 0.48 of a side is used from either end, so the curves of two neighbouring
            // corners cannot meet.
            return Lerp(corner, next, std::min(0.48f, radius / Distance(corner, next)));
        };
        const Vec2 from = towards(outline[(i + count - 1) % count]);
        const Vec2 to = towards(outline[(i + 1) % count]);
        for (int step = 0; step <= cornerSteps; ++step) {
            const float t = static_cast<float>(step) / cornerSteps;
            // A quadratic Bezier curve that is pulled towards the corner but does not reach it.
            rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
        }
    }
    return rounded;
}

Polyline AcrossX(const Outline& outline, Vec3 center) {
    return Lifted(outline, center, [](Vec2 p) { return Vec3{0, p.y, p.x}; });
}

Polyline AcrossY(const Outline& outline, Vec3 center) {
    return Lifted(outline, center, [](Vec2 p) { return Vec3{p.x, 0, p.y}; });
}

Polyline AcrossZ(const Outline& outline, Vec3 center) {
    return Lifted(outline, center, [](Vec2 p) { return Vec3{p.x, p.y, 0}; });
}

// Each piece is a cubic Bezier curve whose handles follow the line between the neighbours of its
// end points, so the direction carries on through every point.
Polyline SplineThrough(const Polyline& points, int steps) {
    if (points.size() < 3) return points;
    const int last = static_cast<int>(points.size()) - 1;
    // Repeating the end points gives the first and last pieces the neighbour they lack.
    const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
    Polyline curve;
    for (int i = 0; i < last; ++i) {
        const Vec3 leave = at(i) + (at(i + 1) - at(i - 1)) / 6.0f;
        const Vec3 arrive = at(i + 1) - (at(i + 2) - at(i)) / 6.0f;
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            const float s = 1 - t;
            curve.push_back(s * s * s * at(i) + 3 * s * t * (s * leave + t * arrive) + t * t * t * at(i + 1));
        }
    }
    // Each piece stops short of its end, which the next one supplies; only the last point is left
    // to add. Four points at 5 steps give 3 * 5 + 1 = 16.
    curve.push_back(points.back());
    return curve;
}

float CurveAt(const Outline& keys, float x) {
    // `keys` must not be empty. Beyond either end the curve stays level, and these returns also
    // guarantee that the search below finds a piece.
    if (x <= keys.front().x) return keys.front().y;
    if (x >= keys.back().x) return keys.back().y;
    size_t i = 0;
    while (keys[i + 1].x < x) ++i;
    const float span = keys[i + 1].x - keys[i].x;
    const float t = (x - keys[i].x) / span;
    const float s = 1 - t;
    // With handles a third of the span away, x advances evenly with t, so t can be taken straight
    // from x.
    const float leave = keys[i].y + SlopeAtKey(keys, i) * span / 3;
    const float arrive = keys[i + 1].y - SlopeAtKey(keys, i + 1) * span / 3;
    return s * s * s * keys[i].y + 3 * s * t * (s * leave + t * arrive) + t * t * t * keys[i + 1].y;
}

float SignedArea(const Outline& outline) {
    float twice = 0;
    // A fan from the first point. Triangles that turn the other way subtract, so hollow outlines
    // come out right too.
    for (size_t i = 2; i < outline.size(); ++i) twice += Turn(outline[0], outline[i - 1], outline[i]);
    return twice / 2;
}

Outline Trimmed(const Outline& outline, Vec2 point, Vec2 outward) {
    Outline kept;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        const float beyondA = glm::dot(a - point, outward);
        const float beyondB = glm::dot(b - point, outward);
        if (beyondA <= 0) kept.push_back(a);
        // Adds the crossing point: 1 beyond and 3 behind gives 1 / (1 + 3) = 0.25 of the way. The
        // length of `outward` cancels out. A point exactly on the line is kept above and, with a
        // product of 0, not added twice.
        if (beyondA * beyondB < 0) kept.push_back(Lerp(a, b, beyondA / (beyondA - beyondB)));
    }
    return kept;
}

// Cuts off one ear after another. The triangles hold indices into `outline`, at most two fewer
// than it has points; under three points give none.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
    const float way = SignedArea(outline) < 0 ? -1.0f : 1.0f;
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    // A full round without an ear means that only points on one line are left.
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        const size_t count = left.size();
        at %= count;
        const std::array ear{left[(at + count - 1) % count], left[at], left[(at + 1) % count]};
        if (IsEar(outline, left, ear, way)) {
            triangles.push_back(ear);
            // The next point slides into this place and the step below passes over it, which
            // spreads the cuts around the outline instead of fanning them from one corner.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++misses;
        }
        ++at;
    }
    return triangles;
}

}  // namespace kerb
