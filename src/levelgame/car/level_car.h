// The player's vehicle in a level.
#pragma once

#include "platform/physics/hinge.h"
#include "platform/scene/object.h"

namespace kerb {

class Rigidbody;
class Wheel;

/// Freezes the body on its object, and lets it go on as it was moving.
class FreezableVehicle : public Component {
public:
    Vec3 savedVelocity, savedAngularVelocity;
    bool isParked = false;  ///< stays frozen when the level goes on

    void Pause();
    void Resume();
};

/// Drives four wheels from the pedals, the wheel and the keys, works the tipping body, and fails the level on
/// any contact that is not allowed by name.
class Car : public FreezableVehicle {
public:
    static constexpr float kShut = -2;  ///< degrees of the tipping body, as is the next
    static constexpr float kTipped = -50;

    static inline int GEAR_ID = 1;  ///< -1 is reverse

    Ref<Wheel> FrontLeftWheel, FrontRightWheel;
    Ref<Wheel> BackLeftWheel, BackRightWheel;  ///< found by their objects' names
    float EngineTorque = 600;
    Vec3 startPosition, startRotation;
    float Vertical = 0;  ///< below 0 it brakes
    float Horizontal = 0;
    bool block = false;  ///< held for loading
    Ref<Object> top;     ///< the tipping body, if it has one
    Ref<Hinge> hingeJoint;
    HingeLimits limits;
    float topJointTarget = kShut;

    void BlockCar();
    void UnlockCar();
    void OpenCloseTop() { OpenTop(); }
    void OpenTop() { topJointTarget = kTipped; }
    void CloseTop() { topJointTarget = kShut; }
    /// Stops the car, and hinges the tipping body anew.
    void resetRingbody();
    void reset();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void ReadControls();
    void SetTorques(float motor, float brake);

    Ref<Rigidbody> body;
};

/// Turns the vehicle's contacts into sounds and damage. It goes before the Car on their object.
class CarColider : public Component {
public:
    Ref<Object> sparkPrefab;
    float power = 1, sidePower = 1;  ///< not read
    bool test2 = false;

    void CreateSpark(const Collision& collision);
    void ApplyLandmineDamageLater();

private:
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
};

/// What the level pauses. Shows the model that was chosen in the car menu, where there is a choice.
class CarController : public FreezableVehicle {
public:
    int carId = 0;  ///< from 1
    Ref<Object> car1, car2, car3;

private:
    void OnCreate() override;
};

/// Notes the controls, and the power of the chosen car.
class CarUserControl : public Component {
public:
    float carPower = 1;
    float Vertical = 0, Horizontal = 0;

private:
    void OnStart() override;
    void OnStep() override;
};

/// Turns a steering wheel's model about its y axis with the wheel on the screen.
class CarSteeringWheel : public Component {
public:
    float extraAngle = 0;

private:
    void OnStep() override;
};

/// Rolls and steers the model of a wheel after a physical one.
class WheelModel : public Component {
public:
    Ref<Wheel> wheel;
    float radius = 0.5f;  ///< the model's own

private:
    void OnStep() override;

    float roll = 0;
};

/// The brake lights: two objects or, without those, a glow in the material on its own object.
class TractorLights : public Component {
public:
    static inline Ref<TractorLights> INSTANCE;
    static inline float blend = 0, targetBlend = 0;

    Ref<Object> leftLight, rightLight;

    static void SetBlend(float val);

private:
    void OnStart() override;
    void OnFrame() override;
};

/// Carries two effects ahead of the car's middle, and blows the car up.
class ParticleEngine : public Component {
public:
    static inline Ref<ParticleEngine> INSTANCE;

    Ref<Object> effect1, effect2;
    Ref<Object> explosionPrefab;
    Ref<Object> car;
    Vec3 effect1Offset{0, 1.017f, 1.24f};
    Vec3 effect2Offset{0, 1, 1.48f};

    static void EnableEffect1() { INSTANCE->effect1->SetActive(true); }
    static void EnableEffect2() { INSTANCE->effect2->SetActive(true); }
    static void ExplodeCar();

private:
    void OnStart() override;
    void OnFrame() override;
    bool OnMessage(const Message& message) override;
};

}  // namespace kerb
