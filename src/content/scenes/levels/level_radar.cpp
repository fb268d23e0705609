// The map in a level's corner: a flat drawing of the world that only its own camera sees.
#include "content/models/city/scenery.h"
#include "content/models/missions/route_markers.h"
#include "content/scenes/levels/level_builders.h"
#include "content/scenes/levels/level_world.h"
#include "content/scenes/map_camera.h"
#include "content/ui/widgets.h"
#include "levelgame/route/compass.h"
#include "levelgame/route/radar.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "shared/layers.h"

namespace kerb {
namespace {

constexpr float kMapReach = 125;  // from the player to the picture's edge
// Shared by the rig, the follower and the zone, which must agree on it.
constexpr float kCameraHeight = 60;
constexpr Color kRoad = Rgb(0x8794AA);
constexpr Color kTown = Rgb(0x2B3442);
constexpr Color kCountry = Rgb(0x2C5540);

// Lays the map as flat panels below the ground, the town at -2 and the roads at -1, so that from
// above the roads cover the town. The country has no panel of its own: it is the camera's
// background, seen wherever nothing is drawn.
void DrawWorld(Ref<Object> parent) {
    MeshBuilder map(GlowingMaterial());
    const auto fill = [&map](Rect area, float height, Color color) {
        map.Paint(color).Panel({area.Center().x, height, area.Center().y}, area.Size(), kUp);
    };
    constexpr float kFar = 600;
    fill(AreaBetween(-kFar, -kFar, kFar, LevelWorld::Node(0, LevelWorld::kLastTownRow).z), -2, kTown);
    for (const PlanStreet& street : LevelStreets().streets) {
        const Vec2 from = PlaceOf(LevelStreets().nodes[street.fromNode].centre);
        const Vec2 to = PlaceOf(LevelStreets().nodes[street.toNode].centre);
        const float half = street.HasFourLanes() ? 11 : 7;
        // The area between two nodes of a straight street has no width, and the negative inset
        // widens it on all sides. From (0, 0) to (100, 0) with a half of 7, it covers -7 to 107 by
        // -7 to 7. The extra length at the ends closes the corners where streets meet.
        fill(InsetArea(AreaBetween(from.x, from.y, to.x, to.y), -half), -1, kRoad);
    }
    map.AddTo(parent, "Map")->Get<MeshRenderer>()->castsShadow = false;
}

Ref<Camera> AddMapCamera(Ref<Object> rig) {
    const Ref<Camera> camera = AddOverheadMapCamera(rig, kZero, kMapReach, kCameraHeight + 10, kCountry);

    // As a child of the camera, five units in front of it, the arrow stays in the middle of the
    // picture wherever the car goes.
    const Ref<Object> player = AddRadarArrow(camera->object, kWhite);
    player->SetLocalPosition(kForward * 5.0f);
    player->SetLocalScale({34, 34, 1});
    return camera;
}

/// It turns with the camera and is a little smaller than its view, so that a pointer at its edge is seen
/// whole.
Ref<Object> AddZone(Ref<Object> camera) {
    constexpr float kShare = 0.86f;
    const Ref<Object> zone =
        camera->AddChild("Zone", kForward * (kCameraHeight - RadarTarget::kPointerHeight), {-90, 0, 0});
    zone->Add<Collider>(Collider::Box{.size = {kShare, 20, kShare}}, Collider::kTrigger);
    return zone;
}

// Pointers hang on the map and not on the camera, so their places are in the world. The turn by 90
// lays them flat, to face the camera overhead.
Ref<Object> AddPointer(Ref<Object> parent, Color color) {
    const Ref<Object> pointer = AddRadarDot(parent, color);
    pointer->SetLocalPosition(kUp * RadarTarget::kPointerHeight);
    pointer->SetLocalEuler({90, 0, 0});
    pointer->Add<RadarTargetAnimator>();
    return pointer;
}

void AddMapPicture(Ref<Object> parent, TexturePtr picture) {
    PlateLook rim = Theme::kGlass;
    rim.radius = 12;
    const Ref<Image> plate = AddPlate(AddDrivingOverlay(parent, "Map Panel"), "Rim",
                                      At(Anchor::kTopRight, {-14, -106}, Vec2(140)), rim);
    AddPicture(plate->object, "Map Picture", Stretched({6, 6}), std::move(picture));
}

}  // namespace

// Needs the car and the compass, so it runs after the vehicle and the route are added.
void AddLevelRadar(LevelScene& scene) {
    const Ref<Object> root = NewObject("Radar");
    root->SetLayer(kLayerMap);
    const Ref<Object> map = root->AddChild("Radar Map");
    const Ref<Object> rig = map->AddChild("Radar Rig", scene.car->Position() + kUp * kCameraHeight);
    const Ref<Camera> camera = AddMapCamera(rig);
    DrawWorld(map);
    // The map camera draws into this texture, and the panel in the corner shows it.
    AddMapPicture(map, camera->target);

    const Ref<SRadar> follower = map->Add<SRadar>();
    follower->soldier = scene.car;
    follower->radar = rig;
    follower->radarCamera = camera->object;
    follower->normalHeight = kCameraHeight;

    // One RadarTarget serves both the map and the compass.
    const Ref<RadarTarget> pointers = scene.compass->radar = map->Add<RadarTarget>();
    pointers->cam = camera;
    pointers->zone = AddZone(camera->object);
    // The pointers take their colors from the looks of the markers in the street, so the two
    // match.
    pointers->target_pointer = AddPointer(map, kCheckpointMarker.color);
    pointers->meta_pointer = AddPointer(map, kFinishMarker.color);

    scene.radar = root->Add<RadarStarter>();
    scene.radar->radar = map;
    scene.radar->target = pointers->target_pointer;
    scene.radar->radarScript = follower;
}

}  // namespace kerb
