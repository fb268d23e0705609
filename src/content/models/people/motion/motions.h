// Everything that people do, as motions.
#pragma once

#include "content/models/people/motion/stance.h"

namespace kerb::figure {

/// A way of walking or running on the spot.
struct Gait {
    float pace;      ///< the speed at which the planted foot moves back
    float period;    ///< seconds for two steps
    float contact;   ///< the share of the period that each foot is on the ground
    float hipsLow;   ///< how far the hips sink as a heel lands,
    float hipsHigh;  ///< and halfway between two landings
    float footLift;
    float lean;
    float armSwing;
    float elbowBend;
};

inline constexpr Gait kStroll{1.35f, 1.0f, 0.58f, 0.042f, 0.008f, 0.05f, 3, 20, 20};
inline constexpr Gait kBriskWalk{2.0f, 0.8f, 0.55f, 0.058f, 0.012f, 0.06f, 6, 27, 30};
inline constexpr Gait kRun{3.2f, 0.68f, 0.34f, 0.03f, 0.055f, 0.2f, 12, 38, 88};

inline constexpr float kIdlePeriod = 2.4f;
inline constexpr float kWavePeriod = 1.4f;

Motion Striding(const Gait& gait, Sex sex);
Motion Idling();
Motion Waving();
/// On the spot, by short steps. Positive is to the right.
Motion Turning(float degrees, float seconds);
/// One stair, while the figure's root is carried up or down it.
Motion Stepping(bool up, float seconds);
Motion RidingScooter(bool isPillion);
Motion Lying();
/// In a car's seat below the root, facing +z.
Stance Seated();

/// When each stage of getting into a car is reached, in seconds.
struct Boarding {
    float handOnDoor;
    float doorOpen;
    float footInside;
    float ducked;
    float onSeat;
    float settled;
    float doorShut;
};

/// From the door point, facing the car, onto the seat behind the door on `carSide`.
Motion GettingIn(const Boarding& times, Side carSide);
/// Where that seat lies from the door point.
Vec3 SeatFromDoor(Side carSide);

inline constexpr float kGettingOutSeconds = 2.7f;
/// From the right seat to the door point; the root faces the car's front at first.
Motion GettingOut();

// Work, each in a loop of `kWorkPeriod`.
inline constexpr float kWorkPeriod = 1.2f;
inline constexpr float kAxeBlowTime = 0.7f;
Motion Chopping();
Motion Sawing();
Motion Spraying();
Motion Wrenching();
Motion Digging();

}  // namespace kerb::figure
