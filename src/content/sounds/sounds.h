// Every sound of the game. Each is synthesised, once, when a scene that can be heard first needs it.
#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"

namespace kerb {

enum class Sound {
    // The player's car
    EngineStart,
    EngineIdle,   ///< loop: the murmur that the sound manager keeps under everything
    EngineDrive,  ///< loop: follows the car's pitch, 0.8 to 1
    BusEngine,    ///< loop: the same for a diesel
    EngineFailure,
    ExhaustShot,
    Nitro,  ///< loop
    Horn,
    Blinker,
    LockBeep,
    LowFuelChime,
    DoorOpen,
    DoorClose,
    Crash,
    GlassBreak,
    Splash,
    BusDoor,
    BusDoorBeep,

    // Screens and pickups
    Button,
    CoinSingle,
    SummaryLine,
    NewCar,
    PickupCoins,
    PickupFuel,
    PickupRepair,

    // Fuel station and garage
    FuelPump,  ///< loop
    FuelPumpEnd,
    GarageDoor,
    GarageRepair,

    // People
    HailMale,  ///< heard from where the client stands, as is the next
    HailFemale,
    PhoneRing,  ///< loop
    VoiceClientWaiting,
    VoiceGreatJob,
    VoiceYouFailed,

    // The city
    CityAmbience,   ///< loop that plays by itself
    Harbour,        ///< loop that plays by itself, from its place: water on a quay, and gulls
    ParkBirds,      ///< loop that plays by itself, from its place
    TrafficEngine,  ///< loop that plays by itself, from its place
    Rain,           ///< loop
    Thunder,        ///< loop of several claps

    // The level game. Its sound bank finds most of these by path.
    LightCrash,
    Coupling,
    GearShift,
    Star,
    NewRecord,
    LionRoar,
    LionGrowl,
    Siren,  ///< loop
    Footstep,
    Extinguisher,
    WaterJet,  ///< loop
    MetalSaw,
    Chainsaw,
    WrenchLong,
    WrenchMedium,
    WrenchShort,
    Axe,
    Fire,  ///< loop that plays by itself, from its place

    Count
};

/// Gives `object` a source for the sound, with the looping, mixer and range that suit it. Clips are balanced
/// against each other at a volume of 1.
Ref<AudioSource> AddSound(Ref<Object> object, Sound sound);
ClipPtr ClipOf(Sound sound);

/// The career game's mixers, in the order the pause takes them. Each has the fader "vol"; the city's also has
/// "MasterVolume".
MixerPtr CityMixer();
MixerPtr CarMixer();
MixerPtr HudMixer();

/// Puts the level game's clips into the resources, as `ClipPtr` under "Audio/".
void RegisterLevelSounds();

}  // namespace kerb
