// The chase view and the cockpit view, and what flashes across them.
#include "career/state/simulation.h"
#include "career/vehicle/camera_manager.h"
#include "career/vehicle/car_clocks.h"
#include "career/vehicle/car_damage.h"
#include "career/vehicle/car_manager.h"
#include "career/vehicle/cockpit.h"
#include "career/vehicle/drift_camera.h"
#include "career/vehicle/edition_tuning.h"
#include "career/vehicle/hands.h"
#include "career/vehicle/vehicle_control.h"
#include "career/vehicle/water.h"
#include "content/art/painter.h"
#include "content/models/markers/car_effects.h"
#include "content/models/people/cockpit_driver.h"
#include "content/models/vehicles/cockpit.h"
#include "content/scenes/career/car/clock_faces.h"
#include "content/scenes/career/career_scene.h"
#include "content/scenes/city/city_scenery.h"
#include "content/sounds/sounds.h"
#include "content/ui/widgets.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "shared/layers.h"

namespace kerb {
namespace {

// In the car's frame. At speed the camera trails further behind by itself.
constexpr Vec3 kChasePoint{0, 5.1f, -12.6f};
// Ahead of the car and 3 lower than the chase point, over a distance of 16.6, so the camera looks
// down by about 10 degrees.
constexpr Vec3 kLookAtPoint{0, 2.1f, 4};
// Unlike the two points above, this is taken in the frame of the scene's home: in front of it and
// off to one side.
constexpr Vec3 kWaitingPoint{-6.3f, 2.5f, 6.6f};

// Everything except the map, the dashboard and the portrait layers. Both player views use it as it
// is, and the mirror takes two more layers away.
constexpr LayerMask kWorldLayers = ~MaskOf(kLayerMap, kLayerDashboard, kLayerPortrait);

// Shared by the chase and the cockpit view. Each gets the main camera's tag and a listener, so
// only one of the two holders should be active at a time; AddCockpitView therefore leaves its own
// switched off.
Ref<Camera> AddPlayerView(Ref<Object> holder) {
    holder->tag = "MainCamera";
    holder->Add<AudioListener>();
    Ref<Camera> camera = holder->Add<Camera>();
    camera->layers = kWorldLayers;
    camera->farClip = 350;
    return camera;
}

void AddChasePoints(CareerScene& scene) {
    Ridu2017CameraMenager& views = *scene.cameras;
    const auto framing = views.object->Add<GameChangeCameraSettings>();
    framing->SetStartRank(kRankTuning);
    framing->cameraPositionTaxi_1 = kChasePoint;
    framing->cameraTargetTaxi_1 = kLookAtPoint;
    views.cameraOutPosition = framing->cameraPositionTransform =
        scene.playerCar->AddChild("Camera Position", kChasePoint);
    views.cameraOutTarget = framing->cameraTargetTransform =
        scene.playerCar->AddChild("Camera Target", kLookAtPoint);
    // Separate objects at the same places as the pair above, so that moving that pair leaves the
    // starting framing intact.
    views.cameraOutPositionStart = scene.playerCar->AddChild("Camera Position Start", kChasePoint);
    views.cameraOutTargetStart = scene.playerCar->AddChild("Camera Target Start", kLookAtPoint);
    if (scene.edition != GameName::Bus_1) return;
    // A bus moves those two itself at each stop. The chase camera pulls on children of them, so neither
    // fights.
    views.cameraOutPosition = views.cameraOutPosition->AddChild("Chase Point");
    views.cameraOutTarget = views.cameraOutTarget->AddChild("Look Point");
}

// Three nested objects share the work: DriftCamera moves the rig, the shake moves the mount, and
// the camera hangs below both. Were two of them one object, the movements would overwrite each
// other.
void AddChaseCamera(CareerScene& scene) {
    Ridu2017CameraMenager& views = *scene.cameras;
    const Ref<Object> rig = views.object->AddChild("Chase Rig");
    views.driftCamera = rig->Add<DriftCamera>();
    views.driftCamera->camera = rig;
    views.driftCamera->positionTarget = views.cameraOutPosition;
    views.driftCamera->lookAtTarget = views.cameraOutTarget;
    views.driftCamera->startPosition = scene.home->ToWorld(kWaitingPoint);
    // Looks from the waiting point at a spot 1 above the home's origin, about the middle of a car
    // standing there.
    views.driftCamera->startEulerAngles =
        EulerAngles(LookRotation(scene.home->ToWorld(kUp) - views.driftCamera->startPosition));

    // The mount shakes, and stays active in the cockpit view so that the red flash ends there too.
    views.cameraOutside = rig->AddChild("Mount")->AddChild("Chase Camera");
    AddPlayerView(views.cameraOutside)->nearClip = 0.5f;
    const auto start = rig->Add<SimStartPositionCamera>();
    start->camera = rig;
    start->startPosition = scene.home;
}

void AddMirror(const Cockpit& cockpit) {
    const Ref<Object> holder = cockpit.root->AddChild("Mirror");
    holder->SetPosition(cockpit.mirrorGlass->WorldBounds().Center());
    // As a real one is set: halfway between the driver's eyes and the road behind.
    const Vec3 toEye = Normalized(cockpit.eye->Position() - holder->Position());
    // Adding the unit vector to the eye and the one pointing backward gives the direction midway
    // between them, as a reflection needs. With the eye 30 degrees off the car's axis, the mirror
    // turns by 15.
    holder->SetRotation(LookRotation(toEye - cockpit.root->Forward()));

    const Ref<Mirror> mirror = holder->Add<Mirror>();
    mirror->playerCam = cockpit.eye;
    mirror->mirrorCam = holder->AddChild("Mirror Camera");
    const Ref<Camera> view = mirror->mirrorCam->Add<Camera>();
    // The mirror hangs inside the player's car, whose own layers would otherwise stand between it
    // and the road.
    view->layers = kWorldLayers & ~MaskOf(kLayerPlayer, kLayerPlayerBody);
    view->fieldOfView = 18;
    view->farClip = 140;
    view->isMirrored = true;
    view->showsShadows = false;
    view->frameInterval = 2;
    // One target serves as both the camera's output and the glass's texture. Its 3 to 1 shape
    // should match the glass, or the picture is stretched.
    view->target = cockpit.mirrorGlass->OwnMaterial().texture = Texture::Target(288, 96);
    // The wing mirrors repeat the middle mirror's picture, which spares two more cameras but means
    // that they show the same angle.
    for (const Ref<MeshRenderer>& glass : cockpit.wingGlasses) glass->OwnMaterial().texture = view->target;
}

void AddHands(const Cockpit& cockpit, Ref<VehicleControl> car) {
    const CockpitDriver driver = AddCockpitDriver(cockpit.root, cockpit.wheel, cockpit.rimRadius);
    hands& grip = *driver.body->Add<hands>();
    // tuple_cat turns the driver's targets into a plain tuple, which can be assigned to the tied
    // fields in one go. The order of the targets decides which field each one lands in, and a
    // count other than five does not compile.
    std::tie(grip.leftIkTarget, grip.leftIkTarget2, grip.leftIkTarget3, grip.leftIkTarget4,
             grip.leftIkTarget5) = std::tuple_cat(driver.leftTargets);
    std::tie(grip.rightIkTarget, grip.rightIkTarget2, grip.rightIkTarget3, grip.rightIkTarget4,
             grip.rightIkTarget5) = std::tuple_cat(driver.rightTargets);
    grip.hintLeft = driver.leftHint;
    grip.hintRight = driver.rightHint;
    grip.wheel = cockpit.wheel;
    grip.vc = car;
}

/// The car's own dials, the same as those of the screen's dashboard, which the cockpit view hides.
void AddDials(const Cockpit& cockpit) {
    // At a size of 1 the faces span 0.183 by 0.0775, and they are scaled by whichever side of
    // dialsInSight is tighter. A room of 0.366 by 0.0775 therefore still gives a size of 1.
    AddClockFacesWithin(*cockpit.root->Add<Ridu2017CarClocks>(), cockpit.dials, cockpit.dialsInSight);
}

// Builds the interior under an object of the player's car, then hangs the mirror, hands, wipers
// and dials on the parts that the cockpit builder returns. The car must already have its
// VehicleControl, since the hands follow it.
void AddCockpitView(CareerScene& scene) {
    Ridu2017CameraMenager& views = *scene.cameras;
    views.carBody = scene.carManager->playerCarBody;
    views.carInside = scene.playerCar->AddChild("Inside");
    const Cockpit cockpit =
        scene.edition == GameName::Bus_1 ? AddBusCockpit(views.carInside) : AddCarCockpit(views.carInside);
    views.cameraInside = cockpit.eye;
    AddPlayerView(cockpit.eye)->nearClip = 0.15f;
    AddMirror(cockpit);
    AddHands(cockpit, scene.playerCar->Get<VehicleControl>());
    for (const Ref<Object>& wiper : cockpit.wipers) wiper->Add<Ridu2017Wiper>();
    AddDials(cockpit);

    const auto seating = views.carInside->Add<Ridu2017CarCockpit>();
    seating->camera = cockpit.eye;
    // Only one cockpit is built for an edition, so the taxi's and the bus's fields both get it,
    // and the component finds its seat whichever it reads.
    seating->cameraPositionTaxi = seating->cameraPositionBus = cockpit.eye->LocalPosition();
    seating->taxiCockpit = seating->busCockpit = cockpit.root;
    // The game begins in the chase view. Two flags go off here, so showing the cockpit means
    // switching on both.
    views.carInside->SetActive(false);
    views.cameraInside->SetActive(false);
}

Ref<Object> AddRedFlash(Ref<Object> canvas) {
    const TexturePtr vignette = PaintPicture(64, 64, [](Painter& p) {
        // Clear in the middle and 60% red at a radius of 44, just short of the corners, which are
        // about 45 away. So smooth a gradient bears being stretched from 64 pixels over the whole
        // screen.
        p.Fill(RadialGradient({32, 32}, 44, Theme::kBad.WithAlpha(0), Theme::kBad.WithAlpha(0.6f)));
    });
    Ref<Object> flash = AddPicture(canvas, "Red Flash", Stretched(), vignette)->object;
    flash->SetActive(false);
    return flash;
}

void AddCrashEffects(CareerScene& scene, Ref<Object> canvas) {
    const auto crashes = scene.carManager->carColliderObject->Get<Ridu2017CarCollider>();
    // The parent is the mount made by AddChaseCamera, so that function must have run. Shaking the
    // rig instead would interfere with DriftCamera.
    crashes->cameraOut = scene.cameras->cameraOutside->Parent()->Add<ObjectShake>();
    crashes->cameraOut->redEffect = AddRedFlash(canvas);

    const Ref<Object> cockpitOnly = AddGroup(canvas, "Cockpit View");
    crashes->emoticon2d =
        AddPicture(cockpitOnly, "Angry Face", Centered({220, 90}, {72, 72}), AngryFacePicture())->object;
    // The group is listed rather than the face, so the face can be switched on and off by the
    // collider without upsetting what the view does to the group.
    scene.cameras->cameraInsideItems.push_back(cockpitOnly);
}

void AddWater(const CareerScene& scene, Ref<Object> canvas) {
    // Must stay ahead of the lines below, which read the city's sea.
    if (!scene.IsOpenCity()) return;
    const auto water = NewObject("Water", scene.city->sea->Position())->Add<Ridu2017Water>();
    water->car = scene.playerCar;
    water->power = 260;  // Just more than the car weighs, so that it floats low in the water.
    water->splashAudio = AddSound(water->object, Sound::Splash);
    water->waterScreen = AddPlate(canvas, "Under Water", Stretched(),
                                  {.fill = Rgb(0x2C86B8, 0.6f), .fillBelow = Rgb(0x0B2F52, 0.9f)})
                             ->object;
    water->waterScreen->SetActive(false);
}

}  // namespace

// The order matters: the chase camera follows the points made before it, and the crash effects
// need the chase camera's mount and the list of cockpit items. The scene's edition, home, player
// car and car manager must be set before this is called.
void AddCameras(CareerScene& scene) {
    scene.cameras = NewObject("Cameras")->Add<Ridu2017CameraMenager>();
    AddChasePoints(scene);
    AddChaseCamera(scene);
    AddCockpitView(scene);

    const Ref<Object> effects = NewCanvas("Screen Effects");
    AddCrashEffects(scene, effects);
    AddWater(scene, effects);
}

}  // namespace kerb
