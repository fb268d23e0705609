/*
 * Records which layers ignore each other, one bit mask per layer, and answers queries by inverting
 * the mask.
 */
#pragma once

#include <array>
#include <bit>

#include "platform/scene/object.h"

namespace kerb::native {

inline constexpr int kLayerCount = 32;

template <class Visit>
void ForEachLayer(LayerMask layers, Visit visit) {
    // Clears the lowest set bit each round: 0b1010 visits 1, then 3.
    for (; layers != 0; layers &= layers - 1) visit(std::countr_zero(layers));
}

/// Who meets whom; always symmetric.
class LayerMatrix {
public:
    static void Set(LayerMask some, LayerMask others, bool meet) {
        const auto mark = [meet](LayerMask rows, LayerMask columns) {
            ForEachLayer(rows,
                         [&](int row) { apart[row] = meet ? apart[row] & ~columns : apart[row] | columns; });
        };
        mark(some, others);
        mark(others, some);
    }
    static LayerMask MetBy(int layer) { return ~apart[layer]; }
    static bool Meet(int a, int b) { return (MetBy(a) & MaskOf(b)) != 0; }

private:
    // Stores the pairs kept apart, so that all zeros means every layer meets every other.
    static inline std::array<LayerMask, kLayerCount> apart{};
};

}  // namespace kerb::native
