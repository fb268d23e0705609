/*
 * Puts a car on its loop, drives it and works its lamps. CarGenerator copies a template, hands it
 * the loop and calls Init() while the driver is still disabled. Each driven frame then goes
 * through Accell(), which resets the counter that OnStep() turns into blinking. A hit passes the
 * lamps on to a CarFlash and destroys the driver.
 */
#include "levelgame/missions/loop_cars.h"

#include "platform/core.h"

namespace kerb {
namespace {

constexpr int kBlinkSteps = 10;
constexpr int kSignalSteps = 80;

void MoveToOtherSide(Object& lamp) { lamp.SetLocalPosition(lamp.LocalPosition() * Vec3{-1, 1, 1}); }

void Flip(std::initializer_list<Ref<Object>> lamps) {
    for (const Ref<Object>& lamp : lamps) {
        if (lamp) lamp->SetActive(!lamp->IsActiveSelf());
    }
}

void Darken(const Ref<Object>& lamp, bool changesSide) {
    if (!lamp) return;
    lamp->SetActive(false);
    if (changesSide) MoveToOtherSide(*lamp);
}

Ref<Object> MirrorImageOf(const Ref<Object>& lamp) {
    if (!lamp) return nullptr;
    Ref<Object> twin = Copy(lamp, lamp->Parent());
    MoveToOtherSide(*twin);
    return twin;
}

}  // namespace

void CarGenerator::OnStart() {
    HideWaypoints(waypoints);
    const int start = Random().Index(kStartPoints);
    CreateCar(start, Random().Index(carPrefabs.size()));
}

void CarGenerator::CreateCar(int idp, int carId) {
    if (carId >= std::ssize(carPrefabs) || std::ssize(waypoints) < kStartPoints) return;
    const Ref<Object> car = Copy(carPrefabs[static_cast<size_t>(carId)], object);
    const Ref<SimpleCarAnimator> driver = car->Get<SimpleCarAnimator>();
    // The start lies beyond the point after idp: 3 gives 0 here, and Init() sets the car between
    // points 0 and 1.
    driver->WPindexPointer = (idp + 1) % kStartPoints;
    driver->left = left;
    driver->waypoints = waypoints;
    driver->SetEnabled(false);
    driver->Init();
    car->SetActive(true);
}

void SimpleCarAnimator::Init() {
    if (!HasLoop()) return;
    functionState = kDriving;
    AimAt(WPindexPointer);
    const Vec3 behind = waypoint->Position();
    AimAt(WPindexPointer + 1);
    object->SetPose(Lerp(behind, waypoint->Position(), 0.5f), LookRotation(behind - waypoint->Position()));
}

void SimpleCarAnimator::OnStart() {
    Darken(flashFront, left);
    Darken(flashBack, left);
}

void SimpleCarAnimator::Accell() {
    TurnAndSpeedUp();
    currentSpeed = std::min(currentSpeed, speedLimit);
    MoveOn();
    // Passing from 10 to 9 units before the point starts a signal. OnStep() then flips the lamps
    // at counts 10, 20 and so on up to 80, which is eight flips, so lamps that began dark end
    // dark.
    if (DistanceLeft() > 9 && DistanceLeft() < 10) nextPointFlashCounter = 0;
    Arrive();
}

void SimpleCarAnimator::OnStep() {
    if (nextPointFlashCounter >= kSignalSteps) return;
    if (++nextPointFlashCounter % kBlinkSteps == 0) Flip({flashFront, flashBack});
}

void CarDeathDetector::OnCollisionEnter(const Collision& /*collision*/) {
    Object& car = *object->Parent();
    const Ref<SimpleCarAnimator> driver = car.Get<SimpleCarAnimator>();
    // A further hit ends here, so the car gets no second CarFlash.
    if (!driver || car.Get<CarFlash>()) return;
    const Ref<CarFlash> hazards = car.Add<CarFlash>();
    hazards->left = driver->left;
    hazards->flashFront = driver->flashFront;
    hazards->flashBack = driver->flashBack;
    Destroy(driver);
}

void CarFlash::OnStart() {
    nextPointFlashCounter = 0;
    // The lamps go dark before they are copied, so that both sides blink in step. On a left loop
    // this also moves lamps that the driver had shifted back to the right, and the mirror images
    // fill the left.
    Darken(flashFront, left);
    Darken(flashBack, left);
    flashFrontClone = MirrorImageOf(flashFront);
    flashBackClone = MirrorImageOf(flashBack);
}

void CarFlash::OnStep() {
    if (++nextPointFlashCounter > 1000) nextPointFlashCounter = 0;
    if (nextPointFlashCounter % kBlinkSteps == 0)
        Flip({flashFront, flashBack, flashFrontClone, flashBackClone});
}

}  // namespace kerb
