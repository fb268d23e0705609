// What each graphics level shows. The scene is built as the high one.
#include "career/state/boot.h"
#include "career/vehicle/camera_manager.h"
#include "content/scenes/career/career_scene.h"
#include "platform/render/camera.h"
#include "shared/layers.h"
#include "world/quality.h"

namespace kerb {
namespace {

std::vector<std::string> With(std::vector<std::string> names, std::initializer_list<const char*> more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

}  // namespace

void AddQualityLevels(CareerScene& scene) {
    NewObject("Smooth Edges")->Add<RenderFeature>(RenderFeature::Kind::SmoothEdges);
    NewObject("Shadows")->Add<RenderFeature>(RenderFeature::Kind::Shadows);
    NewObject("Far Detail")->Add<RenderFeature>(RenderFeature::Kind::FarDetail);
    NewObject("Detail Limit")->Add<RenderFeature>(RenderFeature::Kind::DetailLimit);

    // Not on a camera: each is switched off at times, which would end the watch.
    const auto quality = scene.cameras->object->Add<Ridu2017CameraCullDistanceManager>();
    quality->cameraOut = scene.cameras->cameraOutside->Get<Camera>();
    quality->cameraIn = scene.cameras->cameraInside->Get<Camera>();
    // What one can run into is always shown.
    quality->uLowObjectsNames = {"City Lamps", "City Trees", "City Props", "Detail Limit"};
    quality->lowObjectsNames = With(quality->uLowObjectsNames, {"City Skyline"});
    quality->medObjectsNames = With(quality->lowObjectsNames, {"Shadows", "Far Detail"});
    quality->highObjectsNames = With(quality->medObjectsNames, {"Smooth Edges", "City Fine Detail"});
    quality->ultraObjectsNames = quality->highObjectsNames;
    std::erase(quality->ultraObjectsNames, "Detail Limit");
    quality->distances[kLayerPeople] = 130;  // The scenery thins itself out.
    scene.loader->cullDistanceManager = quality;
}

}  // namespace kerb
