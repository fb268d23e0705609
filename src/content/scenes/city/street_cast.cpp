/*
 * Assembles the cars, walkers and trash of the streets, with their sensors, lights and sounds.
 * Each template is built in a callback to InactiveTemplate, which switches the root off and sets
 * its layer before any part is added. A car starts with AddTrafficModel, because the bounds and
 * wheels it returns shape the sensors, the wreckage and the wheel components that follow. Sensors
 * sit on children of their own, so that each can have a different layer from the car. CastWalkers
 * differs in that it fills a WalkerSource from two templates that it builds once and keeps.
 */
#include "content/scenes/city/street_cast.h"

#include <fmt/core.h>

#include "content/models/kit/mesh_builder.h"
#include "content/models/people/people.h"
#include "content/sounds/sounds.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"
#include "platform/scene/resources.h"
#include "shared/layers.h"
#include "shared/start_animation.h"
#include "world/crossings/crossing_car.h"
#include "world/people/walker.h"
#include "world/people/walker_source.h"
#include "world/props.h"
#include "world/traffic/car_axis.h"
#include "world/traffic/car_lamps.h"
#include "world/traffic/car_liveries.h"
#include "world/traffic/car_sensors.h"
#include "world/traffic/engine_hum.h"
#include "world/traffic/path_traffic.h"
#include "world/traffic/rolling_wheels.h"
#include "world/traffic/traffic_car.h"
#include "world/trash.h"

namespace kerb {
namespace {

// Used for every kind but the scooter, vans included.
constexpr float kCarMass = 900;
constexpr float kScooterMass = 250;
/// Enough to stop in and leave a gap, and short enough not to sweep the next lane in a turn.
constexpr float kBumperReach = 5.5f;
// Longer than kBumperReach, and used only by cars on curved paths.
constexpr float kRadarReach = 8;
constexpr float kStrollingSpeed = 30;

// The root is switched off before `build` runs, so components are added to an object that is
// already inactive. The inner callback holds `build` and `layer` by reference, so it must not be
// kept beyond this call.
Ref<Object> InactiveTemplate(std::string name, int layer, const std::function<void(Ref<Object>)>& build) {
    return BuildTemplate(std::move(name), [&](Ref<Object> root) {
        root->SetActive(false);
        root->SetLayer(layer);
        build(root);
    });
}

// The child has no pose of its own, so the box's centre alone places it. Bounds measured in the
// parent's frame can therefore be passed on as they are.
Ref<Object> AddBox(Ref<Object> parent, std::string name, int layer, Collider::Box box,
                   Collider::Response response) {
    const Ref<Object> child = parent->AddChild(std::move(name));
    child->SetLayer(layer);
    child->Add<Collider>(box, response);
    return child;
}

// The size comes first and the centre second. Both are vectors, so swapping them would still
// compile.
Collider::Box Around(const Bounds& bounds) { return {bounds.Size(), bounds.Center()}; }

/// It begins just beyond the nose, so a car whose nose is in a crossing has left the stop cube behind. It is
/// as wide as the car, which would otherwise scrape a player who stands half in the lane.
Collider::Box Ahead(const Bounds& bounds, float reach) {
    // For a car 1.8 wide with its nose at z = 2 and a reach of 5.5, the box is 2 wide and is
    // centred at z = 2 + 0.1 + 2.75 = 4.85, so it covers 2.1 to 7.6. In height it covers 0.2 to
    // 2.2, which keeps it off the road surface. It is centred on x = 0, so the model should be
    // too.
    return {{bounds.Size().x + 0.2f, 2, reach}, {0, 1.2f, bounds.max.z + 0.1f + reach / 2}};
}

/// What every car has for when it is hit. Answers the solid box, which is off until then.
Ref<Object> AddWreckage(Ref<Object> body, const Bounds& bounds, TrafficKind kind) {
    // A kinematic body is moved by code and ignores forces, so the car can follow its route until
    // something makes the body dynamic.
    const auto physics = body->Add<Rigidbody>(Rigidbody::kKinematic);
    physics->mass = kind == TrafficKind::Scooter ? kScooterMass : kCarMass;
    // Only the height is replaced. A centre of mass this low makes a struck car less apt to tip
    // over, however tall the model is.
    physics->centerOfMass = WithY(bounds.Center(), 0.5f);
    physics->angularDrag = 1;
    const Ref<Object> solid = AddBox(body, "Lod Collider", kLayerWreck, Around(bounds), Collider::kSolid);
    // CrossingCarTemplate and PathCarTemplate keep the returned box in their car component, while
    // LaneCarTemplate leaves it to be found under the body.
    solid->SetActive(false);
    return solid;
}

/// Gathers the two indicators of one side, and gives each a flare that blinks.
Ref<Object> GatherIndicators(Ref<Object> body, const Bounds& bounds, std::string_view side) {
    // Both sides use the same group name, so callers must tell them apart by the returned
    // reference.
    const Ref<Object> group = body->AddChild("Indicators");
    // Anything other than "left" counts as the right side. On a car from x = -0.9 to 0.9 the
    // flares are at -0.6 and 0.6.
    const float x = side == "left" ? bounds.min.x + 0.3f : bounds.max.x - 0.3f;
    for (const auto& [end, z] : {std::pair{"front", bounds.max.z}, {"tail", bounds.min.z}}) {
        // The names take the form light_front_left_ind. The result is used without a test, so a
        // model must have all four lenses to be given to CrossingCarTemplate.
        const Ref<Object> lens = body->FindDeep(fmt::format("light_{}_{}_ind", end, side));
        lens->SetParent(group);
        // The lens itself is switched on, so that the group as a whole decides whether it shows.
        lens->SetActive(true);
        const Ref<Object> glow = group->AddChild("Blink", {x, 1.1f, z});
        glow->Add<Flare>()->color = Rgb(0xFFA020);
        glow->Add<Ridu2017LightBlink>();
    }
    return group;
}

std::vector<Vec2> LooksOf(Sex sex) {
    const auto looks = WalkerLookOffsets(sex);
    return {looks.begin(), looks.end()};
}

// Works only for a model with both seats, which is why LaneCarTemplate calls it for scooters
// alone. Man and woman are both built into the template, so each copy carries the pair.
void AddRiders(Ref<Object> root, const TrafficModel& model) {
    const auto scooter = root->Add<Ridu2017TrafficScooter>();
    scooter->manObject = model.riderSeat->AddChild("Man");
    scooter->famaleObject = model.pillionSeat->AddChild("Woman");
    BuildScooterRider(scooter->manObject, Sex::Man);
    BuildScooterRider(scooter->famaleObject, Sex::Woman);
    scooter->manTextureOffset = LooksOf(Sex::Man);
    scooter->womanTextureOffset = LooksOf(Sex::Woman);
}

// The van gets its shell, its sirens and one material for each livery, so a single template can
// serve for all three.
void AddLiveries(Ref<Object> root, const TrafficModel& model) {
    const auto van = root->Add<Ridu2017TrafficVan>();
    van->body = model.shell;
    van->sirenCenter = model.sirens.center;
    van->sirenBlueLeft = model.sirens.blueLeft;
    van->sirenBlueRight = model.sirens.blueRight;
    van->sirenRedLeft = model.sirens.redLeft;
    van->sirenRedRight = model.sirens.redRight;
    van->policeMaterial = VanMaterial(VanLivery::Police);
    van->ambulanceMaterial = VanMaterial(VanLivery::Ambulance);
    van->serviceMaterial = VanMaterial(VanLivery::Service);
}

Ref<Object> AddHazardFlares(Ref<Object> body, const Bounds& bounds) {
    const Ref<Object> hazards = body->AddChild("Collision Lights");
    // The lamps stay active inside an inactive group, so one switch on the group lights all four.
    hazards->SetActive(false);
    for (const float x : {bounds.min.x, bounds.max.x}) {
        for (const float z : {bounds.min.z, bounds.max.z}) {
            // Three quarters of the way out from the middle: a side at x = 0.9 puts the lamp at
            // 0.675. Lengthwise it stays right at the nose or tail.
            const Ref<Object> lamp = hazards->AddChild("Hazard", {x * 0.75f, 1.1f, z});
            lamp->Add<Flare>()->color = Rgb(0xFFA020);
            lamp->Add<Ridu2017LightBlink>();
        }
    }
    return hazards;
}

/// Tells the traveller when the view has left it. It is so wide that those who circle the blocks next to a
/// standing player stay in view all the way round.
void AddViewSensor(Ref<Object> traveller) {
    const Ref<Object> sensor = traveller->AddChild("View Sensor");
    // On its own child, the sensor can use the detector layer while the traveller keeps the layer
    // of traffic or people.
    sensor->SetLayer(kLayerDetector);
    sensor->Add<Collider>(Collider::Sphere{.radius = 45}, Collider::kTrigger);
}

void AddFigure(Ref<Object> root, Sex sex) {
    BuildWalker(root, sex);
    // The Animator comes from BuildWalker, so this must follow it. With root motion off the
    // animation plays on the spot and leaves all travel to the code that moves the walker;
    // otherwise the two would add up.
    root->Get<Animator>()->applyRootMotion = false;
}

Ref<Object> WalkerTemplate(std::string name, Sex sex) {
    return InactiveTemplate(std::move(name), kLayerPeople, [sex](Ref<Object> root) {
        AddFigure(root, sex);
        root->Add<StartAnimation>();
        root->Add<Ridu2017NPC>();
        // The box covers z from -0.2 to 1.8, so it takes in the walker's own body as well as the
        // space ahead.
        AddBox(root, "Front Collider", kLayerPeople, {{1, 1.6f, 2}, {0, 0.9f, 0.8f}}, Collider::kTrigger)
            ->Add<Ridu2017NPCFrontCollider>();
    });
}

MeshBuilder TrashHeap() {
    MeshBuilder heap(SatinMaterial());
    for (const Vec3 bag : {Vec3{0.1f, 0.55f, -0.9f}, Vec3{-0.15f, 0.45f, -1.9f}}) {
        // The upright radius equals the height of the centre, so each bag rests on y = 0. The
        // first has its top at 1.1, and its neck runs from 1.05 to 1.35, starting slightly inside
        // the bag so that no gap shows.
        heap.Paint(Rgb(0x2E4A3A)).Ellipsoid(bag, {0.6f, bag.y, 0.6f}, 8);
        heap.Cone(bag + kUp * (bag.y - 0.05f), bag + kUp * (bag.y + 0.25f), 0.06f, 0.2f, 5);
    }
    heap.Use(MatteMaterial());
    // Each carton is 0.9 high, so centres at 0.45 and 1.35 stack them from 0 to 0.9 and from 0.9
    // to 1.8. The different yaws keep the pile from looking aligned.
    for (const auto& [centre, yaw] :
         {std::pair{Vec3{0, 0.45f, 0.5f}, 8.0f}, std::pair{Vec3{0, 1.35f, 0.6f}, -20.0f}}) {
        // The placement holds while `scope` lives, so it needs a name: an unnamed result would be
        // gone before the boxes are drawn.
        const auto scope = heap.At(centre, {0, yaw, 0});
        heap.Paint(Rgb(0xC49A62)).Box(kZero, {1.1f, 0.9f, 1.3f}, kFacesButBottom);
        // The tape stands 0.01 proud of the carton at the top (0.46 against 0.45) and at both
        // ends, since faces in the same plane would flicker.
        heap.Paint(Rgb(0xE9D8B0)).Box({0, 0.2f, 0}, {0.2f, 0.52f, 1.32f}, kFacesButBottom);
    }
    return heap;
}

}  // namespace

Ref<Object> LaneCarTemplate(TrafficKind kind, float speed) {
    return InactiveTemplate("Traffic Car", kLayerTraffic, [=](Ref<Object> root) {
        const auto car = root->Add<Ridu2017TrafficCarL>();
        car->maxSpeed = speed;
        car->frontAxis = root->AddChild("Front Axis");
        car->backAxis = root->AddChild("Back Axis");
        car->frontAxis->Add<Ridu2017TrafficCarAxis>();
        car->backAxis->Add<Ridu2017TrafficCarAxis>();

        const Ref<Object> body = car->carBody = root->AddChild("Car Body");
        // The model is moved back by half a wheelbase from the body's origin. The boxes below hang
        // on the same body and are built from model.bounds, so they fit only if those bounds
        // include the shift.
        const TrafficModel model = AddTrafficModel(body, kind, {0, 0, -Ridu2017TrafficCarL::kWheelbase / 2});
        // The order is a contract with AddTrafficModel: front left, front right, back left, back
        // right.
        car->wheelFrontLeft = model.wheels[0];
        car->wheelFrontRight = model.wheels[1];
        car->wheelBackLeft = model.wheels[2];
        car->wheelBackRight = model.wheels[3];
        car->lights = root->Add<Ridu2017TrafficCarLights>();
        // Called after the model is added, so that there are lamps to find.
        car->lights->FindLights();
        body->Add<EngineHum>()->engine = AddSound(body, Sound::TrafficEngine);

        AddWreckage(body, model.bounds, kind);
        AddBox(body, "Body Collider", kLayerTraffic, Around(model.bounds), Collider::kTrigger)
            ->Add<Ridu2017TrafficCarCollider>();
        // The same box as the body collider, repeated because an object has one layer and this one
        // must be found on the signal layer.
        AddBox(body, "Signal Tag", kLayerSignalTag, Around(model.bounds), Collider::kTrigger);
        AddBox(body, "Front Bumper", kLayerBumper, Ahead(model.bounds, kBumperReach), Collider::kTrigger)
            ->Add<Ridu2017TrafficCarFrontBumber>();
        if (kind == TrafficKind::Scooter) AddRiders(root, model);
        if (kind == TrafficKind::Van) AddLiveries(root, model);
    });
}

Ref<Object> PathCarTemplate(TrafficKind kind) {
    return InactiveTemplate("Park Car", kLayerTraffic, [kind](Ref<Object> root) {
        const auto car = root->Add<StreetCar>();
        // Unlike a lane car, this one has no axes or separate body: the model and all its sensors
        // hang directly on the root.
        const TrafficModel model = AddTrafficModel(root, kind, kZero);
        root->Add<RollingWheels>()->wheels = model.wheels;
        car->lodCollider = AddWreckage(root, model.bounds, kind);
        car->collisionLights = AddHazardFlares(root, model.bounds);
        root->Add<EngineHum>()->engine = AddSound(root, Sound::TrafficEngine);
        AddViewSensor(root);
        AddBox(root, "Crash Sensor", kLayerTraffic, Around(model.bounds), Collider::kTrigger)
            ->Add<StreetCarCollider>();
        AddBox(root, "Radar", kLayerBumper, Ahead(model.bounds, kRadarReach), Collider::kTrigger)
            ->Add<StreetCarRadar>();
    });
}

Ref<Object> PathWalkerTemplate() {
    return InactiveTemplate("Stroller", kLayerPeople, [](Ref<Object> root) {
        // Each figure is built in full and then switched off, so a new copy shows neither until
        // one is chosen. One template holds both sexes because AddWalk takes a single stroller.
        const auto figure = [root](Sex sex) {
            const Ref<Object> body = root->AddChild("Figure");
            AddFigure(body, sex);
            body->SetActive(false);
            return PasserBy::Figure{body, LooksOf(sex)};
        };
        const auto person = root->Add<PasserBy>();
        person->man = figure(Sex::Man);
        person->woman = figure(Sex::Woman);
        root->Add<StreetNPC>()->speed = kStrollingSpeed;
        root->Add<Rigidbody>(Rigidbody::kKinematic);
        AddViewSensor(root);
    });
}

void CastWalkers(WalkerSource& source) {
    // Built on the first call and kept for the rest of the program, so every source shares the
    // same two templates. A change made to one of them would reach all sources.
    static const std::vector templates{WalkerTemplate("Man", Sex::Man), WalkerTemplate("Woman", Sex::Woman)};
    source.npcObjects = templates;
    source.manTextureOffset = LooksOf(Sex::Man);
    source.womanTextureOffset = LooksOf(Sex::Woman);
}

Ref<Object> TrashTemplate() {
    return InactiveTemplate("Trash", kLayerSpot, [](Ref<Object> root) {
        // The root floats above the ground, so the heap is lowered by this much. It then stands
        // from -0.86 to 0.94, within the trigger's -1 to 1.
        constexpr Vec3 kPavement{0, -0.86f, 0};
        root->Add<Collider>(Collider::Box{{1.4f, 2, 3.6f}, {0, 0, -0.6f}}, Collider::kTrigger);
        const auto trash = root->Add<Ridu2017Trash>();
        trash->destroyObj = TrashHeap().AddTo(root, "Heap", kPavement);
        // The turn of -90 degrees about x tips the effect's forward axis upwards.
        trash->destroyEffect = root->AddChild("Litter", kZero, {-90, 0, 0});
        trash->destroyEffect->SetActive(false);
        // With a rate of 0 there is no steady stream: the litter comes from the single burst of
        // 40.
        trash->destroyEffect->Add<ParticleEmitter>(ParticleStyle{.rate = 0,
                                                                 .burst = 40,
                                                                 .box = {1, 3, 1},
                                                                 .coneAngle = 60,
                                                                 .lifetime = {0.9f, 1.8f},
                                                                 .speed = {5, 12},
                                                                 .acceleration = kGravity,
                                                                 .drag = 1.2f,
                                                                 .size = {0.3f, 0.7f},
                                                                 .startColor = Rgb(0xF1E6CC),
                                                                 .endColor = Rgb(0xC49A62, 0.6f)});
    });
}

Ref<Object> CrossingCarTemplate(TrafficKind kind, float speed) {
    return InactiveTemplate("Town Car", kLayerTraffic, [=](Ref<Object> root) {
        const TrafficModel model = AddTrafficModel(root, kind, kZero, WheelSpin::Forward);
        root->tag = "Car";
        const auto car = root->Add<Vadu2018TrafficCar>();
        car->maxSpeed = speed;
        car->carBodyCollider = AddWreckage(root, model.bounds, kind);
        // AddWreckage has just added this body, so the two lines must keep their order.
        car->rigidbody = root->Get<Rigidbody>();
        car->leftLights = GatherIndicators(root, model.bounds, "left");
        car->rightLights = GatherIndicators(root, model.bounds, "right");

        const auto sensor = [&](const char* name, int layer, Collider::Box box) {
            return AddBox(root, name, layer, box, Collider::kTrigger)->Add<Vadu2018TrafficCarBumper>();
        };
        // The flags tell the three sensors apart, as they share one component type. The car
        // detector has the same box and layer as the player detector and is left with neither flag
        // set.
        sensor("Body Detector", kLayerTraffic, Around(model.bounds))->bodyDetector = true;
        sensor("Player Detector", kLayerBumper, Ahead(model.bounds, kBumperReach))->playerDetector = true;
        sensor("Car Detector", kLayerBumper, Ahead(model.bounds, kBumperReach));
        for (const Ref<Object>& wheel : model.wheels) {
            const auto tyre = wheel->Add<Ridu2017FakeTire>();
            tyre->car = car;
            tyre->materials = FakeTyreMaterials(kind);
            // The renderer is looked up below the wheel, so the wheel must already have its mesh.
            tyre->renderer = wheel->GetInChildren<MeshRenderer>();
        }
    });
}

}  // namespace kerb
