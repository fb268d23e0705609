/*
 * Turns the controls into wheel forces in each step, and in each frame holds the body to a speed
 * limit that nitro sets and coasting lowers. The order in OnStep matters: career rules override
 * the pedals just read, the gear is chosen from the pedal's own sign, and only then is the
 * throttle inverted for reverse. RunEngine next sets wantedRPM and the brake torque, which
 * DriveAndSteer reads or overrides. All four wheels share one slip value.
 */
#include "career/vehicle/vehicle_control.h"

#include "career/state/car_settings.h"
#include "career/state/gameplay_manager.h"
#include "career/state/settings.h"
#include "career/state/sound_manager.h"
#include "levelgame/controls/steer_wheel.h"
#include "platform/core.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/light.h"
#include "platform/render/particles.h"
#include "shared/layers.h"

namespace kerb {
namespace {

constexpr float kSteerRate = 0.1f;  ///< of full lock, in a step
constexpr float kLeastSlip = 1.5f;
constexpr float kEngineBraking = 1000;
constexpr float kLockingTorque = 9.99e14f;
constexpr float kNitroTorque = 150000;
constexpr float kRevLimit = 5500;
constexpr float kRevsAfterLimiter = 5200;

void ShowLights(const std::vector<Ref<Light>>& lamps, bool isLit) {
    for (const Ref<Light>& lamp : lamps) {
        lamp->intensity = isLit ? 8 : 0;
        lamp->SetEnabled(isLit);
    }
}

}  // namespace

void VehicleControl::OnCreate() {
    carSetting.LimitForwardSpeed = carSetting.LimitTargetForwardSpeed;
    AIVScript = object->Get<AIVehicle>();
    myRigidbody = object->Get<Rigidbody>();
    if (carSounds.horn) AIVScript->horn = carSounds.horn;
    if (IsSwitchedOff()) {
        ShowLights(carLights.brakeLights, false);
        ShowLights(carLights.reverseLights, false);
    }
    // currentGear starts at 0, which is reverse. An automatic car is put in gear and shifts to
    // first on forward throttle, while a manual one starts in neutral.
    if (carSetting.automaticGear) NeutralGear = false;
    if (carSetting.carSteer) steerCurAngle = carSetting.carSteer->LocalEuler();

    const CarWheels::ConnectWheel& models = carWheels.wheels;
    // The order must match WheelPlace, which is used to index this array. A steering range of 0
    // keeps the back wheels straight.
    wheels = {SetWheelComponent(models.frontRight, carSetting.maxSteerAngle, models.frontWheelDrive),
              SetWheelComponent(models.frontLeft, carSetting.maxSteerAngle, models.frontWheelDrive),
              SetWheelComponent(models.backRight, 0, models.backWheelDrive),
              SetWheelComponent(models.backLeft, 0, models.backWheelDrive)};
}

VehicleControl::WheelComponent VehicleControl::SetWheelComponent(Ref<Object> model, float maxSteer,
                                                                 bool drive) {
    const Ref<Object> hub =
        object->AddChild(model->name + "WheelCollider", object->ToLocal(model->Position()));
    hub->SetLayer(kLayerWheel);
    const Ref<Wheel> wheel = hub->Add<Wheel>();
    SetUpWheel(*wheel);
    return {.wheel = model,
            .collider = wheel,
            .startPosition = hub->LocalPosition(),
            .maxSteer = maxSteer,
            .drive = drive};
}

void VehicleControl::SetUpWheel(Wheel& wheel) const {
    wheel.suspensionDistance = carWheels.setting.Distance;
    wheel.spring = carSetting.springs;
    wheel.damper = carSetting.dampers;
    wheel.radius = carWheels.setting.Radius;
    wheel.mass = carWheels.setting.Weight;
    wheel.forwardFriction = {
        .extremumSlip = 2, .asymptoteSlip = 20, .asymptoteValue = 5000, .stiffness = carSetting.stiffness};
    wheel.sidewaysFriction = {.asymptoteSlip = 2, .asymptoteValue = 7500, .stiffness = carSetting.stiffness};
}

void VehicleControl::OnFrame() {
    if (Input::KeyPressed("PageUp")) ShiftUp();
    if (Input::KeyPressed("PageDown")) ShiftDown();
    realSpeed = Length(myRigidbody->velocity);
    ShowNitro();
    // Scaling the whole vector keeps its direction. A limit of 220 allows 220 / 3, about 73.3
    // units per second. ShowNitro runs earlier so that its limit already counts here.
    if (realSpeed > SpeedLimit()) myRigidbody->velocity *= SpeedLimit() / realSpeed;
    EaseLimit();
}

void VehicleControl::ShowNitro() {
    shift ? Ridu2017CarSettings::TurnOnNitro() : Ridu2017CarSettings::TurnOffNitro();
    if (shift) carSetting.LimitForwardSpeed = Ridu2017Settings::SPEED_MAX_NITRO;
    for (const Ref<ParticleEmitter>& flame : {carParticles.shiftParticle1, carParticles.shiftParticle2}) {
        if (flame) flame->SetEmitting(shift && flame->object->IsActiveSelf());
    }
}

float VehicleControl::SpeedLimit() const {
    return (currentGear > 0 ? carSetting.LimitForwardSpeed : carSetting.LimitBackwardSpeed) / kShownScale;
}

// On the throttle, a limit set by nitro eases back to the target. Off it, the limit sinks toward
// 0, and once it is below the car's speed, the cut in OnFrame slows a car in a forward gear.
void VehicleControl::EaseLimit() {
    float& limit = carSetting.LimitForwardSpeed;
    if (accel != 0) {
        limit = Lerp(limit, carSetting.LimitTargetForwardSpeed, 1.5f * Time::Delta());
    } else if (speed > limit) {
        speed = limit;
    } else {
        limit = Lerp(limit, 0, Time::Delta());
    }
}

float VehicleControl::GetSpeed() {
    realSpeed = std::min(realSpeed, SpeedLimit());
    return kShownScale * realSpeed;
}

void VehicleControl::OnStep() {
    ColisionDetection();
    MeasureSpeed();
    ReadControls();
    ApplyCareerRules();
    if (carSetting.carSteer) carSetting.carSteer->SetLocalEuler(steerCurAngle + Vec3{0, 0, -120 * steer});
    if (carSetting.automaticGear) ShiftAutomatically();
    InvertThrottleInReverse();
    ShowLamps();
    RunEngine();
    for (const WheelComponent& wheel : wheels) DriveAndSteer(wheel);
    SoundEngine();
}

// Falling from 90 to 70 in one step sets slip to 90 / 15 = 6, which leaves about a third of the
// tyres' stiffness of 2. lastSpeed starts at -10, so the first step cannot trigger this.
void VehicleControl::MeasureSpeed() {
    speed = kGearboxScale * Length(myRigidbody->velocity);
    AIVScript->vehicleSpeed = speed;
    // A sudden stop makes the tyres slide.
    if (speed < lastSpeed - 10 && slip < 10) slip = lastSpeed / 15;
    lastSpeed = speed;
    myRigidbody->centerOfMass = carSetting.shiftCentre;
}

void VehicleControl::ReadControls() {
    const bool isDriven = carWheels.wheels.frontWheelDrive || carWheels.wheels.backWheelDrive;
    if (AIVScript->vehicleStatus != VehicleStatus::Player || Ridu2017GameplayMenager::carIsBlock || !isDriven)
        return;

    const float keyedSteer = Input::Axis("Horizontal");
    const bool usesWheel = Ridu2017UserSettings::STEERING_TYPE == Ridu2017UserSteeringType::Wheel;
    // The keys steer too, whatever was chosen for the screen.
    steer =
        usesWheel && keyedSteer == 0 ? HUD_SteerWheel::GetAngle() : MoveToward(steer, keyedSteer, kSteerRate);

    // The pedals are off the screen while the shift is paused, so their keys must do nothing either.
    const bool hasPedals = Ridu2017CarSettings::carStatus != CarStatus::Pause;
    // Nitro forces full throttle and cancels the brake. The exhaust flag is rearmed only when
    // nitro is off, so holding the button sounds it once.
    shift = hasPedals && Input::Button("Nitro");
    if (shift && exhaustShootAvalilable) Ridu2017SoundManager::PlayExhaustShoot();
    exhaustShootAvalilable = !shift;
    accel = shift ? 1 : hasPedals ? Input::Axis("Vertical") : 0;
    brake = !shift && Input::Button("Breake");

    if (!colisionBreake) return;
    accel = 0;
    shift = false;
    brake = true;
}

// A stall also brakes, while a paused carSpotStatus only cuts throttle and nitro. With no nitro
// left, shift is cleared but the full throttle that ReadControls set with it remains.
void VehicleControl::ApplyCareerRules() {
    const bool isStalled = IsStalled(Ridu2017CarSettings::carStatus);
    if (isStalled || Ridu2017CarSettings::carSpotStatus == CarStatus::Pause) {
        accel = 0;
        shift = false;
    }
    if (isStalled) brake = true;
    if (Ridu2017CarSettings::NitroPercent() == 0) shift = false;
}

// Changing between first and reverse needs a speed below 5; above it, the back pedal in first only
// brakes. With the default settings, wheels at 300 rpm in first bring the engine toward 300 * 9 =
// 2700, above 2500, so it shifts up. Second then gives 1800, still above 1500, so it does not drop
// back.
void VehicleControl::ShiftAutomatically() {
    const bool isCrawling = speed < 5;
    if (currentGear == 1 && accel < 0) {
        if (isCrawling) ShiftDown();
    } else if (currentGear == 0 && accel > 0) {
        if (isCrawling) ShiftUp();
    } else if (motorRPM > carSetting.shiftUpRPM && accel > 0 && speed > 10 && !brake) {
        ShiftUp();
    } else if (motorRPM < carSetting.shiftDownRPM && currentGear >= 2) {
        ShiftDown();
    }
}

// Backward is armed below speed 1 and lasts while the car stays in reverse under the threshold,
// 100 for a ratio of -10. A pedal at -1 becomes 1, so the code after this can read positive as
// drive and negative as braking.
void VehicleControl::InvertThrottleInReverse() {
    if (speed < 1) Backward = true;
    if (currentGear == 0 && Backward && speed < -10 * carSetting.gears[0]) {
        accel = -accel;
    } else {
        Backward = false;
    }
}

void VehicleControl::ShowLamps() const {
    if (IsSwitchedOff()) return;
    ShowLights(carLights.brakeLights, (accel < 0 && speed > 1) || brake);
    ShowLights(carLights.reverseLights, speed > 0 && Backward && currentGear == 0);
}

void VehicleControl::RunEngine() {
    // Full throttle settles at 550 / (1 - 0.9) = 5500. MotorTorque stops driving a wheel that
    // spins faster than this.
    wantedRPM = 550 * accel + 0.9f * wantedRPM;
    const bool isIdling = NeutralGear || (brake && currentGear < 2);
    float revolutions = 0;
    float driven = 0;
    for (WheelComponent& wheel : wheels) {
        if (wheel.drive) {
            revolutions += isIdling ? carSetting.idleRPM * accel : wheel.collider->Rpm();
            ++driven;
        }
        BrakeOrRoll(wheel);
        // slip starts at 0 and can ease below the floor, and TuneTyre divides by it.
        slip = std::max(slip, kLeastSlip);
        TuneTyre(*wheel.collider);
        SoundNitro();
        TurnModel(wheel);
    }
    // The minimum of 1 avoids dividing by zero when no wheel is driven.
    rpm = revolutions / std::max(driven, 1.0f);
    motorRPM = 0.95f * motorRPM + 0.05f * std::abs(rpm * carSetting.gears[static_cast<size_t>(currentGear)]);
    if (motorRPM > kRevLimit) motorRPM = kRevsAfterLimiter;
}

// The address test works because the back wheels come last in the array. Braking on the throttle
// moves slip toward 5, so the tyres lose grip. When rolling above 100, slip heads for the steering
// amount plus 1: at full lock it nears 2, for a stiffness of 2 / 2 = 1.
void VehicleControl::BrakeOrRoll(WheelComponent& wheel) {
    const bool isBackWheel = &wheel >= &wheels[kBackRight];
    if (accel < 0 || (brake && isBackWheel)) {
        slip = accel > 0 ? Lerp(slip, 5, 0.01f * accel) : Lerp(slip, 1, speed > 1 ? 0.002f : 0.02f);
        wantedRPM = 0;
        wheel.collider->brakeTorque = colisionBreake ? kInfinity : carSetting.brakePower;
        wheel.rotation = w_rotate;
    } else if (!brake) {
        wheel.collider->brakeTorque = accel > 0 && !NeutralGear ? 0 : kEngineBraking;
        slip = Lerp(slip, speed <= 0 ? 0.01f : speed <= 100 ? kLeastSlip : std::abs(steer) + 1, 0.02f);
        w_rotate = wheel.rotation;
    }
}

void VehicleControl::TuneTyre(Wheel& wheel) const {
    wheel.forwardFriction.stiffness = carSetting.stiffness / slip;
    FrictionCurve& sideways = wheel.sidewaysFriction;
    sideways.stiffness = carSetting.stiffness / slip;
    sideways.extremumSlip = std::abs(steer) + 0.3f;
    // The previous value feeds the new one, so it shrinks to 1 below speed 50 and grows to 3 above
    // it.
    sideways.extremumValue = Clamp(sideways.extremumValue * speed / 50, 1, 3);
}

void VehicleControl::SoundNitro() {
    if (!shift) curTorque = carSetting.carPower;
    if (!carSounds.nitro) return;
    AudioSource& roar = *carSounds.nitro;
    // MoveToward reaches exactly 0, which the stop test below needs; Lerp would only come near it.
    roar.volume =
        shift ? Lerp(roar.volume, 0.4f, 10 * Time::Delta()) : MoveToward(roar.volume, 0, 2 * Time::Delta());
    if (shift) roar.PlayIfSilent();
    if (roar.volume == 0) roar.Stop();
}

void VehicleControl::TurnModel(WheelComponent& wheel) {
    wheel.rotation = Repeat(wheel.rotation + Time::Delta() * wheel.collider->Rpm() * 6, 360);
    wheel.rotation2 = Lerp(wheel.rotation2, wheel.collider->steerAngle, 0.1f);
    wheel.wheel->SetLocalEuler({wheel.rotation, wheel.rotation2, 0});
}

void VehicleControl::DriveAndSteer(const WheelComponent& wheel) const {
    Wheel& tyre = *wheel.collider;
    if (wheel.drive) tyre.motorTorque = MotorTorque(tyre);
    // This comes after the drive torque and replaces what RunEngine set, so the brake locks the
    // front wheels too.
    if (brake) {
        tyre.motorTorque = 0;
        tyre.brakeTorque = kLockingTorque;
    }
    // At speed 100 the lock is divided by 100 / 25 = 4, leaving 6.25 of 25 degrees.
    const float narrowing = Clamp(speed / carSetting.maxSteerAngle, 1, carSetting.maxSteerAngle);
    tyre.steerAngle = steer * wheel.maxSteer / narrowing;
}

// Torque builds on the wheel's last value: power 120 at ratio 9 gives 1080, then 2052, and nears
// 10800. At the limit the last torque is held.
float VehicleControl::MotorTorque(const Wheel& wheel) const {
    if (std::abs(wheel.Rpm()) > std::abs(wantedRPM) || brake || accel == 0 || NeutralGear) return 0;
    if (shift) return kNitroTorque;
    const float limit = currentGear > 0 ? carSetting.LimitForwardSpeed : carSetting.LimitBackwardSpeed;
    if (speed >= limit) return wheel.motorTorque;
    return curTorque * carSetting.gears[static_cast<size_t>(currentGear)] + 0.9f * wheel.motorTorque;
}

void VehicleControl::SoundEngine() {
    if (IsSwitchedOff() || !carSounds.IdleEngine) return;
    const float shown = GetSpeed();
    // Each band starts at its lower speed with a pitch of 0.8, and the pitch is held once it would
    // pass 1. From a lower speed of 0, a shown 25 gives (25 / 125 + 1) * 0.8 = 0.96.
    const auto band = std::ranges::find_if(gearRatio, [shown](float top) { return top > shown; });
    const float lower = band == gearRatio.begin() ? 0 : *(band - 1);
    const float pitch = ((shown - lower) / (125 - lower) + 1) * 0.8f;
    AudioSource& engine = *carSounds.IdleEngine;
    engine.pitch = std::min(pitch <= 1 ? pitch : engine.pitch, pitchMax);
}

// A manual car goes from reverse to neutral and, on the next shift, to first. currentGear is 0 in
// both reverse and neutral, so NeutralGear tells them apart.
void VehicleControl::ShiftUp() {
    const float now = Time::SinceSceneLoad();
    if (now < shiftDelay || currentGear + 1 >= std::ssize(carSetting.gears)) return;
    const bool isManualFromReverse = !carSetting.automaticGear && currentGear == 0 && !NeutralGear;
    if (!isManualFromReverse) ++currentGear;
    NeutralGear = isManualFromReverse;
    shiftDelay = now + 1;
}

void VehicleControl::ShiftDown() {
    const float now = Time::SinceSceneLoad();
    if (now < shiftDelay || (currentGear == 0 && !NeutralGear)) return;
    NeutralGear = !carSetting.automaticGear && currentGear == 1;
    currentGear = std::max(currentGear - 1, 0);
    shiftDelay = now + 0.1f;
}

void VehicleControl::ColisionDetection() {
    // speed and rpm still hold the previous step's values here. The axis is read directly because
    // accel is forced to 0 while this brake holds.
    const bool isStuck = speed > 0 && speed < 1 && rpm > 10 && Input::Axis("Vertical") < 0.1f;
    if (isStuck || colisionBreake) Log("Colision colisionBreake {}", isStuck);
    colisionBreake = isStuck;
    if (!isStuck) return;
    for (const WheelComponent& wheel : wheels) {
        if (wheel.drive) wheel.collider->motorTorque = 0;
    }
}

// So that the car neither bounces nor spins off.
void VehicleControl::OnCollisionEnter(const Collision& /*collision*/) {
    // Pitch and roll are reversed at half strength, while yaw is only halved.
    myRigidbody->angularVelocity *= Vec3{-0.5f, 0.5f, -0.5f};
    myRigidbody->velocity.y /= 2;
}

}  // namespace kerb
