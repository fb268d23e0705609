#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kerb {

inline constexpr int kSampleRate = 44100;

/// One channel of sound at kSampleRate, within -1 to 1.
using Samples = std::vector<float>;

/// A sound as a recipe. Its length is known without making it, so a game that nobody hears never pays for it.
struct Clip {
    std::string name;
    float seconds = 0;
    /// Called on a thread of its own, and so must touch nothing of the game.
    std::function<Samples()> synthesise;
};

using ClipPtr = std::shared_ptr<const Clip>;

}  // namespace kerb
