// Small sounds that many larger ones are made of.
#pragma once

#include "content/sounds/kit/wave.h"

namespace kerb::synth {

/// A switch, a latch, a pawl.
Wave Tick(float frequency);
/// Something soft and heavy coming to rest.
Wave Thud(float frequency, float decay);
/// A piece of steel.
Wave Clank(float frequency, float decay);
Wave Coin(float frequency);
/// A tuned bar, as in a doorbell.
Wave Chime(float frequency, float decay);
/// An electronic one.
Wave Beep(float frequency, float seconds);
/// One bubble rising in a liquid.
Wave Bubble(float frequency);
/// Bubbles of many sizes, `count` of them at random moments.
Wave Bubbling(float seconds, int count, float lowest, float highest);
/// Escaping air or spray.
Wave Hiss(float seconds, float frequency, uint64_t seed = 1);

/// How a combustion engine is built.
struct EngineBuild {
    float exhaust = 110;   ///< hertz at which the pipe booms
    float clatter = 0.1f;  ///< the share of valve and injector noise
    float rasp = 1.5f;     ///< as for Wave::Drive()
};

/// Four cylinders that fire at that rate, taken together.
Wave Engine(float seconds, const Curve& firingRate, EngineBuild build = {});

}  // namespace kerb::synth
