// The career of the town: a dispatcher hands out taxi jobs or bus routes, and they earn the next vehicle.
#include "career/dispatch/bus_gameplay.h"
#include "career/dispatch/bus_routes.h"
#include "career/dispatch/calls.h"
#include "career/dispatch/client_grid.h"
#include "career/dispatch/key.h"
#include "career/dispatch/route_line.h"
#include "career/dispatch/taxi_gameplay.h"
#include "career/jobs/client_body.h"
#include "career/jobs/passenger.h"
#include "career/state/game_core.h"
#include "career/state/game_switch.h"
#include "career/vehicle/camera_manager.h"
#include "content/art/dispatch_art.h"
#include "content/models/vehicles/catalogue.h"
#include "content/scenes/career/dispatch/dispatch_parts.h"
#include "content/scenes/career/jobs/client.h"
#include "content/scenes/career/jobs/park_spot.h"
#include "platform/render/line_renderer.h"

namespace kerb {
namespace {

// The bay that a bus has to stand in; AddClientTemplates() takes kCarBay for the other editions.
// MakeBusStopOf() places the doors for a bus in the middle of this bay, so a change of one needs a
// look at the other.
constexpr Vec2 kBusBay{5.4f, 18};

/// The town's garage is seen from the chase camera's points, so they begin in front of the taxi; once the
/// camera follows, it pulls them back by itself. A bus brings points of its own.
class GarageView : public Component {
public:
    // Both fields have to be set before the component starts, because OnStart() reads them once
    // and nothing reads them again.
    Ref<Ridu2017CameraMenager> cameras;
    bool isForBus = false;

private:
    void OnStart() override {
        // These are local positions, so the view moves with whatever holds the points. For a bus
        // both go to zero, which leaves the view to the points that the bus brings.
        cameras->cameraOutPosition->SetLocalPosition(isForBus ? kZero : Vec3{7, 3.2f, 9});
        cameras->cameraOutTarget->SetLocalPosition(isForBus ? kZero : kUp * 0.8f);
    }
};

// Needs taxi.clientManager to be set already, since the gate takes a copy of that reference. The
// timer works through the gate, so the gate is made first; its call centre follows later, in
// AddJobOverlays().
void AddCalls(Ridu2017TaxiV1Gameplay& taxi) {
    const auto gate = taxi.clientGenerator = taxi.object->Add<Ridu2017Taxi1ClientGenerator>();
    gate->gameplay = &taxi;
    gate->clientManager = taxi.clientManager;
    const auto timer = taxi.clientGeneratorTimer = taxi.object->Add<Ridu2017Taxi1ClientGeneratorTimer>();
    timer->generator = gate;
    timer->gameplay = &taxi;
    timer->settings = taxi.object->Add<Ridu2017Taxi1ClientGeneratorSettings>();
}

// Like AddCalls(), this copies taxi.clientManager and so has to run after it is set. The line's
// arrow stays unset until AddJobOverlays() has built the sign.
void AddRouteLine(const CareerScene& scene, Ridu2017TaxiV1Gameplay& taxi) {
    const auto route = taxi.roadLine = taxi.object->AddChild("Route")->Add<Ridu2017TaxiV1RoadLine>();
    route->car = scene.playerCar;
    route->target = route->object->AddChild("Route Target");
    route->trafficClientManager = taxi.clientManager;
    const Ref<LineRenderer> line = route->object->AddChild("Route Line")->Add<LineRenderer>();
    line->width = 1.7f;
    line->liesFlat = true;
    // Unlit shading keeps the picture's own colours under any light of the scene, and alpha
    // blending lets the road show wherever the picture is transparent.
    line->material = MakeMaterial(
        {.texture = RouteArrowPicture(), .shading = Shading::Unlit, .blend = Blend::Alpha, .decal = 2});
}

// The order matters: the client manager is made and wired before AddCalls() and AddRouteLine(),
// which would otherwise copy an empty reference.
Ref<Ridu2017TaxiV1Gameplay> AddTaxiJobs(const CareerScene& scene, Ref<Object> holder) {
    const auto taxi = holder->Add<Ridu2017TaxiV1Gameplay>();
    holder->Add<Ridu2017TaxiV1GameplaySettings>();
    taxi->guiHUD = scene.hud;
    taxi->failTicket = scene.failTicket;
    taxi->clientManager = holder->Add<Ridu2017Taxi1TrafficClientManager>();
    taxi->clientManager->taxiV1Gameplay = taxi;
    taxi->clientManager->car = scene.playerCar;
    scene.playerCar->Add<Ridu2017TaxiCar>();
    AddCalls(*taxi);
    AddRouteLine(scene, *taxi);
    return taxi;
}

Ref<Ridu2017Key> AddKey(const CareerScene& scene, Ref<Object> holder) {
    const auto key = holder->Add<Ridu2017Key>();
    key->carManager = scene.carManager;
    key->settings = holder->Add<Ridu2017KeySettings>();
    // Both lists keep the order of their catalogues and know a vehicle by its name, so renaming or
    // moving an entry there changes these lists too.
    for (const CatalogueVehicle& taxi : CarCatalogue()) key->settings->carListTaxi1.emplace_back(taxi.name);
    for (const CatalogueVehicle& bus : BusCatalogue()) key->settings->carListBus1.emplace_back(bus.name);
    return key;
}

// The bus job sits on the taxi's object and borrows its call timer and client manager, so
// AddTaxiJobs() has to come first.
Ref<Ridu2017BusV1Gameplay> AddBusRoutes(const CareerScene& scene, Ridu2017TaxiV1Gameplay& taxi) {
    const auto bus = taxi.object->Add<Ridu2017BusV1Gameplay>();
    bus->guiHUD = scene.hud;
    bus->gui3d = scene.core->gui3D;
    bus->taxiV1Gameplay = &taxi;
    bus->clientGeneratorTimer = taxi.clientGeneratorTimer;
    bus->carSelect = scene.carSelect;
    bus->key = AddKey(scene, taxi.object);
    bus->car = scene.playerCar;
    // One route manager serves the bus job and the client manager. AddTownStreets() later sets its
    // active route, and both see it because they share the object.
    bus->routeManager = taxi.clientManager->busRouteManager = taxi.object->Add<Ridu2017BusRouteManager>();
    bus->routeManager->car = scene.playerCar;
    return bus;
}

Ref<Ridu2017ProgressManager> AddProgress(const Ridu2017BusV1Gameplay& bus) {
    const auto progress = bus.object->Add<Ridu2017ProgressManager>();
    progress->settings = bus.object->Add<Ridu2017ProgressManagerSettings>();
    progress->key = bus.key;
    progress->busRouteManager = bus.routeManager;
    return progress;
}

/// Level with the two doors of a bus that stands in the middle of its bay.
void MakeBusStopOf(Ridu2017Passenger& client) {
    const auto places = client.object->Add<Ridu2017ClientSpotBus>();
    // Both places are relative to the client: with an unturned client at z 100, boarding is at 106
    // and leaving at 99.5. Only the boarding place is turned; the other keeps the client's
    // heading.
    places->frontClientTargetTransform = client.object->AddChild("Boarding Place", {0, 0, 6}, {0, 235, 0});
    places->backClientTargetTransform = client.object->AddChild("Leaving Place", {0, 0, -0.5f});
    client.clientPositionSpot->SetActive(false);  // Nobody hails a bus.
}

void AddClientTemplates(CareerScene& scene, const DispatchParts& parts) {
    const bool isBus = scene.edition == GameName::Bus_1;
    const Ref<Ridu2017Passenger> client = AddClientTemplate(scene);
    client->taxiV1Gameplay = parts.taxi;
    client->busV1Gameplay = parts.bus;
    if (isBus) MakeBusStopOf(*client);

    const auto marks = client->object->Add<Ridu2017Taxi1TrafficClient>();
    marks->clientManager = parts.taxi->clientManager;
    // The route ends in the lane beside the client and not on the pavement. The line's end lies
    // 0.1 higher than the goal.
    marks->gpsTarget = client->object->AddChild("Route Goal", kLaneFromClient);
    marks->lineTarget = client->object->AddChild("Line End", kLaneFromClient + kUp * 0.1f);

    const Ref<Object> spot = NewObject("Client Spot");
    // Switched off before the detector is added, so the template itself doesn't act as a parking
    // spot in the town.
    spot->SetActive(false);
    // The bay has the same offset from the spot as the route's goal has from the client. A spot
    // that is put in a client's pose therefore has its bay where the route ends.
    AddParkSpot(spot, CarDetectorType::Client, isBus ? kBusStopMarker : kClientMarker,
                isBus ? kBusBay : kCarBay)
        ->object->SetLocalPosition(kLaneFromClient);
    parts.taxi->clientManager->clientPrefab = client->object;
    parts.taxi->clientManager->clientSpotPrefab = spot;
}

}  // namespace

// Builds both jobs in either edition; the edition only changes the templates, the view and some
// words. Each step takes references from the one before: the bus job from the taxi job, the
// progress from the bus job.
void AddDispatch(CareerScene& scene) {
    // An open city has no dispatcher, so the switch's and the core's job fields are left as they
    // were.
    if (scene.IsOpenCity()) return;
    const Ref<Object> holder = scene.gameSwitch->taxi1Gameplay = NewObject("Dispatch");
    DispatchParts parts;
    parts.taxi = scene.core->taxiV1Gameplay = AddTaxiJobs(scene, holder);
    parts.bus = scene.core->busV1Gameplay = AddBusRoutes(scene, *parts.taxi);
    parts.progress = AddProgress(*parts.bus);

    const auto view = holder->Add<GarageView>();
    view->cameras = scene.cameras;
    view->isForBus = scene.edition == GameName::Bus_1;

    // From here on the builders read `parts`, so all three members have to be filled by now. The
    // key overlay takes the bus job's key, and the summary takes the progress.
    AddClientTemplates(scene, parts);
    AddTownStreets(scene, parts);
    AddJobOverlays(scene, parts);
    AddKeyOverlay(scene, parts);
    AddRouteSummary(parts);
}

}  // namespace kerb
