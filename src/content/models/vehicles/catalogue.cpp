/*
 * Lists the career's cars and buses in two constant tables and registers one model for each row. A
 * row's builder is a template instance with its design, and for cars the number of exhaust pipes,
 * fixed at compile time, so a plain function pointer is enough. The design function runs only when
 * that builder is called with a root.
 */
#include "content/models/vehicles/catalogue.h"

#include "content/models/vehicles/buses.h"
#include "content/models/vehicles/car_designs.h"
#include "content/models/vehicles/player_model.h"
#include "platform/scene/resources.h"

namespace kerb {
namespace {

template <VehicleDesign (*Design)(), int ExhaustPipes>
void Taxi(Ref<Object> root) {
    BuildPlayerTaxi(root, Design(), ExhaustPipes);
}

template <BusDesign (*Design)()>
void Bus(Ref<Object> root) {
    BuildPlayerBus(root, Design());
}

constexpr CatalogueVehicle kCars[] = {
    {"NYC_Taxi", 1500, 2, 2, 3, Taxi<YellowCabDesign, 2>},
    {"City_Hybrid", 2500, 2, 5, 2, Taxi<HybridDesign, 1>},
    {"Harbour_Cab", 4000, 2, 3, 5, Taxi<HarbourCabDesign, 1>},
    {"Airport_Van", 5500, 3, 4, 4, Taxi<PeopleCarrierDesign, 1>},
    {"Classic_57", 8000, 4, 2, 4, Taxi<ClassicDesign, 2>},
    {"Express_GT", 12000, 5, 3, 3, Taxi<GrandTourerDesign, 2>},
};

constexpr CatalogueVehicle kBuses[] = {
    {"City_Bus", 10000, 2, 3, 3, Bus<CityBusDesign>},
    {"Heritage_Bus", 15000, 3, 3, 5, Bus<HeritageBusDesign>},
    {"Electric_Bus", 25000, 4, 5, 4, Bus<ElectricBusDesign>},
};

}  // namespace

std::span<const CatalogueVehicle> CarCatalogue() { return kCars; }

std::span<const CatalogueVehicle> BusCatalogue() { return kBuses; }

void RegisterVehicleModels() {
    for (const auto& catalogue : {CarCatalogue(), BusCatalogue()}) {
        // Both tables share the "Car_" prefix, so a name used in each would ask for the same
        // resource.
        for (const CatalogueVehicle& vehicle : catalogue)
            Resources::RegisterModel(std::string("Car_") + vehicle.name, vehicle.build);
    }
}

}  // namespace kerb
