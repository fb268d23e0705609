/*
 * Turns elapsed time into progress along a chosen curve. Eased() answers both ends itself, so the
 * curves are entered only between them and need not hit 0 or 1 exactly.
 */
#include "platform/time/ease.h"

#include "platform/math/math.h"

namespace kerb {
namespace {

// Each curve is written once, as it eases in; Out() and InOut() mirror it.
using Curve = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return t * Quart(t); }
// Begins at 2 to the power of -10, about 0.001, not at 0. Mirrored by Out(), it stops that far
// short of 1, and Eased() supplies the end.
float Expo(float t) { return std::exp2(10 * (t - 1)); }
// Swings once every 0.3 of the time. The angle is counted from the end, where the cosine is 1, so
// the curve arrives at 1.
float Elastic(float t) { return Expo(t) * std::cos((t - 1) * 2 * kPi / 0.3f); }

float Spring(float t) { return Cubic(t) * std::cos((1 - t) * 3 * kPi); }

// Stays below 0 until t is about 0.63 (1.70158 / 2.70158), then climbs to 1.
float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // a tenth past the end
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Out(Curve curve, float t) { return 1 - curve(1 - t); }
// Plays the curve at double speed and half height, then its mirror image. With Quad, 0.25 gives
// 0.125 and 0.75 gives 0.875.
float InOut(Curve curve, float t) { return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2; }

/// A fall and three rebounds, each half as long as the one before.
float OutBounce(float t) {
    // The fall takes 1 of these 2.75 units, the rebounds 1, 0.5 and 0.25. Neighbouring pieces meet
    // at 1: at x = 2, 0.25 + 0.75 and 0.0625 + 0.9375 agree.
    const float x = t * 2.75f;
    if (x < 1) return x * x;
    if (x < 2) return Quad(x - 1.5f) + 0.75f;
    if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
    return Quad(x - 2.625f) + 0.984375f;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::OutQuart: return Out(Quart, t);
        case Ease::InQuint: return Quint(t);
        case Ease::OutQuint: return Out(Quint, t);
        case Ease::InOutQuint: return InOut(Quint, t);
        case Ease::OutExpo: return Out(Expo, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::OutElastic: return Out(Elastic, t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::Spring: return Out(Spring, t);
    }
    return t;
}

}  // namespace kerb
