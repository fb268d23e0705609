#pragma once

#include <array>
#include <vector>

#include "platform/math/math.h"

namespace kerb::gl {

/// A rough depth picture of the large walls in a view, to leave out what stands behind them.
/// In a street that is half of all triangles.
class Occlusion {
public:
    using Wall = std::array<Vec3, 3>;

    /// Starts an empty picture. The view must have perspective.
    void Begin(const Mat4& matrix);
    /// From here until Begin() it hides nothing.
    void End() { isInUse = false; }
    void Add(const Wall& wall);
    bool Hides(const Bounds& box) const;

private:
    static constexpr int kColumns = 192;
    static constexpr int kRows = 108;

    /// Column, row, and 1 / distance.
    static Vec3 OnPicture(Vec4 clip);
    void Fill(Vec3 a, Vec3 b, Vec3 c);

    Mat4 viewProjection;
    std::vector<float> nearness;  ///< 1 / distance; 0 where there is no wall
    bool isInUse = false;
};

}  // namespace kerb::gl
