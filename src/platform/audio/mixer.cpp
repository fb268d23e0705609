/*
 * Keeps named faders in decibels and turns their sum, with a fixed trim, into one gain factor.
 */
#include "platform/audio/mixer.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/scene/fault.h"

namespace kerb {

Mixer::Mixer(std::initializer_list<std::string> faderNames, float fixedTrim) : trim(fixedTrim) {
    for (const std::string& name : faderNames) faders[name] = 0;
}

void Mixer::SetVolume(std::string_view fader, float decibels) {
    const auto found = faders.find(fader);
    if (found == faders.end()) RaiseFault(fmt::format("the mixer has no fader \"{}\"", fader));
    found->second = decibels;
}

float Mixer::Gain() const {
    float total = trim;
    for (const auto& [name, decibels] : faders) {
        // One silent fader mutes the whole, however high the others stand.
        if (decibels <= kSilence) return 0;
        total += decibels;
    }
    // Faders at -6 and -14 without trim total -20, a factor of 0.1.
    return std::pow(10.0f, total / 20);
}

}  // namespace kerb
