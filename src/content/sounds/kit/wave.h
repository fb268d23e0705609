// The synthesis kit: a few sources, and ways to filter, shape and layer them.
//
//     Wave knock(0.3f);
//     knock.Add(0, Sine(0.3f, {{0, 160}, {0.05f, 90}}).Decay(0.04f), 1)
//         .Add(0, Noise(0.05f).BandPass(1800).Decay(0.005f), 0.4f);
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/audio/clip.h"

namespace kerb::synth {

/// A value that changes along straight lines between moments, and holds before the first and after the last.
class Curve {
public:
    struct Point {
        float time = 0;  ///< seconds
        float value = 0;
    };

    Curve() = default;
    Curve(float constant) : points{{0, constant}} {}
    Curve(std::initializer_list<Point> inOrder) : points(inOrder) {}

    /// Adds a point after all the others.
    void To(float time, float value) { points.push_back({time, value}); }
    float At(float time) const;

private:
    std::vector<Point> points;
};

/// A stretch of sound. Times are in seconds, and frequencies in hertz.
class Wave {
public:
    /// Silence.
    explicit Wave(float seconds);

    Samples samples;

    float Seconds() const;
    float Peak() const;

    /// Layers `other` in from `start` on, scaled so that its peak is `level`. What does not fit is dropped.
    Wave& Add(float start, const Wave& other, float level);

    /// A higher `q` rings more, and makes a narrower band.
    Wave LowPass(const Curve& frequency, float q = 0.7f) const;
    Wave HighPass(const Curve& frequency, float q = 0.7f) const;
    Wave BandPass(const Curve& frequency, float q = 1) const;
    /// A resonance that lets all below it through, as a throat or an exhaust pipe does.
    Wave Resonate(const Curve& frequency, float bandwidth) const;

    /// Multiplies by the curve.
    Wave Shape(const Curve& level) const;
    /// Multiplies by another wave.
    Wave Times(const Wave& other) const;
    /// Struck: swells within `attack`, then falls to a third in every `time`, and ends in silence.
    Wave Decay(float time, float attack = 0.001f) const;
    /// Swells at the start and dies away at the end.
    Wave Fade(float in, float out) const;
    /// Dips by `depth`, 0 to 1, at a steady rate.
    Wave Throb(const Curve& rate, float depth) const;
    /// Dips by up to `depth` at random, about `rate` times a second.
    Wave Waver(float rate, float depth, uint64_t seed = 1) const;
    /// Overloads: 1 warms, 5 rasps.
    Wave Drive(float amount) const;
    /// Adds the echoes of a space, which die away within `time`. `wet` is their share.
    Wave Room(float time, float wet) const;
};

/// One way in which a struck thing rings.
struct Partial {
    float ratio = 1;  ///< to the thing's own frequency
    float level = 1;
    float decay = 0.1f;  ///< seconds in which it falls to a third
};

Wave Sine(float seconds, const Curve& frequency);
/// Sines at 1, 2, 3, ... times the frequency, with these levels.
Wave Tone(float seconds, const Curve& frequency, std::initializer_list<float> harmonics);
/// Rich in all harmonics: reeds, horns, motors. `wobble` is the share by which its pitch strays.
Wave Buzz(float seconds, const Curve& frequency, float wobble = 0);
Wave Noise(float seconds, uint64_t seed = 1);
/// Single ticks of random strength at random moments, `rate` a second: drops, sparks, grit.
Wave Crackle(float seconds, const Curve& rate, uint64_t seed = 1);
/// Sharp puffs at a steady rate. They take their strengths from the list in turn, like an engine's cylinders.
Wave Pulses(float seconds, const Curve& rate, std::initializer_list<float> strengths = {1});
Wave Struck(float frequency, std::initializer_list<Partial> partials);

/// The frequency of the note so many semitones above middle C.
float Note(int semitones);

/// How much longer than its loop a wave must be for AsLoop().
inline constexpr float kLoopOverlap = 0.08f;
/// Blends what lies beyond `seconds` into the start, so that the end runs into the start without a seam.
Wave AsLoop(const Wave& wave, float seconds);
/// Brings the loudest tenth of a second to that level (0 dB is full scale), as far as its peaks leave room.
Wave AtLoudness(const Wave& wave, float decibels);

}  // namespace kerb::synth
