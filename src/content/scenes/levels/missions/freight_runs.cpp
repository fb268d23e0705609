// The tipper that is loaded at the quarry, and the tractor that tows hay to the granary.
#include "content/models/missions/mission_props.h"
#include "content/scenes/levels/level_vehicle.h"
#include "content/scenes/levels/missions/mission_site.h"
#include "levelgame/car/level_car.h"
#include "levelgame/controls/buttons.h"
#include "levelgame/missions/check_point_plus.h"
#include "levelgame/missions/conveyor.h"
#include "levelgame/state/level_core.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/resources.h"
#include "shared/layers.h"

namespace kerb {
namespace {

constexpr MarkerLook kUnloadMarker{"download", Rgb(0xFF8A4C)};
constexpr int kLoadingLeg = 1;
constexpr float kRockSize = 0.9f;
constexpr float kBeltTop = 3.25f - kRockSize / 2;  ///< in the conveyor's space, where the rocks are put down

/// Soft ground in a bay, which slows a vehicle to walking pace by the time it meets the barrier. At speed it
/// would rear up there and rebound, and by touch it cannot be reversed.
class SoftGround : public Component {
    void OnTriggerStay(Collider& other) override {
        if (other.object->name != "CarCollider") return;
        Rigidbody& vehicle = *other.Body();
        const float toGo = -object->ToLocal(vehicle.object->Position()).z;
        const float excess = Dot(vehicle.velocity, object->Forward()) - (1 + 1.2f * toGo);
        if (toGo > -0.5f && excess > 0) vehicle.velocity -= object->Forward() * std::min(excess, 0.6f);
    }
};

void AddSlab(Ref<Object> object, Vec3 corner, Vec3 opposite) {
    object->Add<Collider>(
        Collider::Box{.size = glm::abs(opposite - corner), .center = (corner + opposite) / 2.0f});
}

/// Makes `bed`, whose origin is on its hinge, the car's tipping body. It is open at the back. Its walls hold
/// more than they seem to, but for the right one, over which the belt loads it.
void MakeTippingBody(const LevelScene& scene, Ref<Object> bed, const Bounds& inside, Ref<Rigidbody> carrier) {
    constexpr float kWall = 0.3f;
    const auto [low, high] = inside;
    const float tall = low.y + 1.6f;  // Still passes under the belt.
    bed->name = "truck_top";
    bed->SetLayer(kLayerFreight);
    bed->Add<Rigidbody>()->mass = 6;
    AddSlab(bed, low - kUp * kWall, WithY(high, low.y));
    AddSlab(bed, low, {low.x - kWall, tall, high.z});
    AddSlab(bed, {high.x + kWall, low.y, low.z}, high);
    AddSlab(bed, {low.x, low.y, high.z}, {high.x, tall, high.z + kWall});
    bed->Add<TopTruck>();

    const Ref<Hinge> hinge = bed->Add<Hinge>();
    hinge->connectedBody = carrier;
    hinge->useLimits = true;
    hinge->limits = {Car::kShut, Car::kTipped};
    scene.car->Get<Car>()->top = bed;
}

void MakePiece(Ref<Object> piece, Vec3 size) {
    piece->SetLayer(kLayerFreight);
    piece->Add<Collider>(Collider::Box{.size = size});
    piece->Add<Rigidbody>()->mass = 0.6f;
}

/// Two low walls funnel the vehicle up to a barrier, so that it stands exactly on the site.
Ref<Object> AddBay(const LevelScene& scene, Ref<Object> site) {
    constexpr float kHeight = 1;
    constexpr float kFunnelFrom = -4;
    const float side = scene.model.bounds.max.x + 0.75f;
    const float front = scene.model.bounds.max.z;
    const auto addWall = [&](Vec3 from, Vec3 to) {
        const Vec3 size{0.5f, kHeight, Distance(from, to)};
        const Ref<Object> wall = MeshBuilder()
                                     .Paint(Rgb(0xD9D4C7))
                                     .BevelBox(kZero, size, 0.12f)
                                     .AddTo(site, "Flat Stones", Lerp(from, to, 0.5f) + kUp * (kHeight / 2),
                                            {0, YawOf(to - from), 0});
        wall->SetLayer(kLayerProp);
        wall->Add<Collider>(Collider::Box{.size = size})->SetFriction(0);
    };
    for (const float hand : {-1.0f, 1.0f}) {
        addWall({hand * side, 0, kFunnelFrom}, {hand * side, 0, front});
        addWall({hand * (side + 2.2f), 0, kFunnelFrom - 9}, {hand * side, 0, kFunnelFrom});
    }
    AddHarmlessTrigger(site, Collider::Box{.size = {2, 2, 20}, .center = {0, 1, -10}})->Add<SoftGround>();
    return AddBarrier(site, front + 0.3f);
}

/// The pit's trigger is lower than a bed, so that only what has been tipped counts.
void AddDump(const LevelScene& scene, Ref<Object> site, std::string_view advice) {
    constexpr Vec3 kPit{14, 1, 26};
    DumpPitShape({kPit.x - 2, kPit.z - 2}).AddTo(site, "Pit", {0, 0, -6});
    AddHarmlessTrigger(site, Collider::Box{.size = kPit}, {0, kPit.y / 2, -6})->Add<DumpSpot>();

    // The marker's list leaves the route where it is: no finish appears, and only the dump ends the level.
    const Ref<Object> notice = AddNotice(scene, advice);
    notice->SetActive(false);
    AddSuperCheckpoint(scene, kUnloadMarker)->Then(notice, "Active");
}

/// It comes in over the bed from behind and from the right, so that its legs stand clear of the lane.
Ref<Conveyor> AddConveyor(const LevelScene& scene, Ref<Object> site) {
    constexpr float kLift = 1.1f;
    constexpr Vec3 kBelt{1.8f, 0.2f, 11};
    const Ref<Object> frame = site->AddChild("Conveyor", {3.65f, kLift, -6}, {0, 50, 0});
    const Ref<Object> belt = ConveyorShape(kBelt.z, kBelt.x, kLift + kBeltTop, 5)
                                 .AddTo(frame, "Conveyor Model", {kBelt.z / 2 - 3, kBeltTop, 0}, {0, 270, 0});
    belt->SetLayer(kLayerFreight);
    belt->Add<Collider>(Collider::Box{.size = kBelt, .center = kUp * (-kBelt.y / 2)});
    DressTippingButton(*belt->Add<HUD_Dump>());
    const Ref<Camera> view = AddMissionCamera(site, "ConveyorCamera", {-10, 9, -13}, {2, 2.6f, -2});
    view->object->SetParent(frame);
    view->SetEnabled(false);

    static const Ref<Object> rock = BuildTemplate("Rock", [](Ref<Object> root) {
        BoulderShape(0.62f * kRockSize).AttachTo(root);
        MakePiece(root, Vec3(kRockSize));
    });
    Ref<Conveyor> conveyor = belt->Add<Conveyor>();
    conveyor->cargoPrefab = rock;
    conveyor->truck = scene.car->Get<Car>();
    conveyor->truckTop = scene.model.bed;
    conveyor->frontCheckPoint = site->AddChild("Front Mark", kForward);
    conveyor->backCheckPoint = site->AddChild("Back Mark", -kForward);
    conveyor->truckFrontCheckPoint = scene.car->AddChild("Front Mark", kForward);
    conveyor->truckBackCheckPoint = scene.car->AddChild("Back Mark", -kForward);
    return conveyor;
}

Ref<Rigidbody> AddWagonChassis(const LevelScene& scene, const WorkModel& wagon) {
    constexpr float kMass = 12;
    const Ref<Object> root = wagon.root;
    Ref<Rigidbody> body = root->Add<Rigidbody>();
    body->mass = kMass;
    body->centerOfMass = Vec3{0, 0.4f, -1};
    AddSlab(root, WithY(wagon.bounds.min, 0.6f), wagon.bounds.max);
    // It runs on one axle, as the drawbar does not steer the front wheels that are seen.
    for (const size_t side : {0U, 1U}) {
        const Vec3 hub{wagon.wheels[side]->LocalPosition().x, 0, -1};
        const Ref<Wheel> wheel = AddRoadWheel(root, "Wagon Wheel", hub, kMass, 2);
        ShowWheel(wagon, side, wheel);
        ShowWheel(wagon, side + 2, wheel);
    }
    root->Add<Wagon>();
    root->SetLocalPosition(Flat(scene.model.hitch->Position() - wagon.hitch->LocalPosition()));

    const Ref<Hinge> hitch = root->Add<Hinge>();
    hitch->connectedBody = scene.car->Get<Rigidbody>();
    hitch->anchor = wagon.hitch->LocalPosition();
    hitch->axis = kUp;
    hitch->useLimits = true;
    hitch->limits = {-80, 80};
    return body;
}

void AddLoadedWagon(const LevelScene& scene) {
    constexpr Vec3 kBale{2, 1.1f, 1.3f};
    const WorkModel wagon = AddWorkVehicle(scene.car, WorkVehicle::Wagon);
    const Ref<Rigidbody> chassis = AddWagonChassis(scene, wagon);

    const Bounds& load = wagon.loadSpace;
    const Vec3 pivot{0, load.min.y, load.min.z};
    const Ref<Object> bed = wagon.root->AddChild("Bed", pivot);
    wagon.root->Find("Shell")->SetParent(bed);
    MakeTippingBody(scene, bed, {load.min - pivot, load.max - pivot}, chassis);
    for (const float z : {-1.1f, 0.35f, 1.8f}) {
        const Ref<Object> bale = HayBaleShape(kBale).AddTo(wagon.root, "Cargo", {0, load.min.y + 0.75f, z});
        MakePiece(bale, kBale);
        // Hay slides on planks and on hay: tipped bales come off one after another, and the last does not
        // stay propped on the others against the bed's tail, short of the pit.
        bale->Get<Collider>()->SetFriction(0.5f);
        bale->Add<Cargo>();
    }
}

}  // namespace

void AddFreightRun(const LevelScene& scene) {
    // The conveyor puts its rocks back within the bed's parent, at places that suit this scale.
    const Ref<Object> bed = scene.model.bed;
    const Bounds& load = scene.model.loadSpace;
    const Ref<Object> mount = scene.car->AddChild("Truck", bed->ToWorld({0, 0, load.Center().z + 1}));
    mount->SetLocalScale(Vec3(3.5f));
    bed->SetParent(mount);
    MakeTippingBody(scene, bed, load, scene.car->Get<Rigidbody>());

    const Ref<Object> quarry = AddSite(scene, kLoadingLeg);
    const Ref<Object> barrier = AddBay(scene, quarry);
    const Ref<Object> hold = AddHarmlessTrigger(bed, Collider::Box{.size = load.Size()}, load.Center());
    hold->Add<ConveyorCheckpoint>()->conveyor = AddConveyor(scene, quarry);
    const Ref<CollisionAction> release = hold->Add<CollisionAction>();
    release->characterName = "Cargo";
    release->Then(barrier, "PlayAnimation,Open").Sleep(0);

    AddDump(scene, AddSite(scene, scene.plan.missionLeg), "Now tip the load");
}

void AddHarvestRun(const LevelScene& scene) {
    AddLoadedWagon(scene);
    const Ref<Object> granary = AddSite(scene, scene.plan.missionLeg);
    AddBay(scene, granary);
    AddDump(scene, granary, "Up to the barrier, and tip the hay");

    const Ref<Ghost> dock = granary->Add<Ghost>();
    dock->ghostHook = granary;
    dock->playerHook = scene.car;
    DressTippingButton(*granary->Add<HUD_Dock>());
}

}  // namespace kerb
