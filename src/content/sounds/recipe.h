// How the sounds are written down. Each file of this folder holds the recipes of one family, and their table.
#pragma once

#include <span>
#include <string_view>

#include "content/sounds/kit/wave.h"
#include "content/sounds/sounds.h"

namespace kerb::synth {

enum class Plays {
    Once,
    Looped,
    Always  ///< looped, from the moment its object is active
};

enum class Bus { None, City, Car, Hud };

struct Recipe {
    Sound sound;
    std::string_view name;
    /// Fills that many seconds. Whatever repeats in a loop must do so a whole number of times in `seconds`.
    Wave (*make)(float length);
    float seconds;
    float loudness;  ///< decibels, as for AtLoudness(): the whole game's balance is set here
    Bus bus = Bus::None;
    Plays plays = Plays::Once;
    float range = 0;  ///< as of an AudioSource
};

std::span<const Recipe> CarRecipes();
std::span<const Recipe> ScreenRecipes();
std::span<const Recipe> WorkshopRecipes();
std::span<const Recipe> VoiceRecipes();
std::span<const Recipe> OutdoorRecipes();
std::span<const Recipe> RescueRecipes();

}  // namespace kerb::synth
