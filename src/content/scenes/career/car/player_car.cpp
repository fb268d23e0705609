// The player's car without its body: what stays as one catalogue model is swapped for another.
#include "career/jobs/client_body.h"
#include "career/state/car_settings.h"
#include "career/state/game_core.h"
#include "career/state/simulation.h"
#include "career/state/sound_manager.h"
#include "career/vehicle/car.h"
#include "career/vehicle/car_damage.h"
#include "career/vehicle/car_lights.h"
#include "career/vehicle/car_manager.h"
#include "career/vehicle/edition_tuning.h"
#include "career/vehicle/taxi_door.h"
#include "career/vehicle/tire_controller.h"
#include "career/vehicle/vehicle_control.h"
#include "content/models/markers/car_effects.h"
#include "content/scenes/career/career_scene.h"
#include "content/sounds/sounds.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "shared/layers.h"

namespace kerb {
namespace {

/// Where the wheels that carry the vehicle are, whatever body is on it.
struct RunningGear {
    // Also the height of the wheel hubs above the car's origin, so that the wheels just touch the
    // ground plane the origin stands on.
    float wheelRadius;
    // Measured from the centre line to one side, so the wheels of an axle stand twice this apart.
    float halfTrack;
    float frontAxle;
    float rearAxle;
    float steeringLock;  ///< degrees
};

// The axles lie evenly about the origin, 2.1 + 2.1 = 4.2 apart.
constexpr RunningGear kCarGear{
    .wheelRadius = 0.55f, .halfTrack = 1.25f, .frontAxle = 2.1f, .rearAxle = -2.1f, .steeringLock = 28};
// The axles are 4.4 + 4.2 = 8.6 apart, about twice the car's, and the wheels turn further to get
// so long a vehicle round corners.
constexpr RunningGear kBusGear{
    .wheelRadius = 0.75f, .halfTrack = 1.6f, .frontAxle = 4.4f, .rearAxle = -4.2f, .steeringLock = 38};

constexpr float kMass = 1500;
constexpr float kHeavyTaxiMass = 4000;
/// From the car to where street detectors wake: far enough that nobody is seen to appear, and well within the
/// 160 at which they are removed again.
/// Long and narrow, so that the few cars there may be appear in the street ahead and at its next crossing.
constexpr Collider::Box kTrafficReach{.size = {100, 40, 150}, .center = {0, 0, 60}};
constexpr float kViewRadius = 130;  // of the traffic on curved paths

// Makes the car drivable: its body, its control with four wheel hubs, and the edition's tuning.
// The career's sounds, car settings and core must already be in `scene`. It has to run before
// AddSwappableParts and AddDamage, which fetch the VehicleControl added here from the car.
void AddDrive(CareerScene& scene) {
    const Ref<Object> car = scene.playerCar;
    const RunningGear& gear = scene.edition == GameName::Bus_1 ? kBusGear : kCarGear;
    const float mass = scene.edition == GameName::Taxi_1 ? kHeavyTaxiMass : kMass;
    const Ref<Rigidbody> body = car->Add<Rigidbody>();
    body->mass = kMass;
    body->angularDrag = 0.5f;
    car->Add<AIVehicle>();

    const Ref<VehicleControl> control = car->Add<VehicleControl>();
    // `side` is 1 for the right and -1 for the left. The bus's front left hub, for example, lands
    // at {-1.6, 0.75, 4.4}.
    const auto hub = [&](const char* name, float side, float z) {
        return car->AddChild(name, {side * gear.halfTrack, gear.wheelRadius, z});
    };
    control->carWheels = {.wheels = {.frontRight = hub("FR", 1, gear.frontAxle),
                                     .frontLeft = hub("FL", -1, gear.frontAxle),
                                     .backRight = hub("BR", 1, gear.rearAxle),
                                     .backLeft = hub("BL", -1, gear.rearAxle)},
                          .setting = {.Radius = gear.wheelRadius, .Weight = 40, .Distance = 0.36f}};
    CarSetting& tuning = control->carSetting;
    // Springs, dampers and brakes are multiples of the edition's mass, so a change to that mass
    // moves all three together. At 1500 they come to 45000, 4500 and 4800; at 4000 to 120000,
    // 12000 and 12800.
    tuning.springs = 30 * mass;
    tuning.dampers = 3 * mass;
    tuning.carPower = 75;
    tuning.brakePower = 3.2f * mass;
    tuning.shiftCentre = {0, 0.55f, 0};
    tuning.maxSteerAngle = gear.steeringLock;
    tuning.stiffness = 2.6f;

    control->gearRatio = {28, 52, 70, 84, 94, 102};
    // The engine and the horn are sources the sound manager already owns, shared with it here; the
    // nitro gets a source of its own on the car.
    control->carSounds = {.IdleEngine = scene.sounds->carEngine,
                          .horn = scene.sounds->carHorn,
                          .nitro = AddSound(car, Sound::Nitro)};
    // Silent until something raises the volume.
    control->carSounds.nitro->volume = 0;

    const auto edition = car->Add<GameChangeCarSettings>();
    edition->carRigidbody = body;
    // The car settings and the edition's component are given the same control, so both work on one
    // set of values.
    edition->vehicleControl = scene.carSettings->carControl = control;
    scene.core->car = car->Add<Ridu2017Car>();
}

// Hangs three triggers on the car, each on a child of its own so that it can have its own tag or
// layer. The car manager must exist by now, as it is handed the first of them.
void AddTriggers(CareerScene& scene) {
    const Ref<Object> presence = scene.carManager->carPresence =
        scene.playerCar->AddChild("PlayerCarCollider");
    presence->tag = "Player";
    presence->Add<Collider>(Collider::Box{}, Collider::kTrigger);

    // The box is centred 60 ahead and is 150 long, so it spans from 15 behind the car to 135
    // ahead, and 50 to either side.
    const Ref<Object> reach = scene.playerCar->AddChild("PlayerCarCollider Traffic");
    reach->SetLayer(kLayerPlayerReach);
    reach->Add<Collider>(kTrafficReach, Collider::kTrigger);

    const Ref<Object> view = scene.playerCar->AddChild("CarViewCollider");
    view->SetLayer(kLayerPlayerReach);
    view->Add<Collider>(Collider::Sphere{.radius = kViewRadius}, Collider::kTrigger);
}

// Gives the body four tyres, each a holder with the tyre itself inside, and writes both into the
// controller's fields through the references passed to `add`. The holder's turn of 270 degrees and
// the tyre's of 90 make a full circle, so a tyre starts out aligned with the body though its
// holder is not. The renderers get no mesh here.
Ref<Ridu2017TireController> AddTyres(Ref<Object> car, Ref<Object> body) {
    const auto tyres = car->Add<Ridu2017TireController>();
    const auto add = [&](const char* name, Ref<Object>& holder, Ref<Object>& tyre) {
        holder = body->AddChild(name, kZero, {270, 0, 0});
        tyre = holder->AddChild("Tyre", kZero, {90, 0, 0});
        tyre->Add<MeshRenderer>();
    };
    add("Tyre FL", tyres->tireFL, tyres->tireFL_IN);
    add("Tyre FR", tyres->tireFR, tyres->tireFR_IN);
    add("Tyre BL", tyres->tireBL, tyres->tireBL_IN);
    add("Tyre BR", tyres->tireBR, tyres->tireBR_IN);
    tyres->speed = 60;  // Slower than the road passes, or the spokes would seem to stand still.
    tyres->vc = car->Get<VehicleControl>();
    return tyres;
}

// Fills the car manager's slots with the objects that outlast a change of model: body, tyres, door
// and exit points, fuel nozzle, flames and lights. They start in neutral places.
void AddSwappableParts(CareerScene& scene) {
    const Ref<Object> car = scene.playerCar;
    Ridu2017CarManager& parts = *scene.carManager;
    parts.playerCar = car;
    parts.playerCarBody = car->AddChild("Body");
    parts.tireController = AddTyres(car, parts.playerCarBody);
    parts.playerCarClient = car->AddChild("Client Door", kZero, {0, 270, 0});
    parts.playerCarClientOut = car->AddChild("Client Exit");
    parts.playerCarFuelPistol = AddFuelNozzle(car);

    // A reference, so that the flames assigned below land in the control itself; the manager is
    // then given the same two objects.
    CarParticles& flames = car->Get<VehicleControl>()->carParticles;
    flames = {AddNitroFlame(car), AddNitroFlame(car)};
    parts.playerCarBodyTurbo1 = flames.shiftParticle1->object;
    parts.playerCarBodyTurbo2 = flames.shiftParticle2->object;

    parts.carLights = car->Add<Ridu2017CarLights>();
    parts.carLights->car = car->Get<VehicleControl>();
    parts.carLights->crashGlassAudio = AddSound(car, Sound::GlassBreak);
    car->Add<Ridu2017TaxiDoor>();
    const auto doors = car->Add<Ridu2017CarAudio>();
    doors->openDoorAudioClip = AddSound(car, Sound::DoorOpen);
    doors->closeDoorAudioClip = AddSound(car, Sound::DoorClose);
}

/// The crash handler waits on a bare object, from which the first body takes it over.
void AddDamage(CareerScene& scene) {
    // The body set below comes from the car manager, so AddSwappableParts must have run.
    const Ref<Object> car = scene.playerCar;
    scene.carManager->carColliderObject = car->AddChild("Collision Body");
    const auto crashes = scene.carManager->carColliderObject->Add<Ridu2017CarCollider>();
    crashes->audioSource = AddSound(car, Sound::Crash);
    crashes->vc = car->Get<VehicleControl>();
    crashes->emoticonPosition = car->AddChild("Face Position", {0.9f, 2.4f, -1});
    crashes->emoticonPrefab = AngryFaceTemplate();
    crashes->emoticonPrefab->Add<Ridu2017ClientFace>();

    scene.core->object->Add<Ridu2017CarDestroyDetector>();
    const auto wear = car->Add<Ridu2017CarDestroyManager>();
    wear->carBody = scene.carManager->playerCarBody;
    wear->smokeEmiter = AddEngineSmoke(car, {0, 1.4f, 2.4f});
}

}  // namespace

// Needs the home point from the scenery and the career's state. The order of the four calls
// matters: the drive comes first because later steps look up its VehicleControl, and the damage
// comes last because it reads the body that the swappable parts put into the car manager. The
// manager is made before them all, since three of the four write to it or read from it.
void AddPlayerCar(CareerScene& scene) {
    scene.playerCar = NewObject("Player Car", scene.home->Position(), scene.home->Euler());
    scene.playerCar->tag = "Player";
    scene.playerCar->SetLayer(kLayerPlayer);
    scene.carManager = NewObject("Catalogue")->Add<Ridu2017CarManager>();
    AddDrive(scene);
    AddTriggers(scene);
    AddSwappableParts(scene);
    AddDamage(scene);
    scene.playerCar->AddChild("Blinker")->Add<CarPlayableElementsLightsBlinker>();
}

}  // namespace kerb
