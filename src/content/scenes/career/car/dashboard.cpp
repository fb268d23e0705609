// The three dials at the bottom of the screen. They stand before a camera of their own, in its small units.
#include "career/state/game_core.h"
#include "career/state/simulation.h"
#include "career/vehicle/camera_manager.h"
#include "career/vehicle/car_clocks.h"
#include "career/vehicle/gui_3d.h"
#include "content/scenes/career/car/clock_faces.h"
#include "content/scenes/career/career_scene.h"
#include "content/sounds/sounds.h"
#include "platform/render/camera.h"
#include "shared/layers.h"

namespace kerb {
namespace {

/// Shown in the chase view only: the cockpit has dials of its own, which these would cover.
void AddDials(CareerScene& scene, Ref<Object> elements) {
    const Ref<Object> panel = elements->AddChild("Panel", kZero, {270, 0, 0});
    const Ref<Ridu2017CarClocks> clocks = elements->Parent()->Add<Ridu2017CarClocks>();
    AddClockFaces(*clocks, panel, 1);
    clocks->infoSound = AddSound(clocks->object, Sound::LowFuelChime);
    scene.cameras->cameraOutsideItems.push_back(panel);
}

}  // namespace

void AddDashboard(CareerScene& scene) {
    const Ref<Object> dashboard = NewObject("Dashboard");
    dashboard->SetLayer(kLayerDashboard);
    const Ref<Camera> camera = dashboard->Add<Camera>();
    camera->layers = MaskOf(kLayerDashboard);
    camera->nearClip = 0.1f;
    camera->farClip = 1;
    camera->depth = 1;
    camera->backdrop = Backdrop::Keep;
    camera->showsHaze = camera->showsShadows = false;

    const auto slides = scene.core->gui3D = dashboard->Add<Ridu2017GUI3D>();
    slides->clocks = dashboard->AddChild("Clocks");
    slides->clockElements = slides->clocks->AddChild("Elements");
    AddDials(scene, slides->clockElements);
}

}  // namespace kerb
