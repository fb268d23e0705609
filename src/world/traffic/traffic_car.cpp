/*
 * Drives lane cars in two ways. Ridu2017TrafficCarL leaves the travelling to its two axles: it
 * eases their common speed each frame and sets the body on the front axle each step, while the
 * bumper calls merely change the target speed and a collision hands the body to physics for good.
 * Ridu2017TrafficCar moves itself from point to point and lets its back axle trail through a queue
 * of earlier front positions, which ShowSummaryDelay has to fill before OnFrame does anything.
 */
#include "world/traffic/traffic_car.h"

#include "platform/core.h"
#include "platform/physics/physics.h"
#include "world/dismiss.h"
#include "world/traffic/car_axis.h"
#include "world/traffic/car_lamps.h"
#include "world/traffic/car_sensors.h"
#include "world/traffic/lane.h"
#include "world/traffic/traffic_light.h"
#include "world/traffic/traffic_manager.h"

namespace kerb {
namespace {

constexpr float kBraking = 4.5f;       // share of the speed lost in a second
constexpr float kAcceleration = 0.5f;  // share of the missing speed gained in a second
constexpr float kWheelSpin = 16;       // degrees for each unit driven
constexpr int kStepsOfGrace = 10;
// Indexed by the value of Ridu2017TrafficLineType, so the order has to follow that enum.
constexpr const char* kLineTypeNames[]{"Line", "Courve", "Mountain"};

}  // namespace

void LaneCar::SpinWheels(float degreesPerSecond) const {
    for (const Ref<Object>& wheel : {wheelFrontLeft, wheelFrontRight, wheelBackLeft, wheelBackRight}) {
        if (wheel) wheel->Rotate(-kForward * (Time::Delta() * degreesPerSecond));
    }
}

void Ridu2017TrafficCarL::OnStart() {
    speed = targetSpeed = maxSpeed;
    frontAxisC = frontAxis->Get<Ridu2017TrafficCarAxis>();
    backAxisC = backAxis->Get<Ridu2017TrafficCarAxis>();
    // Both axles start from the same point; the front one is a wheelbase further on.
    frontAxisC->startDistance = startDistance + kWheelbase;
    backAxisC->startDistance = startDistance;
    for (const auto& axle : {frontAxisC, backAxisC}) {
        axle->isLeftSite = isLeftSite;
        axle->startPoint = startPoint;
        axle->speed = speed;
        // Begun after the fields are set, and before FollowAxles reads where the axles stand.
        axle->Begin();
    }
    FollowAxles();
}

void Ridu2017TrafficCarL::OnLateFrame() {
    // The axle components are gone after a collision and must not be touched.
    if (isDamaged) return;
    // Closes a share of the gap each frame. At 0.02 seconds, braking from 20 gives 18.2, while
    // starting from 0 toward 20 gives 0.2.
    speed = Lerp(speed, targetSpeed, Time::Delta() * (targetSpeed == 0 ? kBraking : kAcceleration));
    frontAxisC->speed = backAxisC->speed = speed;
    wheelSpeed = kWheelSpin * speed;
    SpinWheels(wheelSpeed);
}

void Ridu2017TrafficCarL::OnStep() {
    if (ShouldLeave()) {
        Ridu2017TrafficManager::DestroyCar();
        return Dismiss(object);
    }
    if (!isDamaged || isTestCar) FollowAxles();
    // Stops at the limit so that the equality in ShouldLeave keeps holding. Until then a car is
    // not removed for its distance.
    destroyDelay = std::min(destroyDelay + 1, kStepsOfGrace);
}

bool Ridu2017TrafficCarL::ShouldLeave() {
    // A front axle without a point has run out of lane, which removes even a test car. A wreck has
    // no axle component and is judged by distance alone.
    const bool isAtDeadEnd = frontAxisC && !frontAxisC->startPoint;
    if (isAtDeadEnd) return true;
    if (isTestCar) return false;
    distance = Distance(frontAxis->Position(), player->Position());
    return distance > Ridu2017TrafficManager::kLifeRange && destroyDelay == kStepsOfGrace;
}

void Ridu2017TrafficCarL::FollowAxles() {
    const Vec3 heading = Heading();
    targetPositon = frontAxis->Position();
    // With the axles in one place there is no direction to face, so the body keeps its rotation.
    targetRotation =
        Dot(heading, heading) >= 1e-10f ? LookRotation(heading, object->Up()) : carBody->Rotation();
    carBody->SetPose(targetPositon, targetRotation);
}

void Ridu2017TrafficCarL::OnFrontBumperTriggerEnter(const Collider& other) {
    if (isDamaged) return;
    Log("OnFrontBumperTriggerEnter {}", other.object->name);
    const Ridu2017TrafficLineType lineType = frontAxisC->lineType;
    const bool isRedLight = other.object->name == Ridu2017TrafficLight::kStopCubeName;
    // A car already in a curve drives on past a stop cube, as it would otherwise halt in the
    // middle of its turn. Other obstacles still stop it there.
    if (isRedLight && lineType == Ridu2017TrafficLineType::Courve) return;
    Log("OnFrontBumperTriggerEnter TrafficLight{}", kLineTypeNames[static_cast<int>(lineType)]);
    targetSpeed = 0;
    if (lights) lights->SetLightType(Ridu2017TrafficCarLightsType::Break);
}

void Ridu2017TrafficCarL::OnFrontBumperTriggerExit() {
    if (isDamaged) return;
    targetSpeed = maxSpeed;
    if (lights) lights->SetLightType(Ridu2017TrafficCarLightsType::Normal);
}

void Ridu2017TrafficCarL::CarCollision() {
    if (isDamaged) return;
    isDamaged = true;
    if (lights) lights->SetLightType(Ridu2017TrafficCarLightsType::Destroy);
    for (const auto& axle : {frontAxisC, backAxisC}) {
        axle->SetEnabled(false);
        // Moved under the body so that the axles go with the wreck.
        axle->object->SetParent(carBody);
        Destroy(Ref<Component>(axle));
    }
    if (const auto bumper = object->GetInChildren<Ridu2017TrafficCarFrontBumber>()) Destroy(bumper->object);
    Destroy(carBody->Find("Body Collider"));
    carBody->Find("Lod Collider")->SetActive(true);
    // Comes last, when the axles no longer steer the body and its colliders have been exchanged.
    object->GetInChildren<Rigidbody>()->SetKinematic(false);
}

Sequence Ridu2017TrafficCar::ShowSummaryDelay() {
    co_await Seconds(1);
    targetPoint = startPoint->Get<Ridu2017TrafficPoint>()->GetNextPoint();
    const float stride = Time::Delta() * speed;
    // A stride of 0 would make the division below meaningless.
    if (!targetPoint || stride <= 0) {
        LogError("{} has no speed or nowhere to go", object->name);
        co_return;
    }
    journeyLength = carAxisDistance = Length(Heading());
    // Fills the queue with the places between the start point and the front axle. With 3.1 between
    // the axles, speed 10 and a frame of 0.02, the stride is 0.2 and 15 places are stored, so the
    // back axle trails by about that many frames.
    for (float i = 0; i < std::floor(carAxisDistance / stride); ++i) steps.push_back(PlaceAt(stride * i));
    isStarted = true;
}

void Ridu2017TrafficCar::OnFrame() {
    // In a frame without time the queue would take in the same place again and drop an old one,
    // drawing the back axle up to the front.
    if (!isStarted || Time::Delta() == 0) return;
    journeyLength += Time::Delta() * speed;
    if (journeyLength > Distance(startPoint->Position(), targetPoint->Position())) Next();
    // Next leaves the target empty at the end of the lanes, and PlaceAt below needs one.
    if (!targetPoint) return Destroy(object);

    frontAxis->SetPosition(PlaceAt(journeyLength));
    // Added before the oldest is taken, so the queue is never empty when it is read.
    steps.push_back(frontAxis->Position());
    backAxis->SetPosition(steps.front());
    steps.pop_front();

    const Quat facing = LookRotation(Heading(), object->Up());
    carBody->SetPose(frontAxis->Position(), Slerp(carBody->Rotation(), facing, Time::Delta() * 3));
    SpinWheels(wheelSpeed);
    if (wheelFrontCenter) wheelFrontCenter->SetRotation(LookRotation(Heading(), -object->Forward()));
}

void Ridu2017TrafficCar::Next() {
    startPoint = targetPoint;
    targetPoint = startPoint->Get<Ridu2017TrafficPoint>()->GetNextPoint();
    // Any distance driven past the point is dropped.
    journeyLength = 0;
}

Vec3 Ridu2017TrafficCar::PlaceAt(float travelled) const {
    return MoveToward(startPoint->Position(), targetPoint->Position(), travelled);
}

}  // namespace kerb
