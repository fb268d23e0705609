// How much of each pixel a shape covers. For the painter's own use.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/math/math.h"

namespace kerb::coverage {

/// Negative inside.
inline float DistanceToBox(Vec2 fromCenter, Vec2 halfSize, float radius) {
    radius = std::min({radius, halfSize.x, halfSize.y});
    const Vec2 beyond = glm::abs(fromCenter) - halfSize + radius;
    if (beyond.x <= 0 || beyond.y <= 0) return std::max(beyond.x, beyond.y) - radius;
    return Length(beyond) - radius;
}

inline float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float t = Clamp01(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-6f));
    return Distance(point, from + along * t);
}

/// How much of a pixel lies inside an edge that is `distance` away from its centre.
inline float Inside(float distance) { return Clamp01(0.5f - distance); }
inline float InsideStroke(float distance, float thickness) {
    return Inside(distance - thickness / 2) - Inside(distance + thickness / 2);
}

/// A grid of coverage over the box around some points, for shapes that are made of many edges.
class Mask {
public:
    Mask(const std::vector<Vec2>& points, float margin) {
        for (const Vec2 point : points) {
            low = glm::min(low, glm::floor(point - margin));
            high = glm::max(high, glm::ceil(point + margin));
        }
        size = high - low;
        cells.resize(static_cast<size_t>(size.x) * size.y);
    }

    void AddStroke(Vec2 from, Vec2 to, float thickness) {
        const glm::ivec2 first = glm::max(glm::min(from, to) - low - thickness / 2 - 1.0f, Vec2(0));
        const glm::ivec2 end = glm::min(glm::ivec2(glm::max(from, to) - low + thickness / 2 + 2.0f), size);
        for (int y = first.y; y < end.y; ++y) {
            for (int x = first.x; x < end.x; ++x) {
                const float distance = DistanceToSegment(low + Vec2(x, y) + 0.5f, from, to);
                Cell(x, y) = std::max(Cell(x, y), InsideStroke(distance, thickness));
            }
        }
    }

    /// Each row is crossed by a few thin lines, whose stretches inside the outline are exact in x.
    void AddPolygon(const std::vector<Vec2>& corners) {
        constexpr int kLinesPerRow = 8;
        std::vector<float> crossings;
        for (int line = 0; line < size.y * kLinesPerRow; ++line) {
            const float y = low.y + (static_cast<float>(line) + 0.5f) / kLinesPerRow;
            crossings.clear();
            for (size_t i = 0; i < corners.size(); ++i) {
                const Vec2 a = corners[i];
                const Vec2 b = corners[(i + 1) % corners.size()];
                if ((a.y <= y) != (b.y <= y))
                    crossings.push_back(Lerp(a.x, b.x, (y - a.y) / (b.y - a.y)) - low.x);
            }
            std::ranges::sort(crossings);
            for (size_t i = 1; i < crossings.size(); i += 2) {
                AddStretch(line / kLinesPerRow, crossings[i - 1], crossings[i], 1.0f / kLinesPerRow);
            }
        }
    }

    float operator()(Vec2 pixel) const {
        const glm::ivec2 cell = glm::floor(pixel - low);
        if (cell.x < 0 || cell.y < 0 || cell.x >= size.x || cell.y >= size.y) return 0;
        return cells[cell.y * size.x + cell.x];
    }

    Vec2 low{kInfinity};
    Vec2 high{-kInfinity};

private:
    float& Cell(int x, int y) { return cells[y * size.x + x]; }

    void AddStretch(int row, float from, float to, float weight) {
        for (float x = std::floor(from); x < to; ++x) {
            Cell(static_cast<int>(x), row) += (std::min(to, x + 1) - std::max(from, x)) * weight;
        }
    }

    glm::ivec2 size;
    std::vector<float> cells;
};

}  // namespace kerb::coverage
