/*
 * Lights the career's scene, builds its city and marks where the player's car is to stand. Either
 * branch fills the same two fields, `city` and `home`, so later builders can use them without
 * asking which place was built. The game switch must exist first, as the open city hands it the
 * skyline.
 */
#include "career/state/game_switch.h"
#include "content/scenes/career/career_scene.h"
#include "content/scenes/city/city_scenery.h"
#include "content/scenes/town/town_plan.h"
#include "content/scenes/town/town_scenery.h"
#include "platform/render/light.h"

namespace kerb {

void AddScenery(CareerScene& scene) {
    scene.sun = NewObject("Sun", kZero, {48, -35, 0})->Add<Light>(LightKind::Sun);
    scene.sun->color = Rgb(0xFFF1DC);

    if (scene.IsOpenCity()) {
        scene.city = std::make_shared<CityScenery>(AddOpenCityScenery());
        scene.home = NewObject("Home Point", OpenCityPlan().startPosition, kUp * OpenCityPlan().startYaw);
        scene.gameSwitch->island = scene.city->scenery.skyline;
    } else {
        scene.city = std::make_shared<CityScenery>(AddTownScenery());
        scene.home = NewObject("Home Point", TownPlan::StartPosition(), kUp * TownPlan::kStartYaw);
    }
}

}  // namespace kerb
