/*
 * Settles the looks of a scooter or van once, at its start, by dressing or painting it and
 * destroying the parts it does not use.
 */
#include "world/traffic/car_liveries.h"

#include "platform/core.h"
#include "platform/render/mesh_renderer.h"
#include "world/people/walker_source.h"
#include "world/traffic/traffic_manager.h"

namespace kerb {

void Ridu2017TrafficScooter::OnStart() {
    WearLook(*manObject, manTextureOffset, Random().Index(kLooksPerGender));
    famale = Random().Int(0, 9) < 5;
    if (famale) {
        WearLook(*famaleObject, womanTextureOffset, Random().Index(kLooksPerGender));
    } else {
        Destroy(famaleObject);
    }
    // Removes only this component; the scooter itself stays.
    Destroy(Ref<Component>(this));
}

void Ridu2017TrafficVan::OnStart() {
    struct Livery {
        MaterialPtr paint;
        std::vector<Ref<Object>> lampsRemoved;
    };
    // The order must match the numbers from GetVanType: 0 is police, 1 ambulance, 2 service.
    const Livery liveries[Ridu2017TrafficCounter::VAN_COUNT]{
        {policeMaterial, {sirenRedLeft, sirenRedRight}},
        {ambulanceMaterial, {sirenBlueLeft, sirenBlueRight}},
        {serviceMaterial, {sirenCenter, sirenBlueLeft, sirenBlueRight, sirenRedLeft, sirenRedRight}},
    };
    const Livery& livery = liveries[Ridu2017TrafficCounter::GetVanType()];
    body->Get<MeshRenderer>()->materials.at(0) = livery.paint;
    for (const Ref<Object>& lamp : livery.lampsRemoved) Destroy(lamp);
}

}  // namespace kerb
