// A square grid of streets centred on the origin, as the town and the levels are laid out.
#pragma once

#include "platform/math/math.h"

namespace kerb {

/// Crossings `pitch` apart, `nodesAcross` of them each way. Columns count from the west and rows from the
/// south.
template <int nodesAcross, float pitch, float streetWidth>
struct SquareGrid {
    static constexpr int kNodesAcross = nodesAcross;
    static constexpr float kPitch = pitch;              ///< from one crossing to the next
    static constexpr float kStreetWidth = streetWidth;  ///< kerb to kerb

    static constexpr Vec3 Node(int column, int row) {
        constexpr float kMiddle = (kNodesAcross - 1) / 2.0f;
        return {(column - kMiddle) * kPitch, 0, (row - kMiddle) * kPitch};
    }
    /// The kerbs of the block north-east of a node.
    static constexpr Rect Block(int column, int row) {
        const Vec3 corner = Node(column, row);
        return {corner.x + kStreetWidth / 2, corner.z + kStreetWidth / 2, kPitch - kStreetWidth,
                kPitch - kStreetWidth};
    }
};

}  // namespace kerb
