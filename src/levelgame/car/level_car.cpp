/*
 * Drives the level's vehicle and what hangs on it. Each frame Car turns the on-screen controls or
 * the input axes into wheel torques and steering, and each physics step it moves the limit of the
 * top's hinge. Contacts are judged by object name: Car fails the level on anything not listed as
 * harmless, while CarColider turns impacts into health changes. Lights and particle effects are
 * reached through a static INSTANCE, which is set when their component starts.
 */
#include "levelgame/car/level_car.h"

#include "levelgame/controls/pedals.h"
#include "levelgame/controls/steer_wheel.h"
#include "levelgame/results/placeholder_screens.h"
#include "levelgame/sound_class.h"
#include "levelgame/state/game_settings.h"
#include "levelgame/state/level_core.h"
#include "levelgame/state/user_settings.h"
#include "platform/core.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"

namespace kerb {
namespace {

constexpr float kFullLock = 25;
constexpr float kSoldierDamage = 10001;
constexpr float kLandmineDamage = 10002;

// Matched by the exact name, case included. A renamed or new prop that is missing here fails the
// level when the car touches it.
constexpr std::string_view kHarmless[]{"spot",
                                       "Pine_trunks",
                                       "Barrel",
                                       "Crate",
                                       "Hay-bale",
                                       "Floor",
                                       "Flat Stones",
                                       "GhostTractor+Wagon",
                                       "GhostTractor+Wagon+Pine",
                                       "GhostTractor+Wagon+Barrel",
                                       "GhostTractor+Wagon+Create",
                                       "GhostTractor+Wagon+Hay"};

bool IsHarmless(const Object& other) { return std::ranges::count(kHarmless, other.name) > 0; }

}  // namespace

void FreezableVehicle::Pause() {
    Rigidbody& frame = *object->Get<Rigidbody>();
    // A second Pause must not replace the saved velocities with those of a body that is already
    // frozen.
    if (frame.IsKinematic()) return;
    savedVelocity = frame.velocity;
    savedAngularVelocity = frame.angularVelocity;
    frame.SetKinematic(true);
}

void FreezableVehicle::Resume() {
    // A parked vehicle stays frozen and keeps its saved velocities for a later Resume.
    if (isParked) return;
    Rigidbody& frame = *object->Get<Rigidbody>();
    frame.SetKinematic(false);
    // The exchange empties the saved values, so a repeated Resume adds no speed.
    frame.AddVelocity(std::exchange(savedVelocity, kZero), std::exchange(savedAngularVelocity, kZero));
}

void Car::OnStart() {
    Log("test");
    // Replaces whatever torque was set before the start.
    EngineTorque = 30;
    // These names must match the model's objects letter for letter, including the small l in the
    // left one.
    BackLeftWheel = object->FindDeep("BackleftWheelCollider")->Get<Wheel>();
    BackRightWheel = object->FindDeep("BackRightWheelCollider")->Get<Wheel>();
    startPosition = object->Position();
    startRotation = object->Euler();
    LevelCore::SetCheckPoint(startPosition, startRotation);
    if (top) hingeJoint = top->Get<Hinge>();
    // A working copy: OnStep changes it and writes it back to the hinge.
    if (hingeJoint) limits = hingeJoint->limits;
    body = object->Get<Rigidbody>();
    // A low centre of mass makes the car harder to tip over.
    body->centerOfMass = Vec3{0, -1.5f, 0};
}

void Car::OnFrame() {
    if (block || body->IsKinematic()) return;
    // Comes first, because the lights, torques and steering below use the values it sets.
    ReadControls();
    TractorLights::SetBlend(Vertical < 0 ? 0.8f : 0);
    // Drag rises with speed: 25 gives 0.1, so the car meets more resistance the faster it goes.
    body->drag = Length(body->velocity) / 250;
    // A negative Vertical brakes and does not reverse; the gear picks the direction. With a torque
    // of 30, braking applies 60, a full pedal drives with 30, and in a negative gear with -27.
    if (Vertical < 0) {
        SetTorques(0, 2 * EngineTorque);
    } else {
        SetTorques(EngineTorque * Vertical * (GEAR_ID < 0 ? -0.9f : 1), 0);
    }
    FrontLeftWheel->steerAngle = FrontRightWheel->steerAngle = Horizontal * kFullLock;
}

// An on-screen control wins while it is not 0; otherwise the input axis is read. The brake, or a
// screen being displayed, overrides both with -1 and does not start the clock.
void Car::ReadControls() {
    const float onScreen = HUD_SteerWheel::GetAngle();
    Horizontal = onScreen != 0 ? onScreen : Input::Axis("Horizontal");
    Vertical = HUD_Accelerate::power != 0 ? HUD_Accelerate::power : Input::Axis("Vertical");
    if (HUD_Brake::isDown || LevelCore::IsScreenDisplay()) {
        Vertical = -1;
    } else if (Vertical != 0) {
        LevelCore::StartClock();
    }
}

// Motor and brake are written together, so changing from one to the other leaves no old torque on
// a wheel.
void Car::SetTorques(float motor, float brake) {
    for (const Ref<Wheel>& wheel : {FrontLeftWheel, FrontRightWheel, BackLeftWheel, BackRightWheel}) {
        wheel->motorTorque = motor;
        wheel->brakeTorque = brake;
    }
}

// Moves the hinge's lower limit by up to 1 per physics step, and not beyond kShut, so the top
// swings gradually. Nothing is written once the limit equals the target or while the body is
// frozen.
void Car::OnStep() {
    if (!hingeJoint || limits.min == topJointTarget || body->IsKinematic()) return;
    limits.min = MoveToward(limits.min, std::min(topJointTarget, kShut), 1);
    hingeJoint->limits = limits;
}

void Car::OnCollisionEnter(const Collision& collision) {
    Log("collision.gameObject.name {}", collision.object->name);
    if (!IsHarmless(*collision.object)) LevelCore::ShowFailedLevel(collision.point);
}

void Car::OnTriggerEnter(Collider& other) {
    // A trigger gives no contact point, so zero is passed instead. Checkpoints are exempt here, as
    // the car has to drive through them.
    if (!IsHarmless(*other.object) && other.object->name != "CheckPoint") LevelCore::ShowFailedLevel(kZero);
}

void Car::BlockCar() {
    block = true;
    // OnFrame skips a blocked car, so the last torques would stay on the wheels if they were not
    // cleared here.
    SetTorques(0, 0);
    body->Stop();
}

void Car::UnlockCar() {
    block = false;
    body->Stop();
}

// Stops the car and, if it has a top, rebuilds the joint: the old hinge goes first, then the top
// returns to its fixed local pose and gets a new hinge. The copy in `limits` and topJointTarget
// are reset too, or OnStep would carry on from the old opening.
void Car::resetRingbody() {
    object->Get<Rigidbody>()->Stop();
    if (!top) return;
    Destroy(hingeJoint);
    top->SetLocalPosition({-0.003940199f, -0.4872632f, 0.1446801f});
    top->SetLocalEuler({0, 358.44f, 0});
    top->Get<Rigidbody>()->Stop();
    hingeJoint = top->Add<Hinge>();
    hingeJoint->connectedBody = object->Get<Rigidbody>();
    hingeJoint->anchor = {0, 0.63f, -0.8f};
    hingeJoint->connectedAnchor = Vec3{0, 0.4282104f, -0.837087f};
    hingeJoint->useLimits = true;
    hingeJoint->limits = limits = {kShut, kTipped};
    topJointTarget = kShut;
}

void Car::reset() {
    HUD_END_SCREEN::SHOW_FALSE();
    // The car is moved back before its motion is cleared and its hinge rebuilt.
    object->SetPose(startPosition, Euler(startRotation));
    resetRingbody();
}

void CarColider::OnCollisionEnter(const Collision& collision) {
    if (collision.object->name == "Street") return;
    // Damage follows the impact speed: 10 costs 25 and sounds a crash, while 4 costs 10 without
    // the sound.
    const float speed = Length(collision.relativeVelocity);
    if (speed > 9) SoundClass::PlayCrash();
    LevelCore::ChangeHealt(speed * 2.5f);
}

void CarColider::OnTriggerEnter(Collider& other) {
    if (!GameSettings::MEDICAL_CAR) return;
    if (other.object->name == "Soldier") {
        // The cause is recorded before the health changes, so whatever ChangeHealt runs can
        // already read it.
        GameSettings::INJURED_GRUNTS = true;
        LevelCore::ChangeHealt(kSoldierDamage);
    } else if (other.object->name == "landmine") {
        GameSettings::LANDMINE_EXPLODE = true;
        object->Get<Rigidbody>()->AddImpulse({1, 10, 0});
        LevelCore::ChangeHealt(kLandmineDamage);
    }
}

void CarColider::ApplyLandmineDamageLater() {
    After(0.5f, [] { LevelCore::ChangeHealt(kLandmineDamage); });
}

void CarColider::CreateSpark(const Collision& collision) {
    // Turns the spark's up axis along the surface normal. The prefab needs a ParticleEmitter below
    // it, whose duration sets when the copy is destroyed.
    const Ref<Object> spark = Copy(sparkPrefab, collision.point, FromToRotation(kUp, collision.normal));
    Destroy(spark, spark->GetInChildren<ParticleEmitter>()->style.duration);
}

void CarController::OnCreate() {
    // The saved id counts from 0 and the models from 1: a saved 1 shows car2 and hides the others.
    // An absent model still uses up its number.
    carId = SavedCarId() + 1;
    int number = 0;
    for (const Ref<Object>& model : {car1, car2, car3}) {
        ++number;
        if (model) model->SetActive(number == carId);
    }
}

void CarUserControl::OnStart() {
    constexpr float kPowers[kSelectableCars]{0.7f, 0.8f, 1};
    const int id = SavedCarId();
    // An id outside the range leaves carPower as it was. Should kSelectableCars exceed 3, the
    // added entries of kPowers would be 0.
    if (id >= 0 && id < kSelectableCars) carPower = kPowers[id];
}

void CarUserControl::OnStep() {
    Horizontal = HUD_SteerWheel::GetAngle();
    Vertical = HUD_Accelerate::power * 0.5f;
}

void CarSteeringWheel::OnStep() {
    // Only the Y angle is replaced: a steering value of 0.5 gives 90 degrees plus extraAngle.
    object->SetLocalEuler(WithY(object->LocalEuler(), HUD_SteerWheel::GetAngle() * 180 + extraAngle));
}

void WheelModel::OnStep() {
    if (LevelCore::PAUSE || !wheel->IsRunning()) return;
    // One turn a minute is 6 degrees a second. The ratio of radii matches the ground covered, so a
    // model of half the wheel's radius rolls twice as fast. Repeat keeps the angle within one
    // turn.
    roll = Repeat(roll + wheel->Rpm() * 6 * Time::kStep * wheel->radius / radius, 360);
    object->SetLocalEuler({roll, wheel->steerAngle, 0});
}

void TractorLights::OnStart() {
    // Set before SetBlend, which does nothing without an instance.
    INSTANCE = this;
    SetBlend(0);
}

void TractorLights::SetBlend(float val) {
    if (!INSTANCE) return;
    // Without a left light object the value is only stored, and OnFrame fades the emission toward
    // it. With one, any value but 0 switches the lights on at once.
    if (!INSTANCE->leftLight) {
        targetBlend = val;
        return;
    }
    INSTANCE->leftLight->SetActive(val != 0);
    if (INSTANCE->rightLight) INSTANCE->rightLight->SetActive(val != 0);
}

void TractorLights::OnFrame() {
    if (leftLight) return;
    blend += targetBlend > blend ? 0.05f : -0.05f;
    object->Get<MeshRenderer>()->OwnMaterial().emission = Lerp(kBlack, Rgb(0xFF2A1A), blend);
}

void ParticleEngine::OnStart() {
    // A second engine only logs, and the first stays in charge.
    if (INSTANCE) return Log("ParticleEngine Singleton Error");
    INSTANCE = this;
}

void ParticleEngine::OnFrame() {
    object->SetPose(car->Position(), car->Rotation());
    effect1->SetLocalPosition(effect1Offset);
    effect2->SetLocalPosition(effect2Offset);
}

// Needs an engine that has started, since the prefab and the car come from INSTANCE.
void ParticleEngine::ExplodeCar() {
    Copy(INSTANCE->explosionPrefab, INSTANCE->car->Position(), INSTANCE->car->Rotation());
}

bool ParticleEngine::OnMessage(const Message& message) {
    // The handlers ignore the engine they are given, because the functions they call are static.
    return Answer(this, message,
                  {{"EnableEffect1", [](ParticleEngine&) { EnableEffect1(); }},
                   {"EnableEffect2", [](ParticleEngine&) { EnableEffect2(); }},
                   {"ExplodeCar", [](ParticleEngine&) { ExplodeCar(); }}});
}

}  // namespace kerb
