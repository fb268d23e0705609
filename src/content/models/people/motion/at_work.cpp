/*
 * Builds the loops of people at work. Braced turns a lean, a twist and two hand positions into a
 * full stance, and the motions blend between two or three of these. The feet do not depend on the
 * arguments, so they stay put throughout.
 */
#include "content/models/people/motion/motions.h"

namespace kerb::figure {
namespace {

/// Feet apart and knees bent, leaning by `lean`, with both hands on a tool that the wrists tip down by
/// `tilt`.
Stance Braced(float lean, float twist, Vec3 rightHand, Vec3 leftHand, float tilt) {
    // A third of the lean goes to the pelvis and the rest to the spine, while the hips sink and
    // move back for balance: a lean of 46 lowers them by about 0.127 and shifts them 0.092 back.
    // The 10 degrees added to the pelvis are taken off the spine, so the chest turns by `twist`.
    const Stance stance{.hips = {0, kHipY - 0.05f - lean / 600, -lean / 500},
                        .turn = {lean / 3, 10 + twist / 2, 0},
                        .spine = {lean * 2 / 3, twist / 2 - 10, 0},
                        .head = {12 - lean / 3, -twist / 2, 0},
                        .leftFoot = {{-0.16f, 0, 0.2f}, -5},
                        .rightFoot = {{0.18f, 0, -0.18f}, 30}};
    return stance.Holding(kRightSide, rightHand, 0.85f, {tilt, 0, 0})
        .Holding(kLeftSide, leftHand, 0.85f, {tilt, 0, 0});
}

Motion ToAndFro(const Stance& a, const Stance& b, float turningTime) {
    // The outer keys repeat the cycle beyond both ends, so that 0 and kWorkPeriod have the same
    // neighbours and the loop shows no seam. A `turningTime` of 0.75 gives keys at -0.45, 0, 0.75,
    // 1.2 and 1.95. It must lie between 0 and kWorkPeriod.
    return Through({{-kWorkPeriod + turningTime, b},
                    {0, a},
                    {turningTime, b},
                    {kWorkPeriod, a},
                    {kWorkPeriod + turningTime, b}});
}

}  // namespace

Motion Chopping() {
    const Stance ready = Braced(12, 0, {0.06f, 1.08f, 0.3f}, {-0.02f, 1.0f, 0.24f}, 30);
    const Stance raised = Braced(-8, 35, {0.28f, 1.62f, 0.02f}, {0.17f, 1.52f, 0.14f}, -10);
    const Stance struck = Braced(38, -12, {0.02f, 0.86f, 0.46f}, {-0.05f, 0.88f, 0.36f}, 50);
    // The blow falls in 0.2 seconds and the axe rests where it struck for 0.18. kAxeBlowTime has
    // to stay between the neighbouring keys, 0.5 and 0.88.
    return Through(
        {{0, ready}, {0.5f, raised}, {kAxeBlowTime, struck}, {0.88f, struck}, {kWorkPeriod, ready}});
}

Motion Sawing() {
    return ToAndFro(Braced(16, 5, {0.1f, 1.02f, 0.22f}, {-0.04f, 1.12f, 0.4f}, 50),
                    Braced(28, -4, {0.08f, 0.9f, 0.34f}, {-0.05f, 0.98f, 0.5f}, 50), 0.75f);
}

Motion Spraying() {
    return ToAndFro(Braced(14, -16, {0.06f, 0.98f, 0.26f}, {-0.22f, 1.08f, 0.4f}, 35),
                    Braced(14, 18, {0.2f, 0.98f, 0.18f}, {0.1f, 1.08f, 0.48f}, 35), kWorkPeriod / 2);
}

Motion Wrenching() {
    return ToAndFro(Braced(46, -18, {-0.06f, 0.72f, 0.5f}, {-0.16f, 0.72f, 0.42f}, 20),
                    Braced(38, 22, {0.28f, 0.74f, 0.3f}, {0.16f, 0.74f, 0.36f}, 20), 0.8f);
}

Motion Digging() {
    // Down in 0.45 seconds and back up in the remaining 0.75.
    return ToAndFro(Braced(14, 16, {0.2f, 1.05f, 0.08f}, {0.02f, 0.98f, 0.36f}, 70),
                    Braced(46, 0, {0.14f, 0.82f, 0.24f}, {0, 0.66f, 0.48f}, 75), 0.45f);
}

}  // namespace kerb::figure
