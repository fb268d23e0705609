/*
 * Makes and shapes sound as arrays of samples. Generators such as Tone() and Noise() fill a new
 * wave, filters and envelopes return an altered copy, and Add() mixes in place. Many of them pass
 * through Changed(), which visits the samples in order, so that a lambda may carry an oscillator's
 * phase or a random drift from one sample to the next. Random values come from fixed or given
 * seeds, so equal calls give equal waves. AsLoop() and AtLoudness() work on a wave that is
 * otherwise finished.
 */
#include "content/sounds/kit/wave.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "platform/math/random.h"

namespace kerb::synth {
namespace {

constexpr float kTick = 1.0f / kSampleRate;
constexpr float kTurn = 2 * kPi;
/// Filters are tuned anew after this many samples.
constexpr size_t kTuningInterval = 16;

size_t CountOf(float seconds) {
    return static_cast<size_t>(std::lround(static_cast<double>(seconds) * kSampleRate));
}
float TimeOf(size_t index) { return static_cast<float>(index) * kTick; }

/// `change(sample, time)` gives each new sample, in order.
template <class Change>
Wave Changed(Wave wave, Change change) {
    for (size_t i = 0; i < wave.samples.size(); ++i) wave.samples[i] = change(wave.samples[i], TimeOf(i));
    return wave;
}

/// Counts the turns of an oscillator.
class Phase {
public:
    /// How far into its turn it then is, 0 to 1.
    float Advance(float frequency) {
        turns += static_cast<double>(frequency) / kSampleRate;
        return static_cast<float>(turns - std::floor(turns));
    }
    size_t WholeTurns() const { return static_cast<size_t>(turns); }

private:
    double turns = 0;
};

/// Glides from one random value within 0 to 1 to the next.
class Drift {
public:
    Drift(float changesPerSecond, uint64_t seed) : rate(changesPerSecond), dice(seed) {}

    float Next() {
        progress += rate * kTick;
        if (progress >= 1) {
            progress -= 1;
            from = std::exchange(to, dice.Value());
        }
        return Lerp(from, to, SmoothStep(0, 1, progress));
    }

private:
    float rate;
    // Must stay above `from` and `to`: members are initialised in this order, and both of those
    // draw from it.
    Dice dice;
    float from = dice.Value();
    float to = dice.Value();
    float progress = 0;
};

enum class Pass { Low, Band, High };

/// A state-variable filter, which stays stable however fast it is swept.
Wave Filtered(Wave wave, Pass pass, const Curve& frequency, float q) {
    float g = 0;
    float bandState = 0;
    float lowState = 0;
    for (size_t i = 0; i < wave.samples.size(); ++i) {
        // Retuning at intervals saves costly tangents. The frequency must stay below half the
        // sample rate, where the tangent runs off to infinity.
        if (i % kTuningInterval == 0) g = std::tan(kPi * frequency.At(TimeOf(i)) * kTick);
        const float high = (wave.samples[i] - (1 / q + g) * bandState - lowState) / (1 + g * (g + 1 / q));
        const float band = g * high + bandState;
        const float low = g * band + lowState;
        bandState = band + g * high;
        lowState = low + g * band;
        // The band output peaks at q, so the division brings a tone at the centre frequency
        // through at its own level.
        wave.samples[i] = pass == Pass::Low ? low : pass == Pass::Band ? band / q : high;
    }
    return wave;
}

/// One echo that repeats, and loses its treble as it goes.
Wave Echoed(const Wave& dry, size_t delay, float time) {
    // Chosen so that the repeats fall to a thousandth, or 60 dB down, after `time`: a delay of
    // 0.03 s and a time of 0.6 s give 20 passes at about 0.71 each.
    const float feedback = std::pow(0.001f, TimeOf(delay) / time);
    Wave wet(dry.Seconds());
    float dull = 0;
    for (size_t i = delay; i < wet.samples.size(); ++i) {
        dull += 0.55f * (wet.samples[i - delay] - dull);
        wet.samples[i] = dry.samples[i - delay] + feedback * dull;
    }
    return wet;
}

/// Smears a wave in time and leaves its colour as it is.
Wave Diffused(const Wave& dry, size_t delay) {
    Wave wet = dry;
    for (size_t i = 0; i < wet.samples.size(); ++i) {
        // An all-pass: the same 0.6 feeds the output back and the input forward, so every
        // frequency keeps its level and only its timing changes.
        const float earlier = i < delay ? 0 : dry.samples[i - delay] + 0.6f * wet.samples[i - delay];
        wet.samples[i] = earlier - 0.6f * dry.samples[i];
    }
    return wet;
}

/// Rounds the corner of a sawtooth, which would otherwise alias.
float CornerRounding(float phase, float step) {
    // Acts within one sample either side of the jump. At phase 0 it returns -1, which lifts Buzz()
    // from -1 to 0, halfway down the drop.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 - (1 - phase) / step) * (1 - (1 - phase) / step);
    return 0;
}

float Product(const float* a, const float* b, size_t count) {
    return std::inner_product(a, a + count, b, 0.0f);
}

}  // namespace

float Curve::At(float time) const {
    // Points must be in order of time, and there must be at least one. Outside them the nearest
    // end value holds. Of two points at one time the later entry wins, which allows a sudden step
    // and keeps the interpolation from dividing by zero.
    const auto next = std::ranges::upper_bound(points, time, {}, &Point::time);
    if (next == points.begin()) return next->value;
    const Point& last = *std::prev(next);
    if (next == points.end()) return last.value;
    return Lerp(last.value, next->value, InverseLerp(last.time, next->time, time));
}

Wave::Wave(float seconds) : samples(CountOf(seconds)) {}

float Wave::Seconds() const { return static_cast<float>(static_cast<double>(samples.size()) / kSampleRate); }

float Wave::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// The other wave is scaled to a peak of 1 first, so `level` is the peak it gets here: a wave that
// peaks at 0.25, added at 0.5, is doubled. What runs past the end is dropped.
Wave& Wave::Add(float start, const Wave& other, float level) {
    const float peak = other.Peak();
    if (peak == 0) return *this;
    const size_t first = CountOf(start);
    for (size_t i = 0; i < other.samples.size() && first + i < samples.size(); ++i) {
        samples[first + i] += other.samples[i] * (level / peak);
    }
    return *this;
}

Wave Wave::LowPass(const Curve& frequency, float q) const { return Filtered(*this, Pass::Low, frequency, q); }

Wave Wave::HighPass(const Curve& frequency, float q) const {
    return Filtered(*this, Pass::High, frequency, q);
}

Wave Wave::BandPass(const Curve& frequency, float q) const {
    return Filtered(*this, Pass::Band, frequency, q);
}

Wave Wave::Resonate(const Curve& frequency, float bandwidth) const {
    const double radius = std::exp(-kPi * bandwidth * kTick);
    double swing = 0;
    double last = 0;
    double beforeLast = 0;
    size_t count = 0;
    return Changed(*this, [&](float sample, float time) {
        if (count++ % kTuningInterval == 0)
            swing = 2 * radius * std::cos(double{kTurn} * frequency.At(time) * kTick);
        // The factor on the sample gives a gain of 1 at zero frequency, so several resonances can
        // follow one another without the deepest tones growing or shrinking.
        const double next =
            (1 - swing + radius * radius) * sample + swing * last - radius * radius * beforeLast;
        beforeLast = std::exchange(last, next);
        return static_cast<float>(next);
    });
}

Wave Wave::Shape(const Curve& level) const {
    return Changed(*this, [&](float sample, float time) { return sample * level.At(time); });
}

Wave Wave::Times(const Wave& other) const {
    size_t i = 0;
    return Changed(*this, [&](float sample, float) {
        return i < other.samples.size() ? sample * other.samples[i++] : 0;
    });
}

Wave Wave::Decay(float time, float attack) const {
    return Changed(*this, [&](float sample, float now) { return sample * std::exp(-now / time); })
        .Fade(attack, Seconds() / 5);
}

Wave Wave::Fade(float in, float out) const {
    const float end = TimeOf(samples.size() - 1);
    return Changed(*this, [&](float sample, float time) {
        return sample * SmoothStep(0, in, time) * SmoothStep(0, out, end - time);
    });
}

Wave Wave::Throb(const Curve& rate, float depth) const {
    Phase phase;
    return Changed(*this, [&](float sample, float time) {
        return sample * (1 - depth * (1 - std::cos(kTurn * phase.Advance(rate.At(time)))) / 2);
    });
}

Wave Wave::Waver(float rate, float depth, uint64_t seed) const {
    Drift drift(rate, seed);
    return Changed(*this, [&](float sample, float) { return sample * (1 - depth * drift.Next()); });
}

Wave Wave::Drive(float amount) const {
    // Dividing by the peak makes the distortion depend on `amount` alone, however loud the wave:
    // its peak ends at tanh(amount), 0.995 for 3. The wave must not be silent.
    const float gain = amount / Peak();
    return Changed(*this, [&](float sample, float) { return std::tanh(sample * gain); });
}

// Six echoes whose delays, in samples, share no factor, so that their repeats seldom coincide; two
// diffusions then blur them. The result is no longer than the input, so the caller has to leave
// time for the tail.
Wave Wave::Room(float time, float wet) const {
    Wave echoes(Seconds());
    for (const size_t delay : {1117, 1277, 1423, 1559, 1789, 2011})
        echoes.Add(0, Echoed(*this, delay, time), 1);
    return Wave(Seconds()).Add(0, *this, 1 - wet).Add(0, Diffused(Diffused(echoes, 557), 223), wet);
}

Wave Sine(float seconds, const Curve& frequency) { return Tone(seconds, frequency, {1}); }

Wave Tone(float seconds, const Curve& frequency, std::initializer_list<float> harmonics) {
    Phase phase;
    return Changed(Wave(seconds), [&](float, float time) {
        const float angle = kTurn * phase.Advance(frequency.At(time));
        float sum = 0;
        float multiple = 0;
        for (const float level : harmonics) sum += level * std::sin(angle * ++multiple);
        return sum;
    });
}

Wave Buzz(float seconds, const Curve& frequency, float wobble) {
    Phase phase;
    Drift drift(35, 7);
    return Changed(Wave(seconds), [&](float, float time) {
        const float now = frequency.At(time) * (1 + wobble * (2 * drift.Next() - 1));
        const float turn = phase.Advance(now);
        return 2 * turn - 1 - CornerRounding(turn, now * kTick);
    });
}

Wave Noise(float seconds, uint64_t seed) {
    Dice dice(seed);
    return Changed(Wave(seconds), [&](float, float) { return dice.Range(-1, 1); });
}

Wave Crackle(float seconds, const Curve& rate, uint64_t seed) {
    Dice dice(seed);
    return Changed(Wave(seconds), [&](float, float time) {
        return dice.Chance(rate.At(time) * kTick) ? dice.Range(-1, 1) * dice.Value() : 0;
    });
}

Wave Pulses(float seconds, const Curve& rate, std::initializer_list<float> strengths) {
    constexpr float kRise = 0.07f;  // of the time from one puff to the next
    Phase phase;
    return Changed(Wave(seconds), [&](float, float time) {
        // The puff peaks when age is 1, which is 7% into the turn. By the end of the turn age is
        // about 14 and the level near 0.00002, so one puff is gone before the next.
        const float age = phase.Advance(rate.At(time)) / kRise;
        return std::data(strengths)[phase.WholeTurns() % strengths.size()] * age * std::exp(1 - age);
    });
}

Wave Struck(float frequency, std::initializer_list<Partial> partials) {
    constexpr float kDecaysHeard = 6;
    Wave wave(kDecaysHeard * std::ranges::max(partials, {}, &Partial::decay).decay);
    for (const Partial& partial : partials) {
        wave.Add(0, Sine(kDecaysHeard * partial.decay, frequency * partial.ratio).Decay(partial.decay),
                 partial.level);
    }
    return wave;
}

float Note(int semitones) { return 261.63f * std::exp2(static_cast<float>(semitones) / 12); }

// The wave must be at least as long as the loop, and at most twice as long. The surplus is blended
// into the start: the loop opens with the very sample that follows its last one, and by the end of
// the blend it plays the head alone.
Wave AsLoop(const Wave& wave, float seconds) {
    Wave loop(seconds);
    std::copy_n(wave.samples.begin(), loop.samples.size(), loop.samples.begin());
    const size_t count = wave.samples.size() - loop.samples.size();
    const float* head = wave.samples.data();
    const float* tail = head + loop.samples.size();

    // Like waves add up in a blend and unlike ones do not; making up for that keeps the level even.
    const float energy = std::sqrt(Product(head, head, count) * Product(tail, tail, count));
    const float likeness = energy > 0 ? Clamp01(Product(head, tail, count) / energy) : 1;
    for (size_t i = 0; i < count; ++i) {
        const float in = SmoothStep(0, static_cast<float>(count), static_cast<float>(i));
        const float out = 1 - in;
        loop.samples[i] =
            (in * head[i] + out * tail[i]) / std::sqrt(in * in + out * out + 2 * likeness * in * out);
    }
    return loop;
}

Wave AtLoudness(const Wave& wave, float decibels) {
    constexpr float kHighestPeak = 0.9f;
    const size_t window = std::min(CountOf(0.1f), wave.samples.size());
    float loudest = 0;
    for (size_t start = 0; start + window <= wave.samples.size(); start += window / 4) {
        loudest = std::max(loudest, Product(&wave.samples[start], &wave.samples[start], window));
    }
    // Matches the loudest tenth of a second, by its root mean square: -20 dB asks for 0.1.
    const float gain = std::pow(10.0f, decibels / 20) / std::sqrt(loudest / static_cast<float>(window));
    // Add() takes a peak, so the gain is turned into one. The cap keeps the wave below full scale,
    // at the price that a spiky one comes out quieter than asked.
    return Wave(wave.Seconds()).Add(0, wave, std::min(gain * wave.Peak(), kHighestPeak));
}

}  // namespace kerb::synth
