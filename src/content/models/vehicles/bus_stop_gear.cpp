/*
 * Equips a bus for stopping to let passengers on and off. It adds an animator component and fills
 * it with the door leaves, the positions they move through, the display material and two walking
 * routes, then hangs a camera component and a sound component on the same bus and links them to
 * it. The parts must exist beforehand, so AddBusFittings has to run first.
 */
#include "content/models/vehicles/bus_stop_gear.h"

#include "career/dispatch/bus_body.h"
#include "content/sounds/sounds.h"

namespace kerb {
namespace {

constexpr float kPavementHeight = 0.34f;

// A leaf first swings out of its doorway, then slides along the side.
constexpr Vec3 kLeafOut{0.2f, 0, 0};
// The leaf slides backwards because there is no room ahead: from 7.25 it would reach 8.65, past
// the nose of the city bus at 8.2.
constexpr Vec3 kFrontLeafSlide{0, 0, -1.4f};
constexpr Vec3 kBackLeafSlide{0, 0, 1.2f};

/// `stops` are (x, y), straight across the middle of a doorway.
std::vector<Ref<Object>> AddRoute(Ref<Object> bus, std::string name, Interval doorway, const Outline& stops) {
    const Ref<Object> route = bus->AddChild(std::move(name), {0, 0, doorway.Middle()});
    std::vector<Ref<Object>> points;
    // Each point's -y leads back along the pavement: the last step of a leaving passenger is taken along it.
    for (const Vec2 stop : stops) points.push_back(route->AddChild("Point", {stop, 0}, {90, 0, 0}));
    return points;
}

Ref<Ridu2017CarBusCamera> AddCameraPoints(Ref<Object> bus) {
    const Ref<Object> points = bus->AddChild("Camera Points");
    const auto camera = bus->Add<Ridu2017CarBusCamera>();
    camera->cameraNormalPoint = points->AddChild("Driving", {0, 9.2f, -18.2f});
    camera->cameraNormalTargetPoint = points->AddChild("Driving Target", {0, 2.25f, 0});
    camera->cameraStartPosition = points->AddChild("Garage", {12, 5, 16});
    camera->cameraStartTarget = points->AddChild("Garage Target", {0, 1.6f, 1.5f});
    camera->cameraStopPosition = points->AddChild("Stop", {6.6f, 5.4f, -10.5f});
    camera->cameraStopTarget = points->AddChild("Stop Target", {2.4f, 1.4f, 1.5f});
    return camera;
}

Ref<Ridu2017CarBusAudio> AddDoorSounds(Ref<Object> bus) {
    const auto audio = bus->Add<Ridu2017CarBusAudio>();
    audio->openCloseDoorAudioClip = AddSound(bus, Sound::BusDoor);
    audio->doorBeepAudioClip = AddSound(bus, Sound::BusDoorBeep);
    return audio;
}

}  // namespace

void AddBusStopGear(Ref<Object> bus, const BusParts& parts, float halfWidth) {
    const auto doors = bus->Add<Ridu2017CarBusAnimator>();
    doors->frontDoor = parts.frontDoor;
    doors->backDoorLeft = parts.backDoorLeft;
    doors->backDoorRight = parts.backDoorRight;
    doors->frontDoorStep2Postion = doors->backDoorLeftStep2Postion = doors->backDoorRightStep2Postion =
        kLeafOut;
    // The outward 0.2 of step 2 is kept, so that a leaf stays clear of the side while it slides.
    // The back leaves part: left to (0.2, 0, -1.2), right to (0.2, 0, 1.2).
    doors->frontDoorStep3Postion = kLeafOut + kFrontLeafSlide;
    doors->backDoorLeftStep3Postion = kLeafOut - kBackLeafSlide;
    doors->backDoorRightStep3Postion = kLeafOut + kBackLeafSlide;
    doors->displayMaterial = parts.displayMaterial;

    const Vec2 inside{halfWidth - 0.8f, kBusFloorHeight};
    const auto kerb = [&](float out) { return Vec2{halfWidth + out, kPavementHeight}; };
    // Both routes are listed from the inside outwards. With a half width of 1.9 this one runs
    // through x = 0, 0.5, 1.1 and 2.4, dropping from the floor at 0.72 to the pavement at 0.34.
    doors->frontDoorRoutePoints =
        AddRoute(bus, "Way In", kBusFrontDoorway, {{0, inside.y}, {0.5f, inside.y}, inside, kerb(0.5f)});
    doors->backDoorRoutePoints =
        AddRoute(bus, "Way Out", kBusBackDoorway, {inside, kerb(0.5f), kerb(2), kerb(5)});
    doors->busCamera = AddCameraPoints(bus);
    doors->busAudio = AddDoorSounds(bus);
}

}  // namespace kerb
