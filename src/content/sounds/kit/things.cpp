/*
 * Builds short, reusable sounds by layering generators from the wave kit: a tone or a set of
 * struck partials gives the pitch, and filtered noise gives the contact or the breath. Where a
 * decay is passed in, it also sets the length. Engine() works differently, filtering one train of
 * pulses at several multiples of the exhaust pitch.
 */
#include "content/sounds/kit/things.h"

#include "platform/math/random.h"

namespace kerb::synth {

Wave Tick(float frequency) {
    return Wave(0.05f)
        .Add(0, Noise(0.03f).BandPass(frequency * 1.5f, 1.5f).Decay(0.003f, 0.0003f), 0.8f)
        .Add(0, Struck(frequency, {{1, 1, 0.008f}, {2.3f, 0.5f, 0.004f}}), 1);
}

Wave Thud(float frequency, float decay) {
    // After six decays the level is down to about 0.25%, so the cut is not heard.
    const float seconds = 6 * decay;
    return Wave(seconds)
        .Add(0, Sine(seconds, {{0, frequency * 1.7f}, {decay / 2, frequency}}).Decay(decay, 0.002f), 1)
        .Add(0, Noise(seconds).LowPass(frequency * 6).Decay(decay * 0.6f, 0.002f), 0.9f);
}

Wave Clank(float frequency, float decay) {
    Wave clank = Struck(frequency, {{1, 1, decay},
                                    {1.59f, 0.8f, decay * 0.8f},
                                    {2.14f, 0.7f, decay * 0.6f},
                                    {2.92f, 0.6f, decay * 0.5f},
                                    {4.06f, 0.45f, decay * 0.35f},
                                    {5.43f, 0.3f, decay * 0.25f}});
    return clank.Add(0, Noise(0.04f).HighPass(frequency * 2).Decay(0.005f), 1.5f);
}

Wave Coin(float frequency) {
    return Struck(frequency,
                  {{1, 1, 0.07f}, {1.013f, 0.6f, 0.09f}, {1.73f, 0.6f, 0.05f}, {2.33f, 0.4f, 0.03f}});
}

Wave Chime(float frequency, float decay) {
    return Struck(
        frequency,
        {{1, 1, decay}, {2, 0.3f, decay * 0.6f}, {3, 0.12f, decay * 0.3f}, {4.2f, 0.1f, decay * 0.12f}});
}

Wave Beep(float frequency, float seconds) {
    return Tone(seconds, frequency, {1, 0.05f, 0.2f}).Fade(0.005f, 0.012f);
}

Wave Bubble(float frequency) {
    // A decay spans 14 cycles at the starting pitch, so high bubbles are shorter: 0.02 s at 700
    // Hz, 0.07 s at 200 Hz.
    const float decay = 14 / frequency;
    return Sine(5 * decay, {{0, frequency}, {5 * decay, frequency * 1.9f}}).Decay(decay, 0.002f);
}

Wave Bubbling(float seconds, int count, float lowest, float highest) {
    Wave water(seconds);
    Dice dice(count);
    for (int i = 0; i < count; ++i) {
        const float start = dice.Range(0, seconds);
        const Wave bubble = Bubble(dice.Range(lowest, highest));
        water.Add(start, bubble, dice.Range(0.2f, 1));
    }
    return water;
}

Wave Hiss(float seconds, float frequency, uint64_t seed) {
    return Noise(seconds, seed).BandPass(frequency, 0.7f).LowPass(9000);
}

Wave Engine(float seconds, const Curve& firingRate, EngineBuild build) {
    // No two cylinders are alike, and it is their difference that growls.
    const Wave firing = Pulses(seconds, firingRate, {1, 0.72f, 0.9f, 0.62f});
    // Noise that swells with each firing; it makes the breath of the exhaust and, further down,
    // the clatter.
    const Wave gas = Noise(seconds).Times(firing);
    // Most of the weight is in the overtones: small speakers do not reach down to the boom itself.
    return Wave(seconds)
        .Add(0, firing.BandPass(build.exhaust, 4), 0.6f)
        .Add(0, firing.BandPass(build.exhaust * 2.3f, 5).HighPass(build.exhaust * 1.8f), 0.9f)
        .Add(0, firing.BandPass(build.exhaust * 4.6f, 6).HighPass(build.exhaust * 3.5f), 0.6f)
        .Add(0, gas.LowPass(build.exhaust * 8), 0.6f)
        .Add(0, Noise(seconds, 9).BandPass(build.exhaust * 3), 0.15f)
        .Drive(build.rasp)
        .LowPass(build.exhaust * 16)
        .Add(0, gas.BandPass(2400, 1.2f).LowPass(5000), build.clatter);
}

}  // namespace kerb::synth
