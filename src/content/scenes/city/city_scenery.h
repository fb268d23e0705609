// All of the open city that is seen and hit, built from its street plan.
#pragma once

#include <vector>

#include "content/models/city/places/forecourts.h"

namespace kerb {

/// What the rest of a scene needs of its scenery.
struct CityScenery {
    Scenery scenery;
    Ref<Object> sea = nullptr;  ///< at the water's surface; empty in a town that has none
    std::vector<FuelStationSet> fuelStations = {};
    std::vector<ServiceGarageSet> serviceGarages = {};
    std::vector<DealerSet> dealers = {};
};

CityScenery AddOpenCityScenery();

}  // namespace kerb
