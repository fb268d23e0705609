#pragma once

#include <string_view>

#include "content/sounds/kit/wave.h"

namespace kerb::synth {

struct Speaker {
    Curve pitch;       ///< hertz, over the line: its melody
    float throat = 1;  ///< raises the resonances: 1 for a man, 1.15 for a woman
};

/// Speaks a line that is written as sounds, each with its length in milliseconds: "s 120 iy 200" is "see".
/// The sounds are listed in speech.cpp.
Wave Speak(std::string_view sounds, const Speaker& speaker);

}  // namespace kerb::synth
