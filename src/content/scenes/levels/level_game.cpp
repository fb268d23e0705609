/*
 * Registers all that the level game needs before its first scene opens: the configured modes, the
 * sounds, two textures, the core's template and the scenes by name. The modes come first, because
 * MORE_CAR decides whether the car menu is registered at all. The builders run later, when a scene
 * is asked for, and the title's builder loads the core then.
 */
#include "content/scenes/levels/level_game.h"

#include "content/art/level_menu_art.h"
#include "content/scenes/levels/level_menus.h"
#include "content/scenes/levels/level_scene.h"
#include "content/sounds/sounds.h"
#include "levelgame/sound_class.h"
#include "levelgame/state/game_core.h"
#include "levelgame/utilities/showpieces.h"
#include "platform/device/application.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"

namespace kerb {
namespace {

void ApplyConfiguredModes() {
    const Configuration::Levels& wanted = Application::configuration.levels;
    // A mode that the configuration leaves out keeps the value it already has.
    GameSettings::TIME_TRIAL = wanted.timeTrial.value_or(GameSettings::TIME_TRIAL);
    GameSettings::MORE_CAR = wanted.moreCars.value_or(GameSettings::MORE_CAR);
    GameSettings::MEDICAL_CAR = wanted.medical.value_or(GameSettings::MEDICAL_CAR);
}

void BuildCore(Ref<Object> core) {
    core->Add<GameCore>();
    core->Add<QualityCore>();
    core->Add<ReferencedFrom>();
    core->Add<ToDo>();

    const Ref<GameSettingsCore> settings = core->Add<GameSettingsCore>();
    settings->starTime = LevelStarTimes();
    const int wanted = Application::configuration.levels.count.value_or(settings->levelCount);
    // Each level needs its star time, so the count is cut to the times there are: with 24 times, a
    // wish for 30 levels gives 24.
    settings->levelCount = std::min(wanted, static_cast<int>(settings->starTime.size()));

    // Here it outlasts the scene that a click has just asked to leave.
    core->AddChild("Sound Bank")->Add<SoundClass>();
}

}  // namespace

void RegisterLevelGameScenes() {
    ApplyConfiguredModes();
    RegisterLevelSounds();
    Resources::Register<TexturePtr>("heart@2x", [] { return TheLevelMenuArt().heart; });
    Resources::Register<TexturePtr>("heart_off@2x", [] { return TheLevelMenuArt().heartOff; });
    Resources::RegisterModel("Core", BuildCore);

    Scenes::Register("Start", [] { BuildStartScene(Resources::LoadModel("Core")); });
    Scenes::Register("Steering Menu", BuildSteeringMenuScene);
    Scenes::Register("Level Menu", BuildLevelMenuScene);
    if (GameSettings::MORE_CAR) Scenes::Register("Car Menu", BuildCarMenuScene);
    Scenes::Register("Level", BuildLevelScene);
}

}  // namespace kerb
