/*
 * Turns the recipes into the clips, mixers and sources that the game plays. A sound is looked up
 * in the tables of the six families, and ClipOf() makes one clip for it, which holds the function
 * that synthesises its samples. AddSound() joins that clip with the mixer and the looping that the
 * recipe asks for, and RegisterLevelSounds() offers the same clips by path. Clips and mixers are
 * kept in static maps, so all users of a sound or a bus share them.
 */
#include "content/sounds/sounds.h"

#include <map>

#include "content/sounds/recipe.h"
#include "platform/scene/resources.h"

namespace kerb {
namespace {

using namespace synth;

constexpr std::pair<const char*, Sound> kLevelSounds[] = {
    {"Audio/engine_start", Sound::EngineStart},
    {"Audio/engine_idle_2", Sound::EngineIdle},
    {"Audio/crash1", Sound::Crash},
    {"Audio/connect", Sound::Coupling},
    {"Audio/gear", Sound::GearShift},
    {"Audio/star", Sound::Star},
    {"Audio/new_rec", Sound::NewRecord},
    {"Audio/click", Sound::Button},
    {"Audio/lion", Sound::LionRoar},
    {"Audio/lion1", Sound::LionGrowl},
    {"Audio/crash2", Sound::LightCrash},
    {"Audio/carDoorClose", Sound::DoorClose},
    {"Audio/horn", Sound::Horn},
    {"Audio/police", Sound::Siren},
    {"Audio/footStep", Sound::Footstep},
    {"Audio/fire/fire-extinguisher-3.5sec", Sound::Extinguisher},
    {"Audio/fire/water-jet-loop", Sound::WaterJet},
    {"Audio/fire/metal-saw-7sec", Sound::MetalSaw},
    {"Audio/fire/chainsaw-3s", Sound::Chainsaw},
    {"Audio/fire/wrench-long", Sound::WrenchLong},
    {"Audio/fire/wrench-medium", Sound::WrenchMedium},
    {"Audio/fire/wrench-short", Sound::WrenchShort},
};

/// In play the game holds the faders of the city and of the car 5 dB up.
constexpr float kFaderTrim = -5;
/// Hertz. What lies below is not heard, and only takes up room.
constexpr float kLowestHeard = 25;

// Searches the tables in turn, and the first match wins. A new sound needs a row in one of them,
// or asking for it ends in the fault below.
const Recipe& RecipeOf(Sound sound) {
    for (const auto family :
         {CarRecipes, ScreenRecipes, WorkshopRecipes, VoiceRecipes, OutdoorRecipes, RescueRecipes}) {
        for (const Recipe& recipe : family()) {
            if (recipe.sound == sound) return recipe;
        }
    }
    RaiseFault("a sound has no recipe");
}

Samples Synthesise(const Recipe& recipe) {
    const bool isLoop = recipe.plays != Plays::Once;
    // A loop is made longer by the overlap, so the city's 24 s are asked for as 24.08 s, and
    // AsLoop() uses up the surplus.
    const float length = recipe.seconds + (isLoop ? kLoopOverlap : 0);
    // Laying the recipe's wave into a silent one gives it exactly this length and a peak of 1,
    // whatever was returned. The filter comes before AsLoop(), since it starts from rest and would
    // leave a seam if run on the finished loop.
    const Wave raw = Wave(length).Add(0, recipe.make(length), 1).HighPass(kLowestHeard);
    // A sound played once gets very short fades against clicks: half a millisecond at the start,
    // and the last twentieth at the end.
    const Wave whole = isLoop ? AsLoop(raw, recipe.seconds) : raw.Fade(0.0005f, recipe.seconds / 20);
    return AtLoudness(whole, recipe.loudness).samples;
}

MixerPtr MixerOf(Bus bus) {
    static const std::map<Bus, MixerPtr> mixers = {
        {Bus::None, nullptr},
        {Bus::City, std::make_shared<Mixer>(Mixer({"MasterVolume", "vol"}, kFaderTrim))},
        {Bus::Car, std::make_shared<Mixer>(Mixer({"vol"}, kFaderTrim))},
        {Bus::Hud, std::make_shared<Mixer>(Mixer({"vol"}))},
    };
    return mixers.at(bus);
}

}  // namespace

Ref<AudioSource> AddSound(Ref<Object> object, Sound sound) {
    const Recipe& recipe = RecipeOf(sound);
    const Ref<AudioSource> source = object->Add<AudioSource>();
    source->clip = ClipOf(sound);
    source->mixer = MixerOf(recipe.bus);
    source->loop = recipe.plays != Plays::Once;
    source->playOnEnable = recipe.plays == Plays::Always;
    source->range = recipe.range;
    return source;
}

ClipPtr ClipOf(Sound sound) {
    static std::map<Sound, ClipPtr> clips;
    // A sound asked for the first time gets an empty entry here, which is filled below.
    ClipPtr& clip = clips[sound];
    if (!clip) {
        const Recipe& recipe = RecipeOf(sound);
        // The function keeps a reference to the recipe, so the tables must outlive the clips, as
        // constants at namespace scope do.
        clip = std::make_shared<Clip>(std::string(recipe.name), recipe.seconds,
                                      [&recipe] { return Synthesise(recipe); });
    }
    return clip;
}

MixerPtr CityMixer() { return MixerOf(Bus::City); }

MixerPtr CarMixer() { return MixerOf(Bus::Car); }

MixerPtr HudMixer() { return MixerOf(Bus::Hud); }

void RegisterLevelSounds() {
    for (const auto& row : kLevelSounds) {
        // The sound is copied into the function, and going through ClipOf() shares the clip with
        // AddSound().
        Resources::Register<ClipPtr>(row.first, [sound = row.second] { return ClipOf(sound); });
    }
}

}  // namespace kerb
