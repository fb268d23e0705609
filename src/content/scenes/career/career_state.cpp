/*
 * Creates the objects that hold the career's settings, sounds and core, and leaves references to
 * them in the scene for later builders. The settings are built first, then the sounds, then the
 * core. Which component starts first is decided by start ranks and not by that order: the
 * edition's at -30, then the state's at -20, ahead of the ordinary 0.
 */
#include "career/state/boot.h"
#include "career/state/car_settings.h"
#include "career/state/data_store.h"
#include "career/state/edition.h"
#include "career/state/game_core.h"
#include "career/state/game_switch.h"
#include "career/state/gameplay_manager.h"
#include "career/state/remote_settings.h"
#include "career/state/settings.h"
#include "career/state/sound_manager.h"
#include "content/scenes/career/career_scene.h"
#include "content/sounds/sounds.h"

namespace kerb {
namespace {

using Sounds = Ridu2017SoundManager;

// Pairs a field of the sound manager with the sound that fills it, so another fixed sound needs
// just a row here. The engine is absent because its sound depends on the edition.
constexpr std::pair<Ref<AudioSource> Sounds::*, Sound> kSounds[] = {
    {&Sounds::startEngine, Sound::EngineStart},
    {&Sounds::carHorn, Sound::Horn},
    {&Sounds::carEngineFailure, Sound::EngineFailure},
    {&Sounds::carLockBeep, Sound::LockBeep},
    {&Sounds::carBlinker, Sound::Blinker},
    {&Sounds::buttonSound1, Sound::Button},
    {&Sounds::pickupCoinSound, Sound::PickupCoins},
    {&Sounds::pickupFuelSound, Sound::PickupFuel},
    {&Sounds::pickupRepairSound, Sound::PickupRepair},
    {&Sounds::fuelPompSound, Sound::FuelPump},
    {&Sounds::fuelPompEndSound, Sound::FuelPumpEnd},
    {&Sounds::garageDoor, Sound::GarageDoor},
    {&Sounds::garageRepair, Sound::GarageRepair},
    {&Sounds::exhaustShoot, Sound::ExhaustShot},
    {&Sounds::summaryComponentComplete, Sound::SummaryLine},
    {&Sounds::newCar, Sound::NewCar},
    {&Sounds::coinSingle, Sound::CoinSingle},
};

void AddSettings(CareerScene& scene) {
    const Ref<Object> settings = NewObject("Settings");
    settings->Add<Ridu2017EngineSettings>()->SetStartRank(kRankEdition);
    scene.gameSwitch = settings->Add<Ridu2017GameSwitch>();
    scene.gameSwitch->SetStartRank(kRankEdition);
    // True for each edition but Taxi_1 and Bus_1, which play in the town.
    scene.gameSwitch->isEngineV2 = scene.IsOpenCity();

    settings->Add<ProSettings>();
    settings->Add<SimSettings>();
    settings->Add<Ridu2017Settings>();
    settings->Add<Ridu2017WorldSettings>();
    settings->Add<Ridu2017UserSettings>();
    settings->Add<Ridu2017RemoteSettings>()->SetStartRank(kRankState);
}

void AddSoundManager(CareerScene& scene) {
    const Ref<Object> holder = NewObject("Sounds");
    const Ref<Sounds> sounds = scene.sounds = holder->Add<Sounds>();
    sounds->SetStartRank(kRankState);
    sounds->cityMixer = CityMixer();
    sounds->hudMixer = HudMixer();
    sounds->carMixer = CarMixer();
    // `source` is a pointer to a member, so each round sets a different field of the one manager.
    for (const auto& [source, sound] : kSounds) (*sounds).*source = AddSound(holder, sound);
    sounds->carEngine =
        AddSound(holder, scene.edition == GameName::Bus_1 ? Sound::BusEngine : Sound::EngineDrive);
    // No field keeps this source; it simply lives on the holder.
    AddSound(holder, Sound::CityAmbience);
}

}  // namespace

// Has to run before the builders that read these fields, such as AddScenery, which uses the game
// switch, and AddPlayerCar, which uses the sounds, the car settings and the core.
void AddCareerState(CareerScene& scene) {
    AddSettings(scene);
    AddSoundManager(scene);

    const Ref<Object> hub = NewObject("Game Core");
    hub->Add<Ridu2017DataStore>();
    hub->Add<Ridu2017GameCoreObjects>();
    scene.carSettings = hub->Add<Ridu2017CarSettings>();
    scene.carSettings->SetStartRank(kRankState);
    scene.core = hub->Add<Ridu2017GameCore>();
    scene.core->SetStartRank(kRankState);
    scene.gameplay = NewObject("Gameplay")->Add<Ridu2017GameplayMenager>();
    scene.gameplay->SetStartRank(kRankState);
    scene.loader = hub->Add<Ridu2017SceneLoader>();
}

}  // namespace kerb
