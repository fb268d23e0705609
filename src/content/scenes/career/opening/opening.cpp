// The driver waits beside the car in the home yard, to be dressed and sent in.
#include "career/vehicle/camera_manager.h"
#include "career/vehicle/hands.h"
#include "content/models/city/places/home_garage.h"
#include "content/models/people/driver.h"
#include "content/models/vehicles/catalogue.h"
#include "content/scenes/career/career_scene.h"
#include "content/scenes/career/opening/dressing_panels.h"
#include "content/scenes/city/city_scenery.h"
#include "opening/director.h"
#include "opening/outfit.h"
#include "opening/panels/panel_hub.h"
#include "opening/walk_to_car.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/resources.h"
#include "screens/car_select.h"
#include "services/statistics/avatar_statistics.h"

namespace kerb {
namespace {

// In the car's frame. From less than 6 away the driver has shut the door before the garage opens.
constexpr Vec3 kDriverPlace{-5.4f, 0, 2.9f};
constexpr Vec3 kBusDriverPlace{-7.5f, 0, 10};
constexpr float kDriverYaw = -32;
constexpr float kFieldOfView = 34;
/// The share of the picture's height, at the bottom, that the panels take.
constexpr float kPanelShare = 0.22f;
/// Over the cab's own livery: a deeper yellow, and cream where it is lettered white.
constexpr Color kCabCoat = Rgb(0xFFE4A8);

/// A view of the driver, in the driver's frame.
struct View {
    Vec3 subject;
    float height;  ///< of what fits above the panels
    float yaw;     ///< of the camera's place, from straight ahead toward the driver's right
    float pitch;   ///< down at the subject
};

constexpr View kWholeDriver{{0, 1.5f, 0}, 3.4f, 0, 3};
/// In the order of the slots.
constexpr View kSlotViews[] = {
    {{0, 2.0f, 0}, 1.75f, -10, 2},            // top
    {{0, 0.85f, 0}, 1.95f, -18, 6},           // bottom
    {{0, 0.28f, 0.05f}, 0.95f, -30, 20},      // shoes
    {{0, 2.42f, 0}, 1.0f, -26, 2},            // hair
    {{0, 2.47f, 0}, 0.72f, -12, 0},           // beard
    {{0, 2.56f, 0}, 1.1f, -22, 2},            // hat
    {{0, 2.43f, 0}, 0.82f, 14, 0},            // glasses
    {{-0.36f, 1.45f, 0.16f}, 0.85f, -72, 6},  // watch
    {{-0.3f, 1.55f, 0.1f}, 2.9f, -32, 4},     // left hand
    {{0.15f, 1.55f, 0.3f}, 2.9f, 0, 4},       // right hand, to which the driver turns
    {{0, 2.46f, 0}, 0.95f, -38, 2},           // headphones
};

Vec3 AimOf(const View& view) {
    return view.subject - kUp * (view.height / (1 - kPanelShare) * kPanelShare / 2);
}

Ref<Object> AddView(Ref<Object> stage, const View& view) {
    const float distance = view.height / (1 - kPanelShare) / 2 / std::tan(Radians(kFieldOfView / 2));
    Ref<Object> anchor =
        stage->AddChild("View", AimOf(view) + Euler(-view.pitch, view.yaw, 0) * kForward * distance);
    anchor->LookAt(stage->ToWorld(AimOf(view)));
    return anchor;
}

/// It outlasts the director, since its uploads may.
Ref<PlayerCustomise> AddAvatar(const CareerScene& scene) {
    const Ref<Object> holder = NewObject("Avatar");
    Ref<PlayerCustomise> avatar = holder->Add<PlayerCustomise>();
    avatar->prefs = holder->Add<PlayerCustomisePrefs>();
    avatar->settings = holder->Add<PlayerCustomiseSettings>();
    avatar->_statistic = holder->Add<PlayerCustomiseStatistic>();
    avatar->_statistic->prefs = avatar->prefs;
    avatar->_statistic->settings = avatar->settings;
    AddTailor(avatar, scene.playerCar->GetInChildren<hands>(Inactive::Include)->object);
    return avatar;
}

Ref<StartSceneSettings> AddSettings(const CareerScene& scene, Ref<Object> stage) {
    Ref<StartSceneSettings> settings = stage->Add<StartSceneSettings>();
    settings->_playerPosition = stage;
    settings->_worldScale = Vec3(kPersonScale);
    settings->_rightHandPlayerRotation = {0, -34, 0};
    settings->_OutfitPlayerCameraPosition = AddView(stage, kWholeDriver);
    for (size_t i = 0; i < std::size(kSlotViews); ++i)
        settings->ElementCamera(static_cast<PlayerCustomise::Element>(i + 1)) = AddView(stage, kSlotViews[i]);

    // The flight ends wherever the car's camera waits, so that the change of cameras is not seen.
    const Ref<Object> chase = scene.cameras->cameraOutside;
    settings->_carSelectBusCameraPosition = settings->_carSelectTaxiCameraPosition =
        settings->_carSelectTaxi2CameraPosition = chase;
    settings->_carSelectTaxi2CameraFieldOfView = chase->Get<Camera>()->fieldOfView;
    return settings;
}

Ref<StartSceneCameraManager> AddPreviewCamera(const CareerScene& scene, Ref<StartSceneSettings> settings) {
    const Ref<Object> stage = settings->object;
    Ref<StartSceneCameraManager> cameras = stage->Add<StartSceneCameraManager>();
    cameras->_settings = settings;
    cameras->_carCamera = scene.cameras->cameraOutside->Get<Camera>();
    cameras->_lookAtPoint = stage->AddChild("Look At", AimOf(kWholeDriver));

    const Ref<Object> holder = stage->AddChild("Preview Camera");
    holder->tag = "MainCamera";
    holder->Add<AudioListener>();
    cameras->_camera = holder->Add<Camera>();
    cameras->_camera->fieldOfView = kFieldOfView;
    cameras->_camera->layers = cameras->_carCamera->layers;
    cameras->_camera->farClip = cameras->_carCamera->farClip;
    return cameras;
}

/// The sun stands behind the driver.
void AddFillLight(Ref<Object> stage) {
    const Ref<Light> light = stage->AddChild("Fill Light", {-1.6f, 3.4f, 3.6f})->Add<Light>();
    light->color = Rgb(0xFFF4F0);
    light->range = 11;
    light->intensity = 0.3f;
}

/// The cab that waits in the yard is the first of the catalogue. It keeps its coat for the career.
void PaintTheCab(Ref<Object> taxi) {
    const Ref<Object> cab = Resources::LoadModel(std::string("Car_") + CarCatalogue().front().name);
    const std::vector<MaterialPtr>& skins = cab->Find("Car/Shell")->Get<MeshRenderer>()->materials;
    const auto paint = taxi->Add<TaxiCarColor>();
    paint->material =
        *std::ranges::find_if(skins, [](const MaterialPtr& skin) { return skin->texture != nullptr; });
    paint->taxiColor = kCabCoat;
    paint->standardColor = kWhite;
}

Ref<PlayerManager> AddModels(Ref<Object> stage) {
    Ref<PlayerManager> models = stage->Add<PlayerManager>();
    models->_data = stage->Add<PlayerManagerData>();
    models->_data->_manPrefab = DriverTemplate(Sex::Man);
    models->_data->_womanPrefab = DriverTemplate(Sex::Woman);
    return models;
}

}  // namespace

void AddOpening(CareerScene& scene) {
    const bool isBus = scene.edition == GameName::Bus_1;
    AddHomeGarage(scene.city->scenery, *scene.home, isBus ? HomeFleet::Buses : HomeFleet::Taxis);
    scene.playerCar->Add<TaxiCore>()->_car = scene.playerCar;
    if (!isBus) PaintTheCab(scene.playerCar);
    const Ref<PlayerCustomise> avatar = AddAvatar(scene);

    const Ref<Object> stage =
        NewObject("Opening", scene.home->ToWorld(isBus ? kBusDriverPlace : kDriverPlace),
                  scene.home->Euler() + kUp * kDriverYaw);
    // On the stage, so that the wardrobe's large pictures are freed with it.
    avatar->_data = stage->Add<PlayerCustomiseData>();
    StockWardrobe(*avatar->_data);
    AddFillLight(stage);

    const Ref<StartScene> director = avatar->_startScene = stage->Add<StartScene>();
    director->_playerCustomise = avatar;
    director->_playerManager = AddModels(stage);
    director->_settings = AddSettings(scene, stage);
    director->_cameraManager = AddPreviewCamera(scene, director->_settings);
    director->_taxi = stage->Add<StartSceneTaxi>();
    director->_taxi->_playerManager = director->_playerManager;

    const Ref<Outfit> outfit = NewObject("Outfit")->Add<Outfit>();
    outfit->_startScene = director;
    director->_ui = AddDressingPanels(outfit->object, director);
    director->_ui->_car = scene.carSelect->_startSceneUICarSelect;
}

}  // namespace kerb
