// All that moves in the streets and on the water, and the lanes, lights and detectors behind it.
#include "career/state/game_switch.h"
#include "career/state/gameplay_manager.h"
#include "content/art/painter.h"
#include "content/scenes/career/career_scene.h"
#include "content/scenes/city/city_scenery.h"
#include "content/scenes/city/side_loops.h"
#include "content/scenes/city/street_cast.h"
#include "content/scenes/city/street_lanes.h"
#include "content/scenes/city/street_signals.h"
#include "content/scenes/town/town_life.h"
#include "content/scenes/town/town_plan.h"
#include "platform/physics/physics.h"
#include "shared/layers.h"
#include "world/people/pedestrians.h"
#include "world/people/shoulder.h"
#include "world/props.h"
#include "world/surface_effects.h"
#include "world/traffic/car_sensors.h"
#include "world/traffic/traffic_caller.h"
#include "world/traffic/traffic_manager.h"
#include "world/traffic/traffic_settings.h"
#include "world/trash.h"

namespace kerb {
namespace {

using Manager = Ridu2017TrafficManager;

struct CarType {
    // A pointer to a member, so that each row can name the slot of the manager it fills.
    Ref<Object> Manager::*prefab;
    TrafficKind kind;
    float speed;  ///< the player's speedometer would show three times as much
};

// The rotation takes the seventh most often, and the fourth least.
constexpr CarType kCarTypes[]{
    {&Manager::npcCar1Prefab, TrafficKind::Hatchback, 13},
    {&Manager::npcCar2Prefab, TrafficKind::Estate, 13},
    {&Manager::npcCar3Prefab, TrafficKind::Scooter, 12},
    {&Manager::npcCar4Prefab, TrafficKind::Truck, 11},
    {&Manager::npcCar5Prefab, TrafficKind::Suv, 13.5f},
    {&Manager::npcCar6Prefab, TrafficKind::Pickup, 12.5f},
    {&Manager::npcCar7Prefab, TrafficKind::Saloon, 14},
    {&Manager::npcCar8Prefab, TrafficKind::Van, 13},
};

/// A point on each avenue that has a pair of walkers of its own. Only one pair is out at a time, so they lie
/// too far apart for the player to see one vanish.
constexpr Vec3 kShoulders[]{{-420, 0, -450}, {-40, 0, -450}, {400, 0, -450}, {-120, 0, -140}, {265, 0, -70},
                            {-480, 0, 0},    {-120, 0, 155}, {190, 0, 155},  {480, 0, 155},   {-40, 0, 530}};

// Where cars are called, in the frame of the player's: far ahead, or round the corners of the next crossing.
constexpr Collider::Box kCallOnTheMove{.size = {44, 40, 55}, .center = {0, 0, 118}};
// One box for the road ahead, one for each side street and a nearer one ahead. The first covers
// 120 to 150 in front of the car and the third 87 to 117, so those two do not overlap.
constexpr Collider::Box kCallsWhileWaiting[]{{.size = {44, 40, 30}, .center = {0, 0, 135}},
                                             {.size = {50, 40, 65}, .center = {-85, 0, 25}},
                                             {.size = {44, 40, 30}, .center = {0, 0, 102}},
                                             {.size = {50, 40, 65}, .center = {85, 0, 25}}};

// The car must already have its Rigidbody, which the caller takes below.
void AddTrafficCalls(Ref<Object> playerCar) {
    const auto addZone = [playerCar](Collider::Box box) {
        const Ref<Object> zone = playerCar->AddChild("PlayerCarCollider Traffic");
        zone->SetLayer(kLayerCarCall);
        zone->Add<Collider>(box, Collider::kTrigger);
        return zone;
    };
    // Stays active and is not handed to the caller, unlike the zones for waiting.
    addZone(kCallOnTheMove);
    const auto caller = playerCar->Add<TrafficCaller>();
    caller->car = playerCar->Get<Rigidbody>();
    // The waiting zones start switched off and are listed in the order of the table; turning them
    // on is left to the caller.
    for (const Collider::Box& box : kCallsWhileWaiting)
        caller->zones.emplace_back(addZone(box))->SetActive(false);
}

void AddShoulder(Ref<Object> parent, const PlanStreet& street) {
    constexpr float kFromKerb = 3.6f;  // clear of the other walkers
    // The origin is on the kerb at the start of the street: half the width away from the centre
    // line, in the direction one turn from the heading.
    const Vec3 kerb = street.from + DirectionOf(Turned(street.heading, 1)) * (street.width / 2);
    const Ref<Object> stretch = parent->AddChild("Shoulder", kerb, {0, YawOf(street.heading), 0});
    const auto shoulder = stretch->Add<Ridu2017ShoulderManager>();
    // Counts whole lengths of 15 and drops the rest, so a street of 100 gets 6. It is set before
    // GetLength is called below; keep that order.
    shoulder->lengthCount = std::floor(street.Length() / 15);
    // Turned by 180 degrees, so the walkers on this side face the other way from those on the
    // left, who start at the far end.
    shoulder->right = stretch->AddChild("Right", {kFromKerb, StreetPlan::kKerbHeight, 0}, {0, 180, 0});
    shoulder->left = stretch->AddChild(
        "Left", {-street.width - kFromKerb, StreetPlan::kKerbHeight, shoulder->GetLength()});
    shoulder->detector = stretch->AddChild("Detector");
    shoulder->detector->SetLayer(kLayerDetector);
    shoulder->detector->Add<Collider>(Collider::Box{}, Collider::kTrigger);
    shoulder->detector->Add<Ridu2017ShoulderCarDetector>();
    // Comes last, when both sides and the detector are in place.
    shoulder->Configure();
}

void AddShoulders(Ref<Object> parent, const StreetPlan& plan) {
    CastWalkers(*parent->Add<Ridu2017ShoulderNPCManager>());
    for (const Vec3 place : kShoulders) {
        // Picks the street whose middle is nearest on the ground, so the points need not lie
        // exactly on an avenue. The plan must have at least one street, and two points close to
        // the same middle would both land on it.
        AddShoulder(parent, std::ranges::min(plan.streets, {}, [place](const PlanStreet& street) {
                        return GroundDistance(place, Lerp(street.from, street.to, 0.5f));
                    }));
    }
}

void AddTrash(Ref<Object> holder) {
    const auto manager = holder->Add<Ridu2017TrashMenager>();
    manager->trashObjects = {TrashTemplate()};
    // Four entries that all refer to the one template, not four different objects.
    manager->superTrashObjects.assign(4, manager->trashObjects.front());
}

// The two ends of the swing are taken from the angle at which the stand was built, 25 degrees to
// either side. Turn a stand before this call, not after it.
void RockGarageSigns(const CityScenery& city) {
    for (const ServiceGarageSet& garage : city.serviceGarages) {
        const auto stand = garage.stand->Add<Ridu2017WorkshopStand>();
        stand->screw = garage.stand;
        stand->left = garage.stand->LocalEuler() + Vec3{0, 0, 25};
        stand->right = garage.stand->LocalEuler() - Vec3{0, 0, 25};
    }
}

/// Lines of foam that roll in against the quay.
void AddSurf(Ref<Object> parent, float seaLevel) {
    constexpr float kReach = 16;
    // The sine makes one crest over the height of the tile and the noise bends it. The first
    // SmoothStep keeps just the peaks, and the second breaks them into patches, so the foam does
    // not come in as solid lines.
    const TexturePtr foam = PaintTexture(128, 64, [](Painter& p) {
        p.Fill(Paint([](Vec2 at) {
            const Vec2 uv = at / Vec2{128, 64};
            const float crest = std::sin(2 * kPi * (uv.y + 0.6f * TileNoise(uv, 3)));
            return kWhite.WithAlpha(SmoothStep(0.75f, 1, crest) *
                                    SmoothStep(0.3f, 0.7f, TileNoise(uv, 8, 2)));
        }));
    });
    const MaterialPtr material = MakeMaterial({.texture = foam, .blend = Blend::Alpha, .decal = 1});
    MeshBuilder band(material);
    // Opaque at the quay and clear 16 units out: at 4 units the opacity is 0.75. This hides the
    // outer edge of the strip.
    band.Tile({30, 9}).Paint(
        [](Vec3 at) { return kWhite.WithAlpha(1 - (StreetPlan::kShoreZ - at.z) / kReach); });
    // Lifted 0.05 above the sea, so that the two flat surfaces do not flicker through each other.
    band.Panel({0, seaLevel + 0.05f, StreetPlan::kShoreZ - kReach / 2}, {1000, kReach}, kUp);
    const auto motion = band.AddTo(parent, "Surf")->Add<TextureAnimation>();
    // The same material that the band is drawn with, so moving its texture moves the foam.
    motion->mat = material;
    motion->speed = {0, -0.12f};
}

}  // namespace

// The open city needs the player's car, the gameplay manager, the game switch and the scenery to
// be ready.
void AddStreetLife(CareerScene& scene) {
    // The town leaves early, so there neither scene.traffic nor the switch's traffic is set by
    // this function.
    if (!scene.IsOpenCity()) {
        const Ref<Object> life = NewObject("Town Life");
        AddTownLife(life);
        return AddHarbourTraffic(life, TownPlan::kShoreZ);
    }
    const StreetPlan& plan = OpenCityPlan();
    const Ref<Object> traffic = scene.gameSwitch->traffic = NewObject("Traffic");
    scene.traffic = traffic->Add<Manager>();
    scene.traffic->playerCar = scene.playerCar;
    // Writes each template into the manager's slot that its row points to.
    for (const CarType& type : kCarTypes)
        (*scene.traffic).*type.prefab = LaneCarTemplate(type.kind, type.speed);
    // Has to follow the loop, which fills the slot it copies.
    scene.traffic->testCarPrefab = scene.traffic->npcCar1Prefab;
    traffic->Add<Ridu2017TrafficCounter>();
    CastWalkers(*traffic->Add<Ridu2017TrafficNPCMenager>());
    traffic->Add<Ridu2017TrafficSettings>();
    traffic->Add<Ridu2017TrafficCarKiller>();  // The cars see to their own end, beyond sight of the player.
    AddTrash(traffic);
    AddTrafficCalls(scene.playerCar);

    LayLanes(traffic->AddChild("Roads"), plan);
    AddTrafficLights(traffic->AddChild("Crossings"), plan);
    // These hang from the gameplay object, so they are not part of the traffic object that the
    // game switch holds.
    AddShoulders(scene.gameplay->object, plan);
    AddParkTraffic(traffic, plan.parkLoop);
    AddFreightTraffic(traffic, plan.freightLoop);
    AddHarbourTraffic(traffic, StreetPlan::kShoreZ);
    RockGarageSigns(*scene.city);
    // The foam takes its height from the sea itself and follows it if the scenery changes.
    AddSurf(traffic, scene.city->sea->Position().y);
    // Kept last, so that everything above has been added by the time the manager gathers its
    // detectors.
    scene.traffic->GetDetectors();
}

}  // namespace kerb
