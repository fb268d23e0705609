#pragma once

#include <cstdint>
#include <iterator>

#include "platform/math/math.h"

namespace kerb {

/// A seeded stream of random numbers that is the same on every machine.
/// Scenery and effects keep their own, so that looks never change how a game plays out.
class Dice {
public:
    explicit Dice(uint64_t seed = 1) : state(seed) {}

    /// 0 (included) to 1 (excluded).
    float Value();
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// `low` to `high`, both included.
    int Int(int low, int high);
    /// An index into `count` things; 0 when there are none.
    int Index(size_t count) { return count == 0 ? 0 : Int(0, static_cast<int>(count) - 1); }
    bool Chance(float probability) { return Value() < probability; }
    Vec3 InsideUnitSphere();

    /// One entry of a list that is not empty.
    template <class List>
    const auto& Pick(const List& list) {
        return std::data(list)[Index(std::size(list))];
    }

private:
    uint64_t Next();

    uint64_t state;
};

/// The one source of chance in play: `Random().Int(0, 9)`. Seeded once by the application.
Dice& Random();

}  // namespace kerb
