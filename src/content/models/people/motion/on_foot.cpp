/*
 * Makes the motions of people on their feet, and of one lying down. Striding, Idling, Waving and
 * Lying compute a stance from the time by sine waves, so they loop without stored keys. Turning
 * and Stepping instead lay out a few key stances and let Through join them, starting and ending at
 * the resting stance, turned in the case of Turning.
 */
#include "content/models/people/motion/motions.h"

namespace kerb::figure {
namespace {

// Angles are in whole turns, so Sine(0.25f) is 1 and adding 0.5 gives the opposite side of the
// cycle.
float Sine(float turns) { return std::sin(2 * kPi * turns); }
float Cosine(float turns) { return std::cos(2 * kPi * turns); }

/// `phase` runs from one landing of this foot to the next.
FootPose StridingFoot(const Gait& gait, float phase, float x) {
    constexpr float kLandingPitch = -20;
    constexpr float kPushPitch = 48;
    const float stride = gait.pace * gait.period;
    // The foot lands ahead of the hips by 42% of the way it travels on the ground. For kStroll
    // that way is 0.783, so it goes from 0.329 in front to 0.454 behind.
    const float front = stride * gait.contact * 0.42f;
    const float yaw = x < 0 ? -4.0f : 4.0f;
    if (phase < gait.contact) {
        const float t = phase / gait.contact;
        const float push = InverseLerp(0.5f, 1, t);
        // The planted foot moves back by `stride` per period, which is exactly `pace`; otherwise
        // it would slip over the ground. At the end of contact the pitch is 48 degrees, where the
        // swing below takes over.
        return {{x, 0, front - stride * phase},
                yaw,
                kLandingPitch * (1 - SmoothStep(0, 0.25f, t)) + kPushPitch * push * push};
    }
    // Over the ground the foot eases from one footprint to the next.
    const float t = InverseLerp(gait.contact, 1, phase);
    // At phase 1 the added stride cancels the one subtracted, which brings the foot back to
    // `front` for the next landing.
    const float z = front - stride * phase + stride * SmoothStep(0, 1, t);
    // The power moves the highest point forward, to about 37% of the swing instead of half; the
    // lift is still 0 at both ends.
    const float lift = gait.footLift * Sine(std::pow(t, 0.7f) / 2);
    return {{x, lift, z}, yaw, Lerp(kPushPitch, kLandingPitch, SmoothStep(0.1f, 0.9f, t))};
}

}  // namespace

Motion Striding(const Gait& gait, Sex sex) {
    const float track = sex == Sex::Man ? 0.085f : 0.062f;
    const float sway = sex == Sex::Man ? 2 : 4.5f;
    // Captured by value, since the motion may be called after `gait` is gone.
    return [=](float time) {
        const float phase = time / gait.period;  // The right heel lands at 0.
        // Twice the phase gives one dip for each foot, just after it lands. For kRun the two
        // depths are the other way round: 0.03 after a landing and 0.055 between, so the hips are
        // highest near the landings.
        const float sink = Lerp(gait.hipsHigh, gait.hipsLow, 0.5f + 0.5f * Cosine(2 * phase - 0.06f));
        // Hips and spine twist against each other, -7 and 13, and the head takes back another 5,
        // which leaves it within about a degree of straight ahead.
        Stance stance{.hips = {0.016f * Sine(phase), kHipY - sink, 0},
                      .turn = {gait.lean / 2, -7 * Cosine(phase), sway * Sine(phase)},
                      .spine = {gait.lean / 2, 13 * Cosine(phase), -1.2f * sway * Sine(phase)},
                      .head = {-0.7f * gait.lean, -5 * Cosine(phase), 0}};
        for (const Side side : kSides) {
            // The left side runs half a period behind. Repeat wraps the sum, because StridingFoot
            // expects a phase from 0 to 1.
            const float own = Repeat(side == kRightSide ? phase : phase + 0.5f, 1);
            stance.Foot(side) = StridingFoot(gait, own, track * static_cast<float>(side));
            // An arm is furthest back as the foot on its own side lands, so it swings with the
            // opposite leg.
            stance.Arm(side) = Hanging(-gait.armSwing * Cosine(own) - 4, 7 + sway,
                                       gait.elbowBend - 11 * Cosine(own - 0.08f));
            stance.Arm(side).curl = gait.elbowBend / 130 + 0.15f;
        }
        return stance;
    };
}

Motion Idling() {
    return [](float time) {
        // Breath and drift share a period but are a quarter turn apart, so the body never comes to
        // a complete stop.
        const float breath = Sine(time / kIdlePeriod);
        const float drift = Cosine(time / kIdlePeriod);
        // The weight rests to the right of the middle. The tilts of pelvis, spine and head, 2.2,
        // -3.2 and 1.5, nearly cancel and keep the head level.
        return Stance{.hips = {0.018f + 0.004f * drift, kHipY - 0.007f, 0},
                      .turn = {0, 0, 2.2f},
                      .spine = {-1 - 0.9f * breath, 0.8f * drift, -3.2f},
                      .head = {1 + 0.8f * breath, 1.2f * drift, 1.5f},
                      .leftArm = Hanging(-2 + breath, 10 + 0.6f * breath, 15),
                      .rightArm = Hanging(-2 + breath, 11.5f + 0.6f * breath, 17),
                      .leftFoot = {{-0.125f, 0, 0.035f}, -13},
                      .rightFoot = {{0.095f, 0, -0.01f}, 7}};
    };
}

Motion Waving() {
    return [](float time) {
        // Two waves fit into kWavePeriod, one each 0.7 seconds, and the bounce takes the whole
        // period. The hand tilts 0.15 of a turn late, about 0.1 seconds, so it trails the arm.
        const float swing = Sine(2 * time / kWavePeriod);
        const float lag = Sine(2 * time / kWavePeriod - 0.15f);
        const float bounce = Sine(time / kWavePeriod);
        return Stance{.hips = {-0.025f, kHipY - 0.004f + 0.003f * bounce, 0.01f},
                      .turn = {1, 0, -2},
                      .spine = {1, -6, 8 + 1.2f * swing},
                      .head = {-4, 5, -5},
                      .leftArm = Hanging(-6, 10, 22),
                      .rightArm = {{0.24f + 0.11f * swing, 0.39f - 0.045f * swing, 0.12f},
                                   {1, -0.5f, 0},
                                   {16 * lag, 10, 0},
                                   0},
                      .leftFoot = {{-0.1f, 0, 0.02f}, -9},
                      .rightFoot = {{0.13f, 0, -0.03f}, 14, 14 + 5 * bounce}};
    };
}

Motion Turning(float degrees, float seconds) {
    const Side leading = degrees > 0 ? kRightSide : kLeftSide;
    const Side trailing = degrees > 0 ? kLeftSide : kRightSide;
    const int steps = std::abs(degrees) > 120 ? 4 : 2;
    std::vector<KeyStance> keys = {{0, {}}};
    for (int step = 1; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        const bool isLeading = step % 2 == 1;
        const Side stepping = isLeading ? leading : trailing;
        // The leading foot goes a step further than the body, and the trailing one catches up. For
        // 90 degrees in two steps, the leading foot goes to 90 while the body is at 45, then the
        // other foot and the body arrive together.
        const float footShare = isLeading ? share + 1.0f / static_cast<float>(steps) : share;
        Stance stance = Stance{}.Placed(kZero, degrees * share);
        // The foot that is not stepping keeps its last place, or it would slide round with the
        // body.
        stance.leftFoot = keys.back().stance.leftFoot;
        stance.rightFoot = keys.back().stance.rightFoot;
        stance.Foot(stepping) = Stance{}.Placed(kZero, degrees * footShare).Foot(stepping);
        // The last step skips the dip and the look ahead, so that the turn ends in the plain
        // resting stance.
        if (step < steps) {
            stance.hips.y -= 0.012f;
            stance.spine.y = 14 * static_cast<float>(leading);
            stance.head.y = 22 * static_cast<float>(leading);
            stance.Arm(stepping) = Hanging(-10, 11, 18);
        }
        keys.push_back({seconds * share, stance});
    }
    return Through(keys);
}

Motion Stepping(bool up, float seconds) {
    // Heights are relative to the root, which is itself carried along the stairs. The right foot
    // leads on each stair, and the rest at both ends lets one stair follow another.
    const float rise = up ? 0.24f : -0.06f;
    const Stance reaching{.hips = {0, kHipY - (up ? 0.04f : 0.12f), 0},
                          .spine = {up ? 18.0f : 6.0f, 6, 0},
                          .head = {10, 0, 0},
                          .leftArm = Hanging(40, 12, 55),
                          .rightArm = Hanging(-20, 12, 25),
                          .leftFoot = {{-0.09f, up ? 0 : 0.12f, -0.18f}, -5, 30},
                          .rightFoot = {{0.09f, rise, 0.26f}, 5, up ? 0.0f : 15.0f}};
    const Stance following{.hips = {0, kHipY - 0.05f, 0},
                           .spine = {10, -3, 0},
                           .leftArm = Hanging(12, 10, 35),
                           .leftFoot = {{-0.09f, 0.08f, -0.16f}, -5, 35}};
    return Through({{0, {}}, {0.35f * seconds, reaching}, {0.7f * seconds, following}, {seconds, {}}});
}

Motion Lying() {
    return [](float time) {
        // The spine's bend runs from 0 to 2 degrees and does not go negative, so breathing only
        // lifts the chest.
        return Stance{.hips = {0, 0.11f, 0},
                      .turn = {-90, 0, 0},
                      .spine = {1 + Sine(time / kIdlePeriod), 0, 0},
                      .head = {8, 12, 0},
                      .leftFoot = {{-0.09f, 0.02f, 0.96f}, 0, -75},
                      .rightFoot = {{0.09f, 0.02f, 0.96f}, 0, -75}};
    };
}

}  // namespace kerb::figure
