/*
 * Puts the client side of the job system into a career scene. AddClients hangs the job components
 * on the gameplay object and, in the open city only, has one client template built and handed to
 * the traffic as its clientPrefab. The template starts out inactive and carries a body template
 * per model, a waiting place with its hail bubble, and a trigger around it. It copies its links to
 * the car and the managers out of the scene while it is built, so those must be filled in
 * beforehand.
 */
#include "content/scenes/career/jobs/client.h"

#include <fmt/core.h>

#include "career/jobs/client_body.h"
#include "career/jobs/client_looks.h"
#include "career/jobs/client_manager.h"
#include "career/jobs/fare.h"
#include "career/jobs/passenger.h"
#include "career/jobs/spots.h"
#include "career/state/game_core.h"
#include "career/state/gameplay_manager.h"
#include "career/vehicle/car_manager.h"
#include "content/models/people/people.h"
#include "content/scenes/career/jobs/park_spot.h"
#include "content/scenes/career/phone_map.h"
#include "content/sounds/sounds.h"
#include "platform/physics/collider.h"
#include "platform/scene/resources.h"
#include "shared/layers.h"
#include "shared/start_animation.h"
#include "world/traffic/traffic_manager.h"

namespace kerb {
namespace {

constexpr float kHailRange = 42;

// The capsule's centre lies at half its height, 0.9 of 1.8, so it rises from the root's origin,
// where the feet belong. The NPC's ragDoll is the root itself.
Ref<Object> BodyTemplate(int model) {
    return BuildTemplate(fmt::format("Client {}", model), [model](Ref<Object> root) {
        BuildClientBody(root, model);
        // Runs after the body is built, because it can only reach parts that already hang in the
        // tree.
        root->SetLayerOfTree(kLayerPeople);
        root->SetActive(false);
        root->Add<Collider>(Collider::Capsule{.radius = 0.3f, .height = 1.8f, .center = {0, 0.9f, 0}});
        root->Add<Ridu2017PassengerAnimator>();
        const Ref<NPC> person = root->Add<NPC>();
        person->isWoman = ClientBodyIsWoman(model);
        person->ragDoll = root;
    });
}

void AddWaitingPlace(Ridu2017Passenger& client) {
    constexpr float kFacingTheTraffic = 235;
    client.clientPositionSpot = client.object->AddChild("Client Position", kZero, {0, kFacingTheTraffic, 0});
    // The scale is inherited by the bubble, so its height of 2.2 is measured in the scaled frame
    // of the person.
    client.clientPositionSpot->SetLocalScale(Vec3(kPersonScale));
    const Ref<Object> bubble = AddHailBubble(client.clientPositionSpot, {0, 2.2f, 0});
    bubble->Add<Ridu2017ClientSpotCloud>()->vip = bubble->Find("VIP");
}

// AddParkSpot leaves its place at the owner's origin, on the pavement. Moving it by
// kLaneFromClient takes trigger and marker 5.75 to the left and 0.33 down, into the lane.
void AddOpenCityClient(CareerScene& scene) {
    const Ref<Object> client = AddClientTemplate(scene)->object;
    const auto spot = AddParkSpot(client, CarDetectorType::Client, kClientMarker);
    spot->object->SetLocalPosition(kLaneFromClient);
    spot->gpsPin = AddMapPin(spot->object, Ridu2017GPSPin::PinType::client);
    scene.traffic->clientPrefab = client;
    scene.core->clientMenager->traffic = scene.traffic->object;
}

}  // namespace

Ref<Ridu2017Passenger> AddClientTemplate(CareerScene& scene) {
    const Ref<Object> root = NewObject("Client");
    root->SetActive(false);
    Ref<Ridu2017Passenger> client = root->Add<Ridu2017Passenger>();
    // The two lists run in parallel: entry i of passengerPrefabIsVip describes entry i of
    // passengerPrefab, so both must grow in the same pass.
    for (int model = 0; model < kClientBodyCount; ++model) {
        client->passengerPrefab.push_back(BodyTemplate(model));
        client->passengerPrefabIsVip.push_back(ClientBodyIsVip(model));
    }
    AddWaitingPlace(*client);
    client->spot = root->AddChild("Spot", kLaneFromClient);
    root->Add<Ridu2017TargetSpot>()->passenger = client->clientPositionSpot;
    client->startAnimation = root->Add<StartAnimation>();
    client->startAnimation->SetEnabled(false);
    client->attentionMaleSound = AddSound(root, Sound::HailMale);
    client->attentionFamaleSound = AddSound(root, Sound::HailFemale);
    // Only the root changes layer here; the children keep their own.
    root->SetLayer(kLayerSpot);
    root->Add<Collider>(Collider::Sphere{.radius = kHailRange}, Collider::kTrigger);

    client->car = scene.playerCar;
    client->target = scene.carManager->playerCarClient;
    client->targetOUT = scene.carManager->playerCarClientOut;
    // Copied now, not looked up later: the template gets whatever the scene holds at this moment,
    // so AddClients must have created the manager first.
    client->clientMenager = scene.core->clientMenager;
    return client;
}

void AddClients(CareerScene& scene) {
    const Ref<Object> gameplay = scene.gameplay->object;
    scene.core->clientMenager = gameplay->Add<Ridu2017ClientMenager>();
    scene.core->clientMenager->car = scene.playerCar;
    gameplay->Add<Ridu2017ClientGenerator>();
    gameplay->Add<Ridu2017PassengerManager>();
    gameplay->Add<Ridu2017PassengerCounter>();
    gameplay->Add<Ridu2017Fare>();
    // Has to follow the manager's creation above, since the template copies that pointer and the
    // traffic is linked through it.
    if (scene.IsOpenCity()) AddOpenCityClient(scene);
}

}  // namespace kerb
