// The cars on offer, the showroom they are shown in, and the camera that photographs a newly earned one.
#include "content/models/vehicles/catalogue.h"

#include "career/state/game_core.h"
#include "career/vehicle/car_manager.h"
#include "career/vehicle/gui_3d.h"
#include "content/models/city/places/forecourts.h"
#include "content/scenes/career/career_scene.h"
#include "platform/render/camera.h"
#include "shared/layers.h"

namespace kerb {
namespace {

// Far below and away from the origin, so that the player's views, which end at 350, do not reach
// the showroom from there.
constexpr Vec3 kShowroomPlace{0, -400, 3000};

// Stands about 17 away from the stand and looks down at it by some 12 degrees. The clear
// background leaves the car cut out in the picture.
Ref<Camera> AddPortraitCamera(Ref<Object> stand) {
    Ref<Camera> camera = stand->AddChild("Portrait Camera", {11, 4.6f, 13})->Add<Camera>();
    camera->object->LookAt(stand->Position() + kUp);
    camera->fieldOfView = 30;
    camera->layers = MaskOf(kLayerPortrait);
    camera->backdrop = Backdrop::Color;
    camera->backgroundColor = kClear;
    camera->showsHaze = camera->showsShadows = false;
    camera->target = Texture::Target(512, 512);
    // Switched off from the start, so it does not draw the portrait in every frame.
    camera->SetEnabled(false);
    return camera;
}

void AddStage(Ridu2017CarManager& catalogue) {
    const ShowroomSet showroom = AddShowroom(kShowroomPlace);
    // A child of the turntable, so a car placed here turns with it.
    catalogue.carPositon = showroom.turntable->AddChild("Car Position");
    catalogue.shopCamera = showroom.viewpoint;
    const Ref<Camera> camera = showroom.viewpoint->Add<Camera>();
    camera->fieldOfView = 40;
    camera->farClip = 100;
    camera->depth = 5;
    camera->backdrop = Backdrop::Color;
    camera->showsHaze = camera->showsShadows = false;
}

}  // namespace

void AddCatalogue(CareerScene& scene) {
    Ridu2017CarManager& catalogue = *scene.carManager;
    catalogue.SetStartRank(kRankState);
    const auto dealers = catalogue.object->Add<Ridu2017CoveredCarsManager>();
    for (const CatalogueVehicle& car : scene.edition == GameName::Bus_1 ? BusCatalogue() : CarCatalogue()) {
        // Both lists are filled in the same pass and so share one order; keep the two lines
        // together.
        catalogue.carPrefabNames.push_back({car.name, car.price, car.speed, car.fuel, car.condition});
        dealers->carsName.emplace_back(car.name);
    }
    // One home serves every edition, so all three fields point to the same object.
    catalogue.homePoint = catalogue.homePointTaxi_1 = catalogue.homePointBus_1 = scene.home;
    catalogue.carTargetPosition = scene.home;
    catalogue.darkMaterial = MakeMaterial({.color = Rgb(0x171A20), .gloss = 0.3f});
    catalogue.gui3d = scene.core->gui3D->object;
    AddStage(catalogue);
    // Needs the stage, because the parent of the car position is its turntable. Other editions get
    // no portrait camera here.
    if (scene.edition == GameName::Taxi_1)
        catalogue.carScreenShotCamera = AddPortraitCamera(catalogue.carPositon->Parent());
}

}  // namespace kerb
