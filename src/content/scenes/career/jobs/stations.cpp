// The places the player parks at between rides: pumps, garages, dealers and home.
#include "career/jobs/car_covered.h"
#include "career/jobs/fuel_pump.h"
#include "career/jobs/service.h"
#include "career/state/game_core.h"
#include "career/state/game_switch.h"
#include "career/state/gameplay_manager.h"
#include "career/vehicle/car_manager.h"
#include "career/vehicle/vehicle_control.h"
#include "content/scenes/career/career_scene.h"
#include "content/scenes/career/jobs/park_spot.h"
#include "content/scenes/career/phone_map.h"
#include "content/scenes/city/city_scenery.h"
#include "content/sounds/sounds.h"
#include "platform/render/line_renderer.h"

namespace kerb {
namespace {

using PinType = Ridu2017GPSPin::PinType;

// Copies the marker's pose once. The new place hangs under the given parent, not under the marker,
// so it won't follow if the marker moves later.
Ref<Object> AddAt(Ref<Object> parent, std::string name, const Object& marker) {
    Ref<Object> place = parent->AddChild(std::move(name));
    place->SetPose(marker.Position(), marker.Rotation());
    return place;
}

// The hose is a line between two points: it starts at the station's hoseStart and ends at the fuel
// pistol, which belongs to the player's car. The pistol therefore serves both as fuelPistol and as
// the line's end, and each pump shares the same one.
void AddPump(const CareerScene& scene, Ref<Object> stations, const FuelStationSet& set) {
    const Ref<Object> place = AddAt(stations, "Fuel Pump", *set.spot);
    const Ref<Ridu2017FuelPump> pump = place->Add<Ridu2017FuelPump>();
    pump->car = scene.playerCar;
    pump->gui3d = scene.core->gui3D;
    pump->spot = AddParkSpot(place, CarDetectorType::Fuel, kFuelMarker)->object;
    pump->fuelPistol = scene.carManager->playerCarFuelPistol;
    pump->fuelLineStartPoint = set.hoseStart;
    pump->fuelLineMetaPoint = pump->fuelPistol;

    pump->lineRenderer = place->AddChild("Hose")->Add<LineRenderer>();
    pump->lineRenderer->width = 0.12f;
    pump->lineRenderer->color = Rgb(0x14181F);
    // The line and the sound both start switched off, as nobody is refuelling yet.
    pump->lineRenderer->SetEnabled(false);
    pump->pompSound = place->AddChild("Pump Sound");
    // Switched off before the sound is added: with playOnEnable the sound starts whenever this
    // object is activated, so an active object could start it during loading.
    pump->pompSound->SetActive(false);
    AddSound(pump->pompSound, Sound::FuelPump)->playOnEnable = true;
    AddMapPin(place, PinType::gasStation);
}

// The door, the exit and the camera points come from the city's own set.
void AddGarage(const CareerScene& scene, Ref<Object> stations, const ServiceGarageSet& set) {
    const Ref<Object> place = AddAt(stations, "Service Garage", *set.spot);
    const Ref<Ridu2017Service> garage = place->Add<Ridu2017Service>();
    garage->car = scene.playerCar;
    garage->spot = AddParkSpot(place, CarDetectorType::Service, kServiceMarker)->object;
    garage->door = set.door;
    garage->cameraOutTarget = set.cameraTarget;
    garage->cameraOutPosition = set.cameraPosition;
    // These two empty children give the camera points that can be moved freely, while the set's
    // cameraTarget and cameraPosition remain fixed in the scenery.
    garage->cameraOutTargetObject = place->AddChild("Gliding Target");
    garage->cameraOutPositionObject = place->AddChild("Gliding Position");
    garage->carExitTarget = set.exit;
    AddMapPin(place, PinType::mechanicStation);
}

// Unlike pumps and garages, a dealer gets no separate park-here child: the trigger sits on the
// same object as Ridu2017CarCovered. For a bay of 5.4 by 11 the trigger measures 3.9 by 7 and is 4
// high, raised by 2 so that it stands on the ground.
void AddDealerSpot(const CareerScene& scene, Ref<Object> stations, const DealerSet& set) {
    const Ref<Object> place = AddAt(stations, "Dealer", *set.spot);
    AddBayTrigger(place, kCarBay);
    const Ref<Ridu2017CarCovered> dealer = place->Add<Ridu2017CarCovered>();
    // Takes the last car in the list, so the list must not be empty, and each dealer gets the same
    // car.
    dealer->carCodeName = scene.carManager->carPrefabNames.back().name;
    dealer->carTransform = set.delivery;
    dealer->pin = AddParkingMarker(place, kDealerMarker, kCarBay, 1);
    dealer->car = scene.playerCar->Get<VehicleControl>();
    dealer->carManager = scene.carManager;
    AddMapPin(place, PinType::shop);
}

// The map pin hangs on the home object itself, while the trigger, the marker and Ridu2017HomeSpot
// share a child of it.
void AddHome(CareerScene& scene, Ref<Object> stations) {
    const Ref<Object> home = AddAt(stations, "Home", *scene.home);
    AddMapPin(home, PinType::home);
    const Ref<Object> place = home->AddChild("Home Spot");
    AddBayTrigger(place, kCarBay);
    const Ref<Ridu2017HomeSpot> spot = place->Add<Ridu2017HomeSpot>();
    spot->pin = AddParkingMarker(place, kHomeMarker, kCarBay, 1);
    spot->car = scene.playerCar->Get<VehicleControl>();
    // The car selection is not available yet at this point, so the link is made later. The
    // callback holds the scene by reference and must run while the CareerScene, a local of
    // BuildMainScene, still exists.
    scene.Finally([&scene, spot] { spot->carSelect = scene.carSelect; });
}

}  // namespace

// Ridu2017Spots is added in each edition, because the gameplay manager refers to it. The places
// themselves, and the game switch's link to them, exist only in the open city.
void AddStations(CareerScene& scene) {
    const Ref<Object> stations = NewObject("Stations");
    scene.gameplay->spots = stations->Add<Ridu2017Spots>();
    if (!scene.IsOpenCity()) return;

    scene.gameSwitch->stations = stations;
    for (const FuelStationSet& set : scene.city->fuelStations) AddPump(scene, stations, set);
    for (const ServiceGarageSet& set : scene.city->serviceGarages) AddGarage(scene, stations, set);
    for (const DealerSet& set : scene.city->dealers) AddDealerSpot(scene, stations, set);
    AddHome(scene, stations);
}

}  // namespace kerb
