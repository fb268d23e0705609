// Getting into cars and out of them, and riding a scooter.
#include "content/models/people/motion/motions.h"

namespace kerb::figure {
namespace {

// Stances are measured before the root is scaled, so a height in the car is divided by
// kPersonScale to come out right afterwards.
constexpr float kSeatY =
    kSeatedHipHeight / kPersonScale - 0.07f;  // Sunk into the cushion, to clear the roof.
constexpr float kFloorY = kSeatY - 0.17f;

}  // namespace

Vec3 SeatFromDoor(Side carSide) {
    // In the frame of someone who faces the car, +z leads into it. The sign of the side flips x,
    // since the car's front lies to the right on its right side and to the left on its left.
    return Vec3(kDoorPointBack * static_cast<float>(carSide), 0, kDoorPointOut) / kPersonScale;
}

Stance Seated() {
    // The pelvis tips back by 38 degrees and the spine bends forward by 34, which leaves the back
    // about 4 degrees behind upright. The feet rest at kFloorY with the toes slightly raised.
    const Stance stance{.hips = {0, kSeatY, 0},
                        .turn = {-38, 0, 0},
                        .spine = {34, 0, 0},
                        .head = {8, 0, 0},
                        .leftFoot = {{-0.12f, kFloorY, 0.56f}, -6, -10},
                        .rightFoot = {{0.12f, kFloorY, 0.56f}, 6, -10}};
    return stance.Holding(kLeftSide, {-0.14f, kSeatY + 0.17f, 0.16f}, 0.3f, {0, -70, 0})
        .Holding(kRightSide, {0.14f, kSeatY + 0.17f, 0.16f}, 0.3f, {0, -70, 0});
}

// Set out for the car's right side, where its front lies toward +x.
Motion GettingIn(const Boarding& times, Side carSide) {
    // Takes kRightSide rather than `carSide`, because the finished keys are mirrored at the end;
    // with `carSide` here, the left side would be flipped twice. The turn of 90 degrees faces the
    // seated figure along +x, to the car's front.
    const Stance seated = Seated().Placed(SeatFromDoor(kRightSide), 90);
    // Each of these two poses serves several keys in a row, so that the foot stays planted while
    // the body moves over it. The left foot holds until the door is open, the right one from then
    // until the figure has ducked.
    const FootPose leftByTheSill{{0.02f, 0, 0.3f}, 40};
    const FootPose rightByTheSill{{0.34f, 0, 0.26f}, 85};

    const Stance atTheHandle = Stance{.hips = {0, 0.89f, 0.1f},
                                      .turn = {6, 5, 0},
                                      .spine = {14, 6, 0},
                                      .head = {8, 14, 0},
                                      .leftFoot = leftByTheSill}
                                   .Holding(kRightSide, {0.28f, 0.95f, 0.46f});
    // The right hand draws the door back toward the body, from z 0.46 to -0.08, while the hips
    // begin to turn toward the car's front. That turn grows from key to key: 5, 42, 70, 82, 95,
    // then 98 degrees, before it settles at 90.
    const Stance pulling = Stance{.hips = {0.03f, 0.9f, 0.15f},
                                  .turn = {0, 42, 0},
                                  .spine = {4, 18, 0},
                                  .head = {6, -25, 0},
                                  .leftFoot = leftByTheSill}
                               .Holding(kRightSide, {0.52f, 1.05f, -0.08f});
    const Stance steppingUp = Stance{.hips = {0.16f, 0.88f, 0.28f},
                                     .turn = {6, 70, 0},
                                     .spine = {14, 0, 0},
                                     .head = {12, -28, 0},
                                     .leftArm = Hanging(25, 16, 40),
                                     .leftFoot = leftByTheSill,
                                     .rightFoot = rightByTheSill}
                                  .Holding(kRightSide, {0.62f, 1.08f, 0});
    // The left foot goes in first and passes 0.04 above the floor on its way to its final place,
    // which it reaches in the next key.
    const Stance footInside = Stance{.hips = {0.26f, 0.79f, 0.38f},
                                     .turn = {10, 82, 0},
                                     .spine = {28, 0, 4},
                                     .head = {12, -18, 0},
                                     .leftArm = Hanging(45, 28, 40),
                                     .leftFoot = {{0.58f, kFloorY + 0.04f, 0.72f}, 70, 8},
                                     .rightFoot = rightByTheSill}
                                  .Holding(kRightSide, {0.7f, 1.02f, 0.12f});
    const Stance ducked{.hips = {0.33f, 0.6f, 0.68f},
                        .turn = {10, 95, 0},
                        .spine = {36, 0, 6},
                        .head = {16, 0, 0},
                        .leftArm = Hanging(40, 25, 45),
                        .rightArm = Hanging(55, 25, 40),
                        .leftFoot = seated.leftFoot,
                        .rightFoot = rightByTheSill};
    // Starts from the seated stance, so the hips are already in place. Only the right foot is
    // still on its way in, 0.06 above the floor.
    Stance onSeat = seated;
    onSeat.turn = {-20, 98, 0};
    onSeat.spine = {42, 0, 0};
    onSeat.rightArm = Hanging(35, 30, 50);
    onSeat.rightFoot = {{0.74f, kFloorY + 0.06f, 0.58f}, 100, 10};
    // Leans out and looks to the right, where the open door is, to take hold of it with the right
    // hand. The next key is the plain seated stance, so the door shuts as the body straightens.
    Stance reachingOut = seated;
    reachingOut.spine = {44, 16, -14};
    reachingOut.head = {0, 30, 0};
    reachingOut = reachingOut.Holding(kRightSide, {0.68f, 0.78f, 0.36f});

    // The list runs in order of time only if the fields of `times` rise in the order of their
    // declaration. Pulling has no field of its own: with the hand on the door at 0.5 and the door
    // open at 1.0, it falls at 0.8.
    std::vector<KeyStance> keys = {{0, {}},
                                   {times.handOnDoor, atTheHandle},
                                   {Lerp(times.handOnDoor, times.doorOpen, 0.6f), pulling},
                                   {times.doorOpen, steppingUp},
                                   {times.footInside, footInside},
                                   {times.ducked, ducked},
                                   {times.onSeat, onSeat},
                                   {times.settled, reachingOut},
                                   {times.doorShut, seated}};
    // Mirroring whole stances also swaps the hands, so on the left side the left hand works the
    // door.
    for (KeyStance& key : keys) key.stance = carSide == kRightSide ? key.stance : key.stance.Mirrored();
    return Through(keys);
}

Motion GettingOut() {
    // Here the root faces the car's front, not the car, so the seat's offset is turned by -90
    // degrees. An offset of (0.3, 0, 0.7) becomes (-0.7, 0, 0.3): the seat lies to the left and a
    // little ahead.
    const Stance seated = Seated().Placed(Euler(0, -90, 0) * SeatFromDoor(kRightSide));
    // The figure ends with its back to the car, a quarter turn to the right of where the root
    // faced at the start.
    const Stance standing = Stance{}.Placed(kZero, 90);
    const FootPose rightOutside{{-0.36f, 0, 0.34f}, 75};
    const FootPose leftOutside{{-0.32f, 0, 0.56f}, 75};

    Stance pushing = seated;
    pushing.spine = {44, 20, -12};
    pushing.head = {0, 35, 0};
    pushing = pushing.Holding(kRightSide, {-0.38f, 0.78f, 0.7f}, 0.1f);
    // The right foot leaves first, and the hips slide 0.2 toward the door to follow it.
    Stance footOut = pushing;
    footOut.hips.x += 0.2f;
    footOut.turn = {-5, 38, 0};
    footOut.spine = {32, 10, -4};
    footOut.head = {8, 20, 0};
    footOut.rightFoot = rightOutside;
    // Both feet now stand at the spots they keep while the weight comes over them. Afterwards the
    // right foot steps clear first and the left follows, so one foot is planted throughout.
    const Stance rising{.hips = {-0.58f, 0.62f, 0.42f},
                        .turn = {20, 80, 0},
                        .spine = {32, 5, 0},
                        .head = {-12, 5, 0},
                        .leftArm = Hanging(55, 20, 45),
                        .rightArm = Hanging(30, 18, 40),
                        .leftFoot = leftOutside,
                        .rightFoot = rightOutside};
    const Stance steppingClear{.hips = {-0.2f, 0.84f, 0.22f},
                               .turn = {5, 100, 0},
                               .spine = {10, 0, 0},
                               .leftArm = Hanging(25, 20, 35),
                               .rightArm = Hanging(-15, 10, 20),
                               .leftFoot = leftOutside,
                               .rightFoot = standing.rightFoot};
    // The feet are at rest from here on; the spine twists back to the left, by 18 and then 38
    // degrees, as the left hand pushes the door shut.
    Stance atTheDoor = standing;
    atTheDoor.spine = {4, -18, 0};
    atTheDoor.head = {6, -30, 0};
    Stance shutting = atTheDoor;
    shutting.spine.y = -38;
    // These times are fixed, so kGettingOutSeconds has to stay above 2.3 to keep the last key
    // last.
    return Through({{0, seated},
                    {0.35f, pushing},
                    {0.75f, footOut},
                    {1.15f, rising},
                    {1.55f, steppingClear},
                    {1.95f, atTheDoor.Holding(kLeftSide, {0.22f, 1.05f, 0.55f}, 0.1f)},
                    {2.3f, shutting.Holding(kLeftSide, {-0.3f, 1.05f, 0.4f}, 0.1f)},
                    {kGettingOutSeconds, standing}});
}

Motion RidingScooter(bool isPillion) {
    return [isPillion](float time) {
        // One slow wave moves both spine and head. A quarter of the way through the period it
        // peaks at 1: the spine rolls by 1 degree and the head turns by 4, or to 29 for a pillion.
        const float sway = std::sin(2 * kPi * time / kIdlePeriod);
        // The root is at seat height, so the feet have negative heights. A pillion's are wider
        // apart and further back than the rider's.
        const Vec3 foot = isPillion ? Vec3(0.27f, -0.42f, 0.12f) : Vec3(0.12f, -0.5f, 0.4f);
        const Vec3 grip = isPillion ? Vec3(0.19f, 0.28f, 0.26f) : Vec3(0.24f, 0.42f, 0.42f);
        const Vec3 hand{0, isPillion ? 0.0f : -80.0f, 0};
        const Stance stance{.hips = {0, 0.1f, 0},
                            .turn = {-4, 0, 0},
                            .spine = {isPillion ? 6.0f : 15.0f, 0, sway},
                            .head = {-6, (isPillion ? 25.0f : 0.0f) + 4 * sway, 0},
                            .leftFoot = {{-foot.x, foot.y, foot.z}, isPillion ? -45.0f : -10.0f},
                            .rightFoot = {foot, isPillion ? 45.0f : 10.0f}};
        return stance.Holding(kLeftSide, {-grip.x, grip.y, grip.z}, 0.7f, hand)
            .Holding(kRightSide, grip, 0.7f, hand);
    };
}

}  // namespace kerb::figure
