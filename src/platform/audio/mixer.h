#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace kerb {

/// A group of sources that are turned up and down together, by faders in series.
class Mixer {
public:
    static constexpr float kSilence = -80;  ///< decibels

    /// Every fader starts at 0 dB. `fixedTrim` is a fixed one, in decibels.
    explicit Mixer(std::initializer_list<std::string> faderNames, float fixedTrim = 0);

    /// A fader that the mixer does not have is a fault.
    void SetVolume(std::string_view fader, float decibels);
    /// The factor that all faders make together.
    float Gain() const;

private:
    std::map<std::string, float, std::less<>> faders;
    float trim = 0;
};

using MixerPtr = std::shared_ptr<Mixer>;

}  // namespace kerb
