// The cars and pedestrians of a level, which go round the town's blocks.
#include <algorithm>

#include "content/models/city/scenery.h"
#include "content/models/people/people.h"
#include "content/models/vehicles/traffic_models.h"
#include "content/scenes/levels/level_builders.h"
#include "content/scenes/levels/level_world.h"
#include "levelgame/missions/loop_cars.h"
#include "levelgame/missions/loop_people.h"
#include "platform/physics/physics.h"
#include "platform/scene/resources.h"
#include "shared/layers.h"

namespace kerb {
namespace {

// The figures are numbered 0 to 7, and the number is what tells BuildBystander() which one to
// make.
constexpr int kFigureCount = 8;
constexpr float kLoopOffset = 12.5f;  ///< from the streets' centre lines
// Each kind gets one template, built in this order.
constexpr std::array kTrafficKinds{TrafficKind::Saloon, TrafficKind::Estate, TrafficKind::Suv,
                                   TrafficKind::Pickup};
/// The player crosses the pavement and the kerb lane to get into these.
constexpr std::array kTownSites{LevelWorld::kDepot, LevelWorld::kHospital, LevelWorld::kBuildingSite,
                                LevelWorld::kCottages};

/// Lets the activation volume find `mover`.
void AddWakeTrigger(Ref<Object> mover) {
    // Makes the mover a kinematic body, which its own scripts move and collisions do not push,
    // with a small trigger around its origin. The volume that meets it is the wide box on the
    // car's "Cube" in level_vehicle.cpp.
    mover->SetLayer(kLayerDetector);
    mover->Add<Rigidbody>(Rigidbody::kKinematic);
    mover->Add<Collider>(Collider::Sphere{.radius = 1}, Collider::kTrigger);
}

// An object has a single layer, and a mover's root already gives its own to the wake trigger.
// Whatever must collide on another layer therefore needs a child like this.
Ref<Object> AddPart(Ref<Object> parent, std::string name, int layer) {
    const Ref<Object> part = parent->AddChild(std::move(name));
    part->SetLayer(layer);
    return part;
}

// Builds the pattern that the generators copy: a drawn body, a solid box that can be hit, a
// trigger in front that looks for the player's car, and the scripts that drive. The model has to
// come first, since the boxes are cut to its bounds and the lamps are found inside it.
void BuildLoopCar(Ref<Object> root, TrafficKind kind) {
    constexpr float kClearance = 0.6f;  // Touching a kerb would count as a crash.
    constexpr float kLookAhead = 9;
    const Ref<Object> body = root->AddChild("Body");
    const Bounds bounds = AddTrafficModel(body, kind).bounds;
    const Vec3 size = bounds.Size();

    const Ref<Object> solid = AddPart(root, "Traffic Car", kLayerWreck);
    // Raises the underside by 0.6 and leaves the roof where it is. A body from 0 to 2 gets a box
    // 1.4 high around 1.3, which spans 0.6 to 2.
    solid->Add<Collider>(Collider::Box{size - kUp * kClearance, bounds.Center() + kUp * (kClearance / 2)});
    solid->Add<CarDeathDetector>();

    // Under any other name, touching it would fail the level.
    const Ref<Object> detector = AddPart(root, "CheckPoint", kLayerSpot);
    // Starts at the nose and ends 9 ahead of it, as its centre lies half that length beyond
    // bounds.max.z. It is 1 wider than the car, and spans heights 0.2 to 2.2.
    detector->Add<Collider>(
        Collider::Box{{size.x + 1, 2, kLookAhead}, {0, 1.2f, bounds.max.z + kLookAhead / 2}},
        Collider::kTrigger);
    detector->Add<PlayerCarDetector>();

    AddWakeTrigger(root);
    root->Add<SimpleCarControler>()->carObject = body;
    const Ref<SimpleCarAnimator> driver = root->Add<SimpleCarAnimator>();
    driver->accel = 0.3f;
    driver->rotationDamping = 4;
    driver->stopTime = 0.4f;
    driver->flashFront = body->FindDeep("light_front_right_ind");
    driver->flashBack = body->FindDeep("light_tail_right_ind");
    // Left asleep, so that nothing drives before it is woken.
    root->SetActive(false);
}

// Built on the first call and kept from then on, so later levels reuse the same templates and do
// not build the models again.
const std::vector<Ref<Object>>& LoopCarTemplates() {
    static const std::vector<Ref<Object>> templates = [] {
        std::vector<Ref<Object>> cars;
        for (const TrafficKind kind : kTrafficKinds)
            cars.push_back(BuildTemplate("Loop Car", [kind](Ref<Object> root) { BuildLoopCar(root, kind); }));
        return cars;
    }();
    return templates;
}

// Kept for good in the same way as the cars' templates, with a figure's number equal to its place
// in the list.
const std::vector<Ref<Object>>& FigureTemplates() {
    static const std::vector<Ref<Object>> templates = [] {
        std::vector<Ref<Object>> figures;
        for (int number = 0; number < kFigureCount; ++number)
            figures.push_back(
                BuildTemplate("Figure", [number](Ref<Object> root) { BuildBystander(root, number); }));
        return figures;
    }();
    return templates;
}

/// Clockwise round a block, `offset` from the streets' centre lines.
std::vector<Ref<Object>> AddLoop(Ref<Object> parent, Rect block, float offset, float height) {
    std::vector<Ref<Object>> corners;
    // The inset is measured from the block's edge, half a street from the centre lines. An offset
    // of less than half a street makes it negative, which widens the loop onto the asphalt; a
    // larger one draws it in onto the pavement.
    for (const Vec2 corner : CornersOf(InsetArea(block, offset - LevelWorld::kStreetWidth / 2)))
        corners.push_back(parent->AddChild("Waypoint", {corner.x, height, corner.y}));
    return corners;
}

// Puts one walker on side 0 to 3 of the loop, facing the corner it walks to; from side 3 that is
// corner 0 again. It starts between 0.1 and 0.7 of the way along, so never right at a corner. The
// root gets no figure here, just an empty child; the figures are listed in the PeoplesResource of
// the "Traffic" object.
void AddPedestrian(Ref<Object> parent, const std::vector<Ref<Object>>& loop, int side, Dice& dice) {
    const int next = (side + 1) % 4;
    const Vec3 from = loop[side]->Position();
    const Vec3 to = loop[next]->Position();
    const Ref<Object> root =
        parent->AddChild("Pedestrian", Lerp(from, to, dice.Range(0.1f, 0.7f)), {0, YawOf(to - from), 0});
    const Ref<Object> solid = AddPart(root, "Pedestrian", kLayerPeople);
    solid->Add<Collider>(Collider::Capsule{.radius = 0.45f, .height = 2.6f, .center = kUp * 1.35f});
    solid->Add<PeopleDeathDetector>();
    root->Add<SimplePeopleControler>()->people1 = root->AddChild("Placeholder");
    AddWakeTrigger(root);

    const Ref<SimplePeopleAnimator> walker = root->Add<SimplePeopleAnimator>();
    walker->waypoints = loop;
    walker->WPindexPointer = next;
    walker->accel = 0.3f;
    walker->speedLimit = 2;
    // Stands still until something enables it, which spares the level the cost of walkers far from
    // the player.
    walker->SetEnabled(false);
}

// A block goes without traffic if one of the town sites lies in it, whether or not this level's
// mission uses that site, or if a stop of the route lies along it. The block is first widened to
// the middle of the kerb lane, because stops out on the road would otherwise fall outside it.
bool IsKeptFree(const LevelScene& scene, int column, int row) {
    const Rect withKerbLane =
        InsetArea(LevelWorld::Block(column, row), LevelWorld::kLaneOffset - LevelWorld::kStreetWidth / 2);
    return std::ranges::any_of(kTownSites,
                               [&](LevelSite site) { return site.column == column && site.row == row; }) ||
           std::ranges::any_of(scene.stops, [&](Vec3 stop) { return withKerbLane.Contains(PlaceOf(stop)); });
}

}  // namespace

// Gives every town block that is not kept free a car generator and four pedestrians, one to a
// side. Reads scene.stops, so the route's stops must be in place before this is called.
void AddLevelTraffic(LevelScene& scene) {
    const Ref<Object> traffic = NewObject("Traffic");
    traffic->Add<PeoplesResource>()->prefabs = FigureTemplates();
    Dice dice;
    for (int row = 0; row < LevelWorld::kLastTownRow; ++row) {
        for (int column = 0; column + 1 < LevelWorld::kNodesAcross; ++column) {
            if (IsKeptFree(scene, column, row)) continue;
            const Rect block = LevelWorld::Block(column, row);
            const Ref<Object> loops = traffic->AddChild("Block");
            const Ref<CarGenerator> generator = loops->Add<CarGenerator>();
            generator->carPrefabs = LoopCarTemplates();
            // Cars circle at road level, the pedestrians below at kerb height, and each loop has
            // its own four waypoints.
            generator->waypoints = AddLoop(loops, block, kLoopOffset, 0);
            const auto pavement = AddLoop(loops, block, LevelWorld::kWalkOffset, kKerbHeight);
            for (int side = 0; side < 4; ++side) AddPedestrian(loops, pavement, side, dice);
        }
    }
}

}  // namespace kerb
