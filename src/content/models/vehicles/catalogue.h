// The vehicles of the career.
#pragma once

#include <span>

#include "platform/scene/object.h"

namespace kerb {

struct CatalogueVehicle {
    const char* name;  ///< its model is the resource "Car_" + name
    float price;
    /// Ratings, 1 to 5.
    float speed;
    float fuel;
    float condition;
    void (*build)(Ref<Object> root);
};

/// Both are in the order in which they are shown and earned.
std::span<const CatalogueVehicle> CarCatalogue();
std::span<const CatalogueVehicle> BusCatalogue();

/// Makes the models of both catalogues known as resources. None is built until it is asked for.
void RegisterVehicleModels();

}  // namespace kerb
