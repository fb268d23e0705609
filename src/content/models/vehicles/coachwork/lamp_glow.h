#pragma once

#include "content/models/vehicles/coachwork/coachwork.h"

namespace kerb {

inline constexpr Color kBrakeGlow = Rgb(0xFF2A18);
inline constexpr Color kIndicatorGlow = Rgb(0xFFA31A);
inline constexpr Color kHeadlampGlow = Rgb(0xFFF1D0);
/// Multiplies a red lens that is not lit.
inline constexpr Color kUnlitLens = Rgb(0x9C9C9C);

/// A lens with its lamp on: the shape, and the halo around it.
struct LitLens {
    Shape shape;
    Vec3 center;
    BodyView end;
    Color glow;

    /// A child of `parent` that begins switched off.
    Ref<Object> AddTo(Ref<Object> parent, std::string name) const;
};

/// `lens` on the side given by the sign of `side`. A clear lens takes the colour of its glow.
LitLens BuildLitLens(const Coachwork& coach, BodyView end, const Lens& lens, LiveryCell cell, Color glow,
                     float side);

/// The halos of both headlamps, which show by night. `right` is the middle of the right one.
void AddHeadlampGlow(Ref<Object> parent, Vec3 right);

}  // namespace kerb
