/*
 * Rasterises walls into a coarse grid of 1 / distance, then tests boxes against it. Begin()
 * empties the grid, Add() clips and projects a triangle for Fill(), and Hides() compares a box's
 * nearest point with each cell the box may touch. A wall only hides what is tested after it was
 * added, so walls go in first.
 */
#include "platform/render/gl/occlusion.h"

namespace kerb::gl {
namespace {

/// What is nearer than this is cut off walls, and never hidden.
constexpr float kNearest = 2;
/// Keeps a wall from hiding itself, and what hangs on it.
constexpr float kMargin = 1.03f;

}  // namespace

void Occlusion::Begin(const Mat4& matrix) {
    viewProjection = matrix;
    nearness.assign(kColumns * kRows, 0);
    isInUse = true;
}

Vec3 Occlusion::OnPicture(Vec4 clip) {
    const float near = 1 / clip.w;
    // Needs a positive w, which both callers ensure by their tests against kNearest. An x / w of
    // 0.5 lands at column 1.5 * 96 = 144.
    return {(Vec2(clip) * near + 1.0f) * Vec2(kColumns / 2, kRows / 2), near};
}

void Occlusion::Add(const Wall& wall) {
    std::array<Vec4, 3> clip;
    std::ranges::transform(wall, clip.begin(),
                           [this](Vec3 corner) { return viewProjection * Vec4(corner, 1); });
    std::array<Vec3, 4> corners;
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const Vec4 from = clip[i];
        const Vec4 to = clip[(i + 1) % 3];
        if (from.w >= kNearest) corners[count++] = OnPicture(from);
        // An edge that crosses the near limit adds a corner there. Distances 1, 4, 4 give
        // crossings at 1/3 and 2/3 of their edges, so four corners, the most there can be.
        if ((from.w >= kNearest) != (to.w >= kNearest)) {
            corners[count++] = OnPicture(glm::mix(from, to, (kNearest - from.w) / (to.w - from.w)));
        }
    }
    for (int i = 2; i < count; ++i) Fill(corners[0], corners[i - 1], corners[i]);
}

void Occlusion::Fill(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = Cross(b - a, c - a);
    // z is twice the area in cells. Slivers are dropped, which also keeps the division below from
    // zero.
    if (std::abs(normal.z) < 1) return;
    // 1 / distance is linear across the picture, so one slope serves the whole triangle.
    const Vec2 slope = -Vec2(normal) / normal.z;
    if (a.y > b.y) std::swap(a, b);
    if (b.y > c.y) std::swap(b, c);
    if (a.y > b.y) std::swap(a, b);

    // The first column or row whose middle lies at or past `edge`.
    const auto firstPast = [](float edge, int count) {
        // An edge at 3.2 gives 3, whose middle is 3.5; one at 3.6 gives 4.
        return static_cast<int>(std::ceil(Clamp(edge - 0.5f, 0, count)));
    };
    for (int row = firstPast(a.y, kRows), end = firstPast(c.y, kRows); row < end; ++row) {
        const float y = row + 0.5f;
        const auto crossing = [y](Vec3 low, Vec3 high) {
            return Lerp(low.x, high.x, InverseLerp(low.y, high.y, y));
        };
        const float one = crossing(a, c);
        const float other = y < b.y ? crossing(a, b) : crossing(b, c);
        const float atLeftEdge = a.z + slope.y * (y - a.y) + slope.x * (0.5f - a.x);
        float* const line = &nearness[row * kColumns];
        const int last = firstPast(std::max(one, other), kColumns);
        for (int column = firstPast(std::min(one, other), kColumns); column < last; ++column) {
            line[column] = std::max(line[column], atLeftEdge + slope.x * column);
        }
    }
}

bool Occlusion::Hides(const Bounds& box) const {
    if (!isInUse) return false;
    const Vec4 origin = viewProjection * Vec4(box.min, 1);
    const Vec3 size = box.Size();
    Bounds seen;
    for (int corner = 0; corner < 8; ++corner) {
        Vec4 clip = origin;
        for (int axis = 0; axis < 3; ++axis) {
            // The bits of `corner` pick the axes to step along: 5 is x and z.
            if (corner >> axis & 1) clip += viewProjection[axis] * size[axis];
        }
        if (clip.w < kNearest) return false;
        seen.Include(OnPicture(clip));
    }

    // Half a cell wider, since a wall fills each cell whose middle it covers.
    const Vec2 most(kColumns - 1, kRows - 1);
    const glm::ivec2 first = glm::clamp(Vec2(seen.min) - 0.5f, Vec2(0), most);
    const glm::ivec2 last = glm::clamp(Vec2(seen.max) + 0.5f, Vec2(0), most);
    // A box at distance 10 gives 0.103, so a wall must be nearer than about 9.7. Empty cells hold
    // 0 and never pass.
    const float limit = seen.max.z * kMargin;
    for (int row = last.y; row >= first.y; --row) {
        const float* const line = &nearness[row * kColumns];
        if (std::any_of(line + first.x, line + last.x + 1, [limit](float wall) { return wall <= limit; }))
            return false;
    }
    return true;
}

}  // namespace kerb::gl
