/*
 * Drives a car along the crossing graph and lets its triggers stop or wreck it. ChooseSegment()
 * picks the next point and reserves points ahead, OnStep() moves the car by elapsed time, and
 * Arrive() releases the old reservation and chooses again once the way is free. The bumpers call
 * TriggerEnter(), TriggerExit() and DamagedTheCar() on the car above them, which steer OnStep()
 * through isPause and isBroken. The tyres read the car's speed and choose their picture from it.
 */
#include "world/crossings/crossing_car.h"

#include "platform/core.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "world/crossings/cross_point.h"
#include "world/props.h"

namespace kerb {
namespace {

using TownCar = Vadu2018TrafficCar;
using Point = Vadu2018TrafficCrossPoint;

constexpr float kSecondsBeforeResuming = 3;
constexpr float kWreckingForce = 100000;

}  // namespace

void TownCar::OnStart() {
    targetSpeed = maxSpeed;
    for (const Ref<Object>& part : {carBodyCollider, leftLights, rightLights}) part->SetActive(false);
    // The car is placed halfway along its first segment, so it accepts just a start point whose
    // single way out is straight.
    if (!startPoint->GoesOnlyStraightOn()) {
        SetEnabled(false);
        return Destroy(object);
    }
    ChooseSegment();
    // Has to agree with the position set below; from 0, the first Move() would pull the car back
    // to the start of the segment.
    distanceCovered = journeyDistance / 2;
    object->SetPosition(Lerp(startPosition, metaPosition, 0.5f));
    object->LookAt(metaPosition);
}

void TownCar::ChooseSegment() {
    startPosition = startPoint->object->Position();
    if (startPoint->nextPoints.empty()) {
        SetEnabled(false);
        return Destroy(object);
    }
    metaPoint = startPoint->GetNextPoint();
    metaPosition = metaPoint->object->Position();
    journeyDistance = Distance(startPosition, metaPosition);
    // A curve claims just the point it leads to, while a straight run claims every way out of the
    // start point.
    reserved =
        Point::CheckIsCourve(*startPoint, *metaPoint) ? std::vector{metaPoint} : startPoint->nextPoints;
    for (const Ref<Point>& point : reserved) point->isBlock |= !point->isCollisionFree;
}

void TownCar::OnStep() {
    if (isPause || isBroken) return;
    if (!isActive) {
        // The step that activates the car doesn't move it. It stamps startTime, so that the first
        // move measures from here.
        isActive = roadIsFreeOnStart;
        startTime = Time::Now();
        return;
    }
    Accelerate();
    // The exchange reads the time of the last move and renews it in one go, so distance follows
    // real elapsed time.
    distanceCovered += (Time::Now() - std::exchange(startTime, Time::Now())) * realSpeed;
    // A segment without length counts as finished, which avoids dividing by zero.
    fracJourney = journeyDistance > 0 ? distanceCovered / journeyDistance : 1;
    Move();
    if (fracJourney >= 1) Arrive();
}

void TownCar::Accelerate() {
    // Below or at 0 the value climbs by 1 a second, so -3 takes three seconds to reach 0. Above 0
    // it climbs by 0.015 a second and stops at 1.
    speedTime = std::min(speedTime + Time::Delta() * (speedTime > 0 ? 0.015f : 1), 1.0f);
    realSpeed = Lerp(realSpeed, targetSpeed, speedTime);
}

void TownCar::Move() {
    const bool isCurve = Point::CheckIsCourve(*startPoint, *metaPoint);
    // The right lights show a turn where there is a choice of ways. A curve that is the only way
    // out leaves them unchanged.
    if (!isCurve || startPoint->GetNextPointCount() >= 2) rightLights->SetActive(isCurve);
    const Vec3 goal = isCurve
                          ? Point::GetCourveProgress(*startPoint, *metaPoint, startPoint->isLeft, fracJourney)
                          : Lerp(startPosition, metaPosition, fracJourney);
    // Far from the origin, a hair's move has no direction to speak of.
    if (Distance(goal, object->Position()) > 0.01f) object->LookAt(goal);
    if (fracJourney < 1) object->SetPosition(goal);
}

void TownCar::Arrive() {
    // The point reached becomes the start before its ways are checked, since the right of way is
    // decided there.
    tempPoint = std::exchange(startPoint, metaPoint);
    roadIsFreeOnStart = startPoint->CheckAllNextPoint();
    // Halting leaves fracJourney at 1 or more, so later steps end up here again and repeat the
    // check until the way is free.
    if (!roadIsFreeOnStart) return Halt();
    distanceCovered = 0;
    targetSpeed = maxSpeed;
    // Must come before ChooseSegment(), which overwrites the list; the old points would otherwise
    // stay marked.
    ReleaseReserved();
    ChooseSegment();
}

void TownCar::TriggerEnter(Collider& /*other*/) {
    if (isBroken) return;
    Halt();
    isPause = true;
}

void TownCar::TriggerExit(Collider& /*other*/) {
    if (isBroken) return;
    isPause = false;
    // Restarts the clock, or the time spent waiting would count as driving and the car would leap
    // ahead.
    startTime = Time::Now();
    speedTime = -kSecondsBeforeResuming;
    realSpeed = 0;
    targetSpeed = maxSpeed;
}

void TownCar::DamagedTheCar() {
    // From here on OnStep() and both trigger handlers return at once, so nothing sets the wreck
    // driving again.
    isBroken = true;
    // A kinematic body doesn't respond to forces, so this has to precede AddForce().
    rigidbody->SetKinematic(false);
    rigidbody->useGravity = true;
    carBodyCollider->SetActive(true);
    rigidbody->AddForce(object->Up() * kWreckingForce);
    leftLights->SetActive(true);
    rightLights->SetActive(true);
    for (const auto& hazardLamp : object->GetAllInChildren<Ridu2017LightBlink>()) hazardLamp->Reset();
    for (const auto& tyre : object->GetAllInChildren<Ridu2017FakeTire>()) tyre->KillMe();
}

void TownCar::UnlockStreet() {
    Log("UnlockStreet");
    // Goes beyond the car's own list: both ends of the segment and all their next points are
    // freed. metaPoint is empty until a segment has been chosen.
    for (const Ref<Point>& point : {startPoint, metaPoint}) {
        if (!point) continue;
        point->isBlock = false;
        point->UnlockAllPoint();
    }
    ReleaseReserved();
}

void TownCar::ReleaseReserved() {
    // The list is emptied as it is read, so a second call, as from OnDestroy() after
    // UnlockStreet(), changes nothing.
    for (const Ref<Point>& point : std::exchange(reserved, {})) point->isBlock = false;
}

void Vadu2018TrafficCarBumper::OnTriggerEnter(Collider& other) {
    Log("{} {}", other.object->tag, other.object->name);
    const Ref<TownCar> car = object->GetInParents<TownCar>();
    if (StopsFor(other)) car->TriggerEnter(other);
    if (!bodyDetector || other.object->tag != "Player" || car->isBroken) return;
    car->DamagedTheCar();
    // The detector removes its own object once it has broken the car.
    Destroy(object);
}

void Vadu2018TrafficCarBumper::OnTriggerExit(Collider& other) {
    if (StopsFor(other)) object->GetInParents<TownCar>()->TriggerExit(other);
}

bool Vadu2018TrafficCarBumper::StopsFor(const Collider& other) const {
    // playerDetector takes precedence over bodyDetector. A body detector alone stops the car for
    // nothing; it can only break it.
    return playerDetector ? other.object->tag == "Player" : !bodyDetector && other.object->tag == "Car";
}

void Ridu2017FakeTire::OnStart() { materialCount = static_cast<int>(materials.size()); }

void Ridu2017FakeTire::OnStep() {
    speed = car->realSpeed;
    maxSpeed = car->maxSpeed;
    const float share = InverseLerp(0, maxSpeed, speed);
    // With four materials, half speed gives 0.5 * 4 = 2, the third picture. Full speed gives 4,
    // which the minimum brings back to the last index, 3.
    SetTireType(std::min(static_cast<int>(share * static_cast<float>(materialCount)), materialCount - 1));
    object->Rotate({0, 0, share * 10});
}

void Ridu2017FakeTire::SetTireType(int idp) {
    renderer->materials = {materials.at(static_cast<size_t>(idp))};
}

void Ridu2017FakeTire::KillMe() {
    // Shows the first picture, then removes this component alone, so the tyre's object stays on
    // the car.
    SetTireType(0);
    SetEnabled(false);
    Destroy(this);
}

}  // namespace kerb
