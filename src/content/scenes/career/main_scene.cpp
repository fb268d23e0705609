/*
 * Registers the builders of the boot scene and the main scene. The main scene is assembled by a
 * fixed series of Add steps that share one CareerScene: each step leaves references in it that
 * later steps read, so their order matters.
 */
#include "content/scenes/career/main_scene.h"

#include "career/state/boot.h"
#include "career/state/edition.h"
#include "content/models/vehicles/catalogue.h"
#include "content/scenes/career/career_scene.h"
#include "platform/device/application.h"
#include "services/stats.h"

namespace kerb {
namespace {

void BuildBootScene() {
    const Ref<Object> boot = NewObject("Boot");
    const Ref<InitGame> init = boot->Add<InitGame>();
    init->resolution = boot->Add<Ridu2017Resoultion>();
    init->resolution->orginalResolutionWidth = 1920;
    init->resolution->orginalResolutionHeight = 1080;
    init->stats = boot->Add<Ridu2017Stats>();
}

void BuildMainScene() {
    // An identifier that matches no edition falls back to Taxi_2.
    CareerScene scene{.edition = EditionOf(Application::identifier).value_or(GameName::Taxi_2)};
    AddCareerState(scene);
    AddServices();
    AddScenery(scene);

    AddPlayerCar(scene);
    AddCameras(scene);
    AddDashboard(scene);
    AddCatalogue(scene);

    AddStreetLife(scene);
    AddPhoneMap(scene);
    AddWeather(scene);
    AddQualityLevels(scene);

    // The phone comes first in this group: the pickups copy scene.phone, and the pause copies the
    // phone canvas from the game switch.
    AddPhone(scene);
    AddClients(scene);
    AddPickups(scene);
    AddStations(scene);
    AddRespawnAndPause(scene);

    AddScreens(scene);
    AddOpening(scene);
    AddDispatch(scene);

    // Runs links that had to wait for objects from later steps, such as the home spot's carSelect.
    // It must stay behind the Add steps and inside this function, while the scene is alive.
    for (const auto& wire : scene.lateWiring) wire();
    if (Application::isDevelopment) AddDeveloperTools(scene);
}

}  // namespace

void RegisterCareerScenes() {
    RegisterVehicleModels();
    Scenes::Register("Boot", BuildBootScene);
    Scenes::Register(kMainSceneName, BuildMainScene);
}

}  // namespace kerb
