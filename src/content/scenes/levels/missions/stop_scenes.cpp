// The stops: while the player's vehicle is hidden, a stand-in plays a short scene before a camera of its own.
#include "content/models/city/props/street_furniture.h"
#include "content/models/missions/mission_props.h"
#include "content/models/people/people.h"
#include "content/scenes/levels/missions/mission_site.h"
#include "levelgame/car/level_car.h"
#include "levelgame/missions/check_point_plus.h"
#include "levelgame/missions/freight.h"
#include "levelgame/missions/passengers.h"
#include "levelgame/route/compass.h"
#include "levelgame/state/core_settings.h"
#include "shared/layers.h"
#include "shared/start_animation.h"

namespace kerb {
namespace {

constexpr MarkerLook kParcelMarker{"inventory_2", Rgb(0xFF8A4C)};
constexpr MarkerLook kPatientMarker{"medical_services", Rgb(0xFF5A4F)};
constexpr MarkerLook kSiteMarker{"construction", Rgb(0xFF8A4C)};
constexpr float kLand = kKerbHeight;

struct Staging {
    Vec3 vehicle;  ///< all three from the marker, on the road
    Vec3 camera;   ///< on a pavement it must stay below the awnings
    Vec3 sight;
};

struct Stage {
    Ref<Object> root;
    Ref<Object> standIn;
};

Stage AddStage(const LevelScene& scene, const CheckPointPlus& stop, const Staging& staging) {
    const Ref<Object> root = stop.tube->Parent()->AddChild("Scene");
    root->SetActive(false);
    const Ref<Object> standIn = Copy(scene.model.root, root);
    standIn->SetLocalPosition(staging.vehicle);
    AddMissionCamera(root, "Camera", staging.camera, staging.sight);
    return {root, standIn};
}

Ref<Object> AddTradesman(Ref<Object> parent, Trade trade, Vec3 place, float yaw, std::string doing) {
    Ref<Object> figure = parent->AddChild("Tradesman", place, {0, yaw, 0});
    BuildTradesman(figure, trade);
    figure->Add<StartAnimation>()->animationName = std::move(doing);
    return figure;
}

/// A dark doorway over the van's own back doors, between two leaves that stand wide open.
void OpenBackDoors(Ref<Object> ambulance) {
    MeshBuilder doors(SatinMaterial());
    doors.Paint(Rgb(0x1C2129)).BoxBetween({-1.12f, 0.88f, 0}, {1.12f, 2.86f, 0.16f});
    doors.Mirrored([&] {
        const auto onItsHinge = doors.At({1.16f, 0, 0.04f}, {0, 55, 0});
        doors.Paint(Rgb(0xF4F5F2)).BevelBox({0.56f, 1.87f, 0}, {1.12f, 1.98f, 0.1f}, 0.03f);
        doors.Paint(Rgb(0x26384A)).Box({0.56f, 2.36f, 0}, {0.8f, 0.62f, 0.12f});
        doors.Paint(Rgb(0xE0392F)).Box({0.56f, 1.45f, 0}, {1.06f, 0.26f, 0.12f});
    });
    doors.AddTo(ambulance, "Open Doors", {0, 0, -3.66f});
}

/// The stretcher and the patient slide along the y axes of their parents, which point out of the back doors.
void AddPatient(AmbulancePeoples& crew, const Stage& stage) {
    constexpr Vec3 kBackward{-90, 0, 0};
    const Ref<Object> rails = stage.standIn->AddChild("Rails", {0, -0.852f, -1}, kBackward);
    crew.stretcher = StretcherShape().AddTo(rails, "Stretcher", kZero, {90, 0, 0});
    crew.ambulance = stage.standIn->AddChild("Mattress", {-0.3f, 1.05f, -1.5f}, kBackward);
    crew.patient = AddTradesman(stage.root, Trade::Patient, kZero, 0, "lie");
}

void AddLandmine(Ref<Object> site, Vec3 place, Ref<Object> carEffects) {
    const Ref<Object> mine = LandmineShape().AddTo(site, "landmine", place);
    mine->SetLayer(kLayerSpot);
    mine->Add<Collider>(Collider::Sphere{.radius = 0.9f}, Collider::kTrigger);
    const Ref<CollisionAction> fuse = mine->Add<CollisionAction>();
    fuse->characterName = "CarCollider";
    fuse->Then(carEffects, "ExplodeCar").Then(carEffects, "EnableEffect1").Then(carEffects, "EnableEffect2");
    fuse->Then(mine, "Deactive");
}

/// They lie either side of the lane on the way to the camp.
void AddMinefield(Ref<Object> site) {
    const Ref<Object> carEffects = FindAll<ParticleEngine>().at(0)->object;
    for (const Vec3 place :
         {Vec3{5, 0, 14}, Vec3{-5.5f, 0, 20}, Vec3{8, 0, 28}, Vec3{-9, 0, 32}, Vec3{-5, 0, 40}}) {
        AddLandmine(site, place, carEffects);
    }
    MineWarningShape().AddTo(site, "Warning", {12.5f, kLand, 2}, {0, 180, 0});
}

void AddSentry(Ref<Object> site, Vec3 place) {
    const Ref<Object> sentry = site->AddChild("Soldier", place);
    AddTradesman(sentry, Trade::Medic, kZero, 200, "wave");
    sentry->SetLayer(kLayerSpot);
    sentry->Add<Collider>(Collider::Capsule{.radius = 0.5f, .height = 2.7f, .center = kUp * 1.35f},
                          Collider::kTrigger);
}

void AddSiteFence(Ref<Object> site, Vec3 place) {
    constexpr Vec3 kSize{12, 2, 0.3f};
    const Ref<Object> fence = SiteFenceShape(kSize.x).AddTo(site, "Fence", place, {0, 90, 0});
    fence->Add<Collider>(Collider::Box{.size = kSize, .center = kUp * (kSize.y / 2)});
    fence->Add<CarObstacle>();
}

/// The compass switches the tent and the helicopter on.
void AddCamp(Compass& compass, Ref<Object> site) {
    const auto entries = static_cast<size_t>(CoreSettings::GetActiveLevel()) + 1;
    const Ref<Object> tent = TentShape().AddTo(site, "Tent", {20, kLand, 2}, {0, 270, 0});
    const Ref<Object> pad = HelipadShape().AddTo(site, "Helipad", {26, kLand, 21}, {0, 230, 0});
    const HelicopterModel helicopter = AddHelicopter(pad);
    Spin(helicopter.rotor, 0.6f);
    tent->SetActive(false);
    pad->SetActive(false);
    compass.medicalTentPosition.resize(entries);
    compass.medicopterPosition.resize(entries);
    compass.medicalTentPosition.back() = tent;
    compass.medicopterPosition.back() = pad;
    AddSentry(site, {6.5f, kLand, -12});
}

}  // namespace

void AddTaxiStop(const LevelScene& scene) {
    CheckPointPlus& stop = *AddSuperCheckpoint(scene, kClientMarker);
    const Stage stage = AddStage(scene, stop, {{2.5f, 0, 0}, {7, 3.1f, -10}, {3, 1.4f, -0.5f}});
    stop.object->Add<TaxiPassenger>();
    stop.isTaxi = true;
    stop.taxiScene = stage.root;
    stop.taxiDoor = stage.standIn->Find("Door");
}

void AddDeliveryStop(const LevelScene& scene) {
    CheckPointPlus& stop = *AddSuperCheckpoint(scene, kParcelMarker);
    stop.object->Add<TaxiPassenger>();
    stop.isDelivery = true;
    stop.deliveryScene = AddStage(scene, stop, {{1.5f, 0, 1}, {7, 3.1f, -11}, {3.5f, 1.6f, 0}}).root;
    stop.deliveryBox =
        ParcelShape(kOne).AddTo(stop.deliveryScene, "Parcel", {5.1f, kLand + 0.5f, -1.4f}, {0, 20, 0});
}

void AddBusStop(const LevelScene& scene) {
    CheckPointPlus& stop = *AddSuperCheckpoint(scene, kBusStopMarker);
    stop.object->Add<BusPassenger>();
    stop.isBus = true;
    stop.busScene = AddStage(scene, stop, {{1.6f, 0, -4}, {6.6f, 3.1f, 12}, {3, 2, -0.5f}}).root;
    stop.constObject = stop.object->AddChild("Shelter");
    PropShape(Prop::Shelter)
        .AddTo(stop.constObject, "Model", {6.4f, 0, -6}, {0, 270, 0})
        ->SetLocalScale(Vec3(0.85f));
    NewObject("Bus Level")->Add<BusCore>();
}

void AddAmbulanceRun(const LevelScene& scene) {
    CheckPointPlus& stop = *AddSuperCheckpoint(scene, kPatientMarker);
    const Stage stage = AddStage(scene, stop, {{0, 0, 2}, {-8, 5.5f, -12}, {2, 1.8f, -1}});
    stop.isAmbulance = true;
    stop.ambulanceScene = stage.root;
    AmbulancePeoples& crew = *stop.object->Add<AmbulancePeoples>();
    crew.pedestrian = AddTradesman(stop.tube->Parent(), Trade::Nurse, {4.8f, kLand, -3.5f}, 235, "wave");
    OpenBackDoors(stage.standIn);
    AddPatient(crew, stage);

    AddCamp(*scene.compass, AddSite(scene, scene.plan.missionLeg));
    AddMinefield(AddSite(scene, scene.plan.missionLeg - 1));
}

void AddBuildingSite(const LevelScene& scene) {
    CheckPointPlus& stop = *AddSuperCheckpoint(scene, kSiteMarker);
    stop.isConstruction = true;
    stop.constructionScene = AddStage(scene, stop, {kZero, {-7, 6, -11}, {6, 1.8f, 1}}).root;

    const Ref<Object> site = AddSite(scene, scene.plan.missionLeg);
    for (const float z : {-12.0f, 12.0f}) AddSiteFence(site, {10, kLand, z});
    for (const float z : {-6.0f, 6.0f, 9.0f}) PropShape(Prop::Cone).AddTo(site, "Cone", {5, kLand, z});
    AddTradesman(site, Trade::Worker, {11, kLand, 3}, 100, "dig")->Add<PeopleObstacle>();
    AddTradesman(site, Trade::Worker, {13, kLand, -2}, 30, "dig")->Add<PeopleObstacle>();
    const Ref<Object> foreman = AddTradesman(site, Trade::Worker, {6, kLand, 1}, 220, "idle");

    constexpr float kGateAt = -26;
    const Ref<Object> gate = AddBarrier(site->AddChild("Gate", {-8, 0, 0}), kGateAt, 14);
    const Ref<Object> approach =
        AddHarmlessTrigger(site, Collider::Box{.size = {30, 4, 2}}, {-10, 2, kGateAt - 26});
    const Ref<CollisionAction> script = approach->Add<CollisionAction>();
    script->characterName = "CarCollider";
    script->Then(foreman, "CrossFadeAnimation,wave").Sleep(0.5f).Then(gate, "PlayAnimation,Open").Sleep(0);
}

}  // namespace kerb
