// What people wear and carry. Numbers count from 1, since 0 stands for nothing.
#pragma once

#include "content/models/kit/mesh_builder.h"
#include "content/models/people/skeleton.h"

namespace kerb::figure {

/// Where hats, glasses and headphones go on the head bone.
inline constexpr Vec3 kOnHead{0, kEyeY - kNeckY, 0};
/// Where a watch goes on the forearm bone.
inline constexpr Vec3 kOnWrist{0, kWristY + 0.014f - kElbowY, 0};
/// The middle of the right fist, on its forearm bone.
inline constexpr Vec3 kInFist{-0.026f, kKnuckleY - kElbowY, 0};

inline constexpr size_t kHatCount = 16;
enum NamedHat : size_t {
    kPanama = 8,
    kTopHat = 10,
    kSunHat = 12,
    kHardHat = 13,
    kCrown = 15,
    kFireHelmet = 16
};
Shape Hat(size_t number);
Shape ScooterHelmet(Color color);

inline constexpr size_t kGlassesCount = 4;
enum NamedGlasses : size_t { kSunglasses = 1, kAviators = 3 };
Shape Glasses(size_t number);

inline constexpr size_t kHeadphonesCount = 6;
/// A headband runs over the crown, or round the back of the neck when a hat takes the crown's place.
enum class Band { OverHead, BehindNeck };
Shape Headphones(size_t number, Band band = Band::OverHead);

/// For the left wrist.
inline constexpr size_t kWatchCount = 13;
Shape Watch(size_t number);

/// How an arm takes a thing: hanging at the side, or bent at the elbow. The thing is modelled upright either
/// way, around the middle of the fist.
enum class Grasp { Carry, Hold };

inline constexpr size_t kHandItemCount = 25;
Shape HandItem(size_t number);
Grasp GraspOf(size_t handItem);

}  // namespace kerb::figure
