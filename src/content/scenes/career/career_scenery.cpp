#include "content/scenes/career/career_scene.h"
#include "content/scenes/city/city_scenery.h"
#include "content/scenes/town/town_scenery.h"
#include "world/props.h"

namespace kerb {

void AddScenery(CareerScene& scene) {
    scene.city = std::make_shared<CityScenery>(scene.IsOpenCity() ? AddOpenCityScenery() : AddTownScenery());
    for (const ServiceGarageSet& garage : scene.city->serviceGarages) {
        const Ref<Ridu2017WorkshopStand> stand = garage.root->Add<Ridu2017WorkshopStand>();
        stand->screw = garage.stand;
        stand->left = {0, 0, 18};
        stand->right = {0, 0, -18};
    }
}

}  // namespace kerb
