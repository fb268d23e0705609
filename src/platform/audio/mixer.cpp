#include "platform/audio/mixer.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/scene/fault.h"

namespace kerb {
namespace {

template <class Faders>
auto& Fader(Faders& faders, std::string_view name) {
    const auto found = faders.find(name);
    if (found == faders.end()) RaiseFault(fmt::format("the mixer has no fader \"{}\"", name));
    return found->second;
}

}  // namespace

Mixer::Mixer(std::initializer_list<std::string> faderNames, float fixedTrim) : trim(fixedTrim) {
    for (const std::string& name : faderNames) faders[name] = 0;
}

void Mixer::SetVolume(std::string_view fader, float decibels) { Fader(faders, fader) = decibels; }

float Mixer::Volume(std::string_view fader) const { return Fader(faders, fader); }

float Mixer::Gain() const {
    float total = trim;
    for (const auto& [name, decibels] : faders) {
        if (decibels <= kSilence) return 0;
        total += decibels;
    }
    return std::pow(10.0f, total / 20);
}

}  // namespace kerb
