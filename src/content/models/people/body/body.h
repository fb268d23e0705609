// The mesh of a dressed person, at rest on the skeleton.
#pragma once

#include "content/models/people/body/sculpt.h"
#include "content/models/people/look.h"

namespace kerb::figure {

MeshPtr BodyMesh(const Look& look, Detail detail);
/// What one sees of oneself: no head.
MeshPtr HeadlessMesh(const Look& look);

void AddTorso(Sculpt& sculpt, const Look& look, Detail detail);
void AddArm(Sculpt& sculpt, const Look& look, Detail detail, Side side);
void AddLeg(Sculpt& sculpt, const Look& look, Detail detail, Side side);
void AddHead(Sculpt& sculpt, const Look& look, Detail detail);
void AddHair(Sculpt& sculpt, const Look& look, Detail detail);

/// The head at `y` from the eyes, between these two. Hats are cut to it.
inline constexpr float kChinY = -0.135f;
inline constexpr float kCrownY = 0.138f;
inline constexpr float kSkullSquareness = 2.25f;
Section Skull(float y);

/// Adds a pair of rows around `hem`, where a garment ends in a step, unless the mesh is too coarse for it.
std::vector<float> WithHem(std::vector<float> rows, float hem, Detail detail);

}  // namespace kerb::figure
