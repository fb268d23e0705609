// The people of the city. Each builder turns `root` into a figure that stands on it and faces its +z: a
// skeleton, one SkinnedMeshRenderer and an Animator, all of which survive Copy(). Game components are the
// caller's to add.
//
// All that go on foot know "idle" (their first state unless said), "walk", "run", "wave" and "turn 180 left".
// Gaits follow the speed at which the figure is moved. Turns move the root, so they need
// Animator::applyRootMotion, which starts on.
#pragma once

#include <array>

#include "platform/scene/object.h"

namespace kerb {

/// Figures are modelled 1.8 tall; the builders give `root` this scale.
inline constexpr float kPersonScale = 1.5f;

/// Where a person stands to get into a car, from the hips of the seat it takes: out to the door's side, and
/// back. It faces the car there.
inline constexpr float kDoorPointOut = 1.5f;
inline constexpr float kDoorPointBack = 0.6f;
/// The hips of a person who has sat down in a car are this far above the figure's root.
inline constexpr float kSeatedHipHeight = 0.75f;

enum class Sex { Man, Woman };

/// Bodies 0 and 1 are women and 2 and 3 men, each with eight outfits in a 4 × 4 atlas: pick one with the
/// renderer's `uvOffset`. Bodies 4 to 9 are the VIPs. They also know "turn 90 left", "turn 90 right",
/// "Turn 180", "stepping up", "stepping down", "carSitLow Mirror" and "GetOffFromCar".
inline constexpr int kClientBodyCount = 10;
void BuildClientBody(Ref<Object> root, int body);
bool ClientBodyIsWoman(int body);
constexpr bool ClientBodyIsVip(int body) { return body >= 4; }

/// A light figure with a brisk stride, for the pavements. It begins in "walk".
void BuildWalker(Ref<Object> root, Sex sex);
/// The `uvOffset` of each look of a walker or a scooter rider.
std::array<Vec2, 8> WalkerLookOffsets(Sex sex);

/// Sits astride with its hips 0.15 above `root`, which goes on the saddle, and its feet 0.75 below. The man's
/// hands are on grips 0.75 ahead, 0.6 above and 0.36 to each side; the woman, 0.45 behind him, holds on to
/// him.
void BuildScooterRider(Ref<Object> root, Sex sex);

/// A passer-by of the levels, different for each `number`. Its "carSitLow" gets in on a car's right side,
/// between 1.7 s and 4.1 s.
void BuildBystander(Ref<Object> root, int number);

enum class Trade { Fireman, Medic, Nurse, Worker, Patient };
/// Also knows "axe", "saw", "extinguish", "wrench", "dig" and "lie". The clips raise "Run" at each footfall
/// of a gait, "PlayAxe" at each blow, and "WrenchLong", "WrenchMedium" and "WrenchShort".
void BuildTradesman(Ref<Object> root, Trade trade);
/// A child of the figure's right hand for a tool, whose handle runs along its z. It has the figure's scale.
Ref<Object> ToolSocket(Ref<Object> figure);

}  // namespace kerb
