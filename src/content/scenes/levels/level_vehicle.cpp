// The player's vehicle in a level, and the cameras that follow it.
#include "content/scenes/levels/level_vehicle.h"
#include "content/models/kit/mesh_builder.h"
#include "content/models/missions/mission_effects.h"
#include "content/scenes/levels/level_builders.h"
#include "levelgame/cameras/follow_cameras.h"
#include "levelgame/car/level_car.h"
#include "levelgame/controls/buttons.h"
#include "levelgame/missions/passengers.h"
#include "levelgame/route/compass.h"
#include "levelgame/state/game_settings.h"
#include "levelgame/state/level_core.h"
#include "levelgame/state/user_settings.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/resources.h"
#include "shared/layers.h"

namespace kerb {
namespace {

constexpr float kMass = 80;  ///< suits the torque of 30 on each wheel
constexpr float kKerbClearance = 0.55f;
constexpr float kBusScale = 0.8f;
/// Whatever the model, the wheels that carry it stand close enough to turn a corner on the left arrow.
constexpr float kLongestHalfWheelbase = 2.3f;
constexpr float kWakingRadius = 130;

// The model's box in the car's own space, with the scale of its root worked in: at the bus's 0.8,
// a nose at 5 comes out at 4. The bottom is set to the kerb clearance whatever the model says, so
// that the solid box passes over kerbs. Call it only once AddModels() has run.
Bounds BodyOf(const WorkModel& model) {
    const Vec3 scale = model.root->LocalScale();
    return {WithY(model.bounds.min * scale, kKerbClearance), model.bounds.max * scale};
}

/// The car menu's choice takes the place of any car that a mission does not depend on.
void AddModels(LevelScene& scene) {
    // Added whichever way the model is chosen; just the menu's choice fills one of its three
    // slots.
    CarController& choice = *scene.car->Add<CarController>();
    // Relies on the order of WorkVehicle: what comes after Racer is kept for its mission, and the
    // rest may be swapped when the setting allows more cars.
    if (!GameSettings::MORE_CAR || scene.plan.vehicle > WorkVehicle::Racer) {
        scene.model = AddWorkVehicle(scene.car, scene.plan.vehicle);
        // Has to happen before the wheels are placed and the body is measured, as both read the
        // scaled model.
        if (scene.plan.vehicle == WorkVehicle::Bus) scene.model.root->SetLocalScale(Vec3(kBusScale));
        return;
    }
    // The stored number serves as a WorkVehicle and as an index into the slots. It must be 0 to 2,
    // and the first three vehicles must be the menu's cars in the menu's order.
    scene.model = AddWorkVehicle(scene.car, static_cast<WorkVehicle>(StoredCarId()));
    Ref<Object>* const slots[]{&choice.car1, &choice.car2, &choice.car3};
    *slots[StoredCarId()] = scene.model.root;
}

// Puts a physical wheel at each of the model's four and links the two. The order of the model's
// wheels counts: front left, front right, back left, back right.
void AddRunningGear(const LevelScene& scene, Car& car) {
    const WorkModel& model = scene.model;
    const auto add = [&](size_t index, const char* name, float grip) {
        // A place in the world, which is also the place on the car because the car still stands
        // unturned at the origin. Moving the car before this point would shift the wheels.
        Vec3 hub = model.wheels[index]->Position();
        // A model with an axle at 3 gets its physical wheel at 2.3, while shorter ones keep their
        // own.
        hub.z = Clamp(hub.z, -kLongestHalfWheelbase, kLongestHalfWheelbase);
        const Ref<Wheel> wheel = AddRoadWheel(scene.car, name, hub, kMass / 4, grip);
        ShowWheel(model, index, wheel);
        return wheel;
    };
    // The back holds longer than the front, so that too fast a corner is run wide and not spun.
    car.FrontLeftWheel = add(0, "FrontLeftWheelCollider", 1.25f);
    car.FrontRightWheel = add(1, "FrontRightWheelCollider", 1.25f);
    add(2, "BackleftWheelCollider", 1.9f);
    add(3, "BackRightWheelCollider", 1.9f);
}

// One box serves three times: solid on "Body", and as a trigger under each of the two names that
// others look for.
void AddColliders(LevelScene& scene) {
    const Bounds body = BodyOf(scene.model);
    const Collider::Box box{.size = body.Size(), .center = body.Center()};
    // Low friction lets the car slide along a wall it touches instead of sticking to it.
    scene.car->AddChild("Body")->Add<Collider>(box)->SetFriction(0.1f);
    // Traffic knows the car by the one name, and the places to return to by the other.
    for (const char* name : {"CarCollider", "Mesh_001"}) {
        const Ref<Object> presence = scene.car->AddChild(name);
        presence->SetLayer(kLayerPlayer);
        presence->Add<Collider>(box, Collider::kTrigger);
    }
    scene.cube = scene.car->AddChild("Cube");
    scene.cube->SetLayer(kLayerPlayerReach);
    scene.cube->Add<Rigidbody>(Rigidbody::kKinematic);
    // Reaches 130 to each side, so 260 by 260 across, and 20 high. Cars and walkers carry a
    // trigger for it from AddWakeTrigger().
    scene.cube->Add<Collider>(Collider::Box{.size = {2 * kWakingRadius, 20, 2 * kWakingRadius}},
                              Collider::kTrigger);
}

void AddLamps(const LevelScene& scene) {
    const Ref<TractorLights> brakeLights = scene.car->Add<TractorLights>();
    brakeLights->leftLight = scene.model.brakeLamps[0];
    brakeLights->rightLight = scene.model.brakeLamps[1];
    // A model without a siren leaves this null, and then there is nothing to flash.
    if (!scene.model.redSiren) return;
    const Ref<AmbulanceFlash> siren = scene.model.root->Add<AmbulanceFlash>();
    siren->redColor = scene.model.redSiren;
    siren->whiteColor = scene.model.whiteSiren;
}

// Sits left of the middle at 0.6 of the roof's height, tilted towards the driver. The spoke is
// 0.56 long, twice the ring's radius of 0.28, so it ends on the ring.
void AddSteeringWheel(const LevelScene& scene) {
    const Bounds body = BodyOf(scene.model);
    const Ref<Object> column =
        scene.car->AddChild("Steering Column", {-0.65f, 0.6f * body.max.y, 0.6f}, {-60, 0, 0});
    MeshBuilder()
        .Paint(Rgb(0x1B1D22))
        .Torus(kZero, 0.28f, 0.04f)
        .Box(kZero, {0.56f, 0.04f, 0.1f})
        .AddTo(column, "Steering Wheel")
        ->Add<CarSteeringWheel>();
}

// The pitch of -90 turns the emitter's forward direction upwards.
Ref<Object> RisingEffect(std::string name, const ParticleStyle& style) {
    return BuildTemplate(std::move(name), [&](Ref<Object> root) {
        root->AddChild("Particles", kUp, {-90, 0, 0})->Add<ParticleEmitter>(style);
    });
}

// Blast and spark are templates, built once and shared by later levels. Smoke and flames belong to
// this car alone: they hang under an object of their own, switched off, and the engine is given
// the car to place them by. CarColider must already be on the car, as it is looked up here.
void AddEffects(const LevelScene& scene) {
    static const Ref<Object> blast = RisingEffect("Blast", BlastStyle());
    static const Ref<Object> spark = RisingEffect("Spark", SparkStyle());
    scene.car->Get<CarColider>()->sparkPrefab = spark;

    const Ref<ParticleEngine> effects = NewObject("Car Effects")->Add<ParticleEngine>();
    const auto add = [&](const char* name, const ParticleStyle& style) {
        Ref<Object> effect = effects->object->AddChild(name, kZero, {-90, 0, 0});
        effect->Add<ParticleEmitter>(style);
        effect->SetActive(false);
        return effect;
    };
    effects->car = scene.car;
    effects->explosionPrefab = blast;
    effects->effect1 = add("Smoke", FireSmokeStyle());
    effects->effect2 = add("Flames", FlameStyle(2));
    effects->effect1Offset.y = effects->effect2Offset.y = scene.model.bounds.max.y;
}

// Makes a camera of its own for one view. Follower can be any component with a target, a distance
// and a height. The camera begins at its following height above the sight, so it need not climb
// there from the ground.
template <class Follower>
Ref<Follower> AddFollower(const char* name, Ref<Object> sight, float distance, float height) {
    const Ref<Object> holder = NewObject(name, kUp * (sight->Position().y + height));
    holder->tag = "MainCamera";
    AddLevelView(holder);
    Ref<Follower> follower = holder->Add<Follower>();
    follower->target = sight;
    follower->distance = distance;
    follower->height = height;
    return follower;
}

}  // namespace

// Each wheel has a radius of 0.5 and its centre at that height, whatever the model's wheels
// measure; of the hub, only the place across and along counts. Spring and damper grow with the
// load, so that light and heavy vehicles sink equally far: the car's 20 on a wheel gives 4800 and
// 440.
Ref<Wheel> AddRoadWheel(Ref<Object> body, const char* name, Vec3 hub, float load, float grip) {
    constexpr float kRadius = 0.5f;
    const Ref<Object> holder = body->AddChild(name, WithY(hub, kRadius));
    holder->SetLayer(kLayerWheel);
    Ref<Wheel> wheel = holder->Add<Wheel>();
    wheel->radius = kRadius;
    wheel->mass = 2;
    wheel->suspensionDistance = 0.4f;
    wheel->spring = 240 * load;
    wheel->damper = 22 * load;
    wheel->forwardFriction.stiffness = 1.5f;
    wheel->sidewaysFriction = {.extremumSlip = 0.8f, .asymptoteValue = 1, .stiffness = grip};
    return wheel;
}

// Passes on the model's own radius and not the physical 0.5, since a larger wheel turns more
// slowly over the same ground.
void ShowWheel(const WorkModel& model, size_t index, Ref<Wheel> wheel) {
    const Ref<WheelModel> shown = model.wheels[index]->Add<WheelModel>();
    shown->wheel = wheel;
    shown->radius = model.wheelRadii[index];
}

// Shows every layer but the map's, which is not meant for the views of the street.
Ref<Camera> AddLevelView(Ref<Object> holder) {
    Ref<Camera> camera = holder->Add<Camera>();
    camera->layers = ~MaskOf(kLayerMap);
    camera->nearClip = 0.5f;
    camera->farClip = 350;
    return camera;
}

// Each step leans on those before it: the model is chosen first because wheels, boxes, lamps and
// effects are all measured or taken from it, and CarColider is added before AddEffects() hands it
// the spark. scene.core must exist already, and scene.car is set for whatever comes after.
void AddLevelVehicle(LevelScene& scene) {
    scene.core->player = scene.car = NewObject("Car");
    scene.car->SetLayer(kLayerPlayerBody);
    const Ref<Rigidbody> body = scene.car->Add<Rigidbody>();
    body->mass = kMass;
    body->angularDrag = 1;
    AddModels(scene);
    scene.car->Add<CarUserControl>();
    scene.car->Add<CarColider>();
    AddRunningGear(scene, *scene.car->Add<Car>());
    AddColliders(scene);
    AddLamps(scene);
    if (scene.plan.vehicle == WorkVehicle::Taxi)
        AddSteeringWheel(scene);  // The one cabin that can be seen into.
    AddEffects(scene);
}

// Needs the finished vehicle as well as the HUD and the compass of the scene.
void AddLevelCameras(LevelScene& scene) {
    const Bounds body = BodyOf(scene.model);
    const float roof = body.max.y;
    // How far the vehicle reaches behind its origin. The harvest level tows its load, so a fixed
    // 11 takes the place of the tractor's own tail and keeps the camera clear of the trailer.
    const float tail = scene.plan.mission == Mission::Harvest ? 11 : -body.min.z;
    // The cameras aim at this point above the nose and measure their distance from it. That is why
    // body.max.z + tail, the whole length, goes into the distance: with 2.5 each way, the chase
    // camera follows at 11.5.
    const Ref<Object> sight = scene.car->AddChild("PlayerCar", {0, roof + 0.7f, body.max.z});

    LevelCore& core = *scene.core;
    core.camType1 = AddFollower<SmoothFollow>("Chase Camera", sight, body.max.z + tail + 6.5f, 2.8f);
    // At a negative distance this one rides on the roof, and looks where the car is going.
    core.camType2 = AddFollower<ZoomCam>("Roof Camera", sight, -4, 0.6f);
    core.camType3 = AddFollower<TopCamera>("High Camera", sight, body.max.z + tail + 10, 5);

    HUD_CamSwitch& views = *scene.hud->Add<HUD_CamSwitch>();
    // The level opens in the chase view, so the compass, the core and the first slot of the switch
    // must all hold that same camera.
    scene.compass->cam = core.camera = views.camera1 = core.camType1->object->Get<Camera>();
    views.camera2 = core.camType2->object->Get<Camera>();
    views.camera3 = core.camType3->object->Get<Camera>();
    views.rearViewMount = scene.car->AddChild("Rear View", {0, roof + 2, body.max.z - 3});
    views.compass = scene.compass->object;
    // The compass hangs elsewhere in each view: over the roof for the chase and high cameras, but
    // small and ahead of the nose for the one on the roof, which would otherwise have it in its
    // face.
    views.compasPosition1 = {0, roof + 1.3f, 0};
    views.compasPosition2 = {0, roof - 0.3f, body.max.z + 1};
    views.compasPosition3 = {0, roof + 1.8f, 1};
    views.compasScale1 = Vec3(0.9f);
    views.compasScale2 = Vec3(0.4f);
    views.compasScale3 = Vec3(1.3f);
}

}  // namespace kerb
