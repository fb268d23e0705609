/*
 * Synthesises every sound by its number and measures the raw samples: length, loudness and
 * smoothness. Looping sounds are judged at the seam where the end meets the start, the others by
 * silence at both ends.
 */
#include "content/sounds/sounds.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "support/play.h"

namespace kerb {
namespace {

// One NaN or infinite sample makes the result infinite, and no later sample can lower it, so the
// upper limit on loudness catches broken samples too.
float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::isfinite(sample) ? std::max(peak, std::abs(sample)) : kInfinity;
    return peak;
}

/// How sharply the wave bends at the middle one of three samples. A click is a bend unlike those around it.
float Bend(float before, float at, float after) { return std::abs(before - 2 * at + after); }

float SharpestBend(std::span<const float> samples) {
    float sharpest = 0;
    for (size_t i = 2; i < samples.size(); ++i) {
        // A steady ramp of 0.1, 0.2, 0.3 bends by 0, a lone spike of 0, 1, 0 by 2.
        sharpest = std::max(sharpest, Bend(samples[i - 2], samples[i - 1], samples[i]));
    }
    return sharpest;
}

TEST(Sounds, EachIsAsLongAsItSaysAndNeitherSilentNorClippedNorClicking) {
    // A twentieth of a second; a looping sound must be at least this long for the spans taken from
    // its ends.
    constexpr size_t kAround = kSampleRate / 20;
    for (int id = 0; id < static_cast<int>(Sound::Count); ++id) {
        const Ref<AudioSource> source = AddSound(NewObject("Sound"), static_cast<Sound>(id));
        SCOPED_TRACE(source->clip->name);
        const Samples made = source->clip->synthesise();
        const std::span<const float> samples = made;

        EXPECT_NEAR(samples.size(), source->clip->seconds * kSampleRate, 1);
        EXPECT_GT(Peak(samples), 0.05f);
        EXPECT_LT(Peak(samples), 0.95f);
        if (source->loop) {
            const float usual =
                std::max(SharpestBend(samples.first(kAround)), SharpestBend(samples.last(kAround)));
            // Treats the last sample as the one before the first, as playback does, and allows
            // half as much again as the sharpest bend near either end.
            EXPECT_LE(Bend(samples.back(), samples[0], samples[1]), 1.5f * usual + 1e-4f);
        } else {
            EXPECT_LT(Peak(samples.first(1)), 0.001f);
            EXPECT_LT(Peak(samples.last(10)), 0.001f);
        }
    }
}

}  // namespace
}  // namespace kerb
