#include "content/scenes/career/career_scene.h"
#include "content/scenes/city/city_scenery.h"

namespace kerb {

void AddScenery(CareerScene& scene) { scene.city = std::make_shared<CityScenery>(AddOpenCityScenery()); }

}  // namespace kerb
