#pragma once

#include <array>
#include <vector>

#include "platform/scene/object.h"

namespace kerb {

class AudioSource;
class Light;
class ParticleEmitter;
class Rigidbody;
class Wheel;

enum class VehicleStatus { EmptyOff, EmptyOn, AI, Player };

/// Says who drives the vehicle on its object.
class AIVehicle : public Component {
public:
    VehicleStatus vehicleStatus = VehicleStatus::Player;
    float vehicleSpeed = 0;
    Ref<AudioSource> horn;
};

struct CarWheels {
    /// The wheel models; the physical wheels are made where these stand.
    struct ConnectWheel {
        bool frontWheelDrive = true;
        Ref<Object> frontRight, frontLeft;
        bool backWheelDrive = true;
        Ref<Object> backRight, backLeft;
    };
    struct WheelSetting {
        float Radius = 0.4f;
        float Weight = 1000;
        float Distance = 0.2f;  ///< suspension travel
    };

    ConnectWheel wheels;
    WheelSetting setting;
};

struct CarLights {
    std::vector<Ref<Light>> brakeLights;
    std::vector<Ref<Light>> reverseLights;
};

/// All optional.
struct CarSounds {
    Ref<AudioSource> IdleEngine, horn, nitro;
    Ref<AudioSource> crash, closeDoor, openDoor;
};

/// The nitro flames.
struct CarParticles {
    Ref<ParticleEmitter> shiftParticle1, shiftParticle2;
};

struct CarSetting {
    Ref<Object> carSteer;  ///< a steering wheel that turns about its z; optional
    float springs = 25000;
    float dampers = 1500;
    float carPower = 120;  ///< a driven wheel's torque builds up to ten times this times the gear's ratio
    float brakePower = 8000;
    Vec3 shiftCentre{0, -0.8f, 0};  ///< the centre of mass
    float maxSteerAngle = 25;       ///< degrees; also the `speed` above which the lock narrows
    float shiftDownRPM = 1500;
    float shiftUpRPM = 2500;
    float idleRPM = 500;
    float stiffness = 2;  ///< of the tyres
    bool automaticGear = true;
    std::vector<float> gears{-10, 9, 6, 4.5f, 3, 2.5f};  ///< the first is reverse

    // As GetSpeed() counts. The forward limit moves toward its target on the throttle, and toward 0 off it.
    float LimitBackwardSpeed = 60;
    float LimitForwardSpeed = 220;
    float LimitTargetForwardSpeed = 220;
};

/// The player's car: turns the controls into torque, brakes and steering on four wheels, through an engine
/// with a gearbox and nitro, and holds the car to its speed limit.
class VehicleControl : public Component {
public:
    // Speed comes in three scales. These are their factors over the length of the velocity.
    static constexpr float kGearboxScale = 2.7f;
    static constexpr float kShownScale = 3;

    enum WheelPlace { kFrontRight, kFrontLeft, kBackRight, kBackLeft };

    struct WheelComponent {
        Ref<Object> wheel;  ///< the model
        Ref<Wheel> collider;
        Vec3 startPosition;
        float rotation = 0;   ///< the model's spin, degrees
        float rotation2 = 0;  ///< the model's steering, degrees
        float maxSteer = 0;
        bool drive = false;
    };

    CarWheels carWheels;
    CarLights carLights;
    CarSounds carSounds;
    CarParticles carParticles;
    CarSetting carSetting;
    std::vector<float> gearRatio;  ///< shown speeds at which the engine's note starts over
    float pitchMax = 1;

    // The controls as of the last step.
    float steer = 0;  ///< -1 to 1
    float accel = 0;  ///< -1 to 1; in reverse gear positive drives backward
    bool brake = false;
    bool shift = false;  ///< nitro is burning

    float speed = 0;      ///< in the gearbox's scale
    float realSpeed = 0;  ///< units per second
    int currentGear = 0;  ///< 0 is reverse
    bool NeutralGear = true;
    bool Backward = false;
    float rpm = 0;  ///< mean of the driven wheels
    float motorRPM = 0;
    float slip = 0;               ///< divides the tyres' stiffness
    bool colisionBreake = false;  ///< holds a car whose wheels spin against an obstacle

    Ref<AIVehicle> AIVScript;
    Ref<Rigidbody> myRigidbody;
    std::array<WheelComponent, 4> wheels;

    /// The speed shown to the player. Also cuts `realSpeed` to the limit.
    float GetSpeed();
    float GetRealSpeed() const { return realSpeed; }
    int GetCurrentGear() const { return currentGear; }
    float GetSteerValue() const { return steer; }

    void ShiftUp();
    void ShiftDown();
    /// Engages or releases the collision brake.
    void ColisionDetection();
    void ResetRPM() {}

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnStep() override;
    void OnCollisionEnter(const Collision& collision) override;

    WheelComponent SetWheelComponent(Ref<Object> model, float maxSteer, bool drive);
    void SetUpWheel(Wheel& wheel) const;
    bool IsSwitchedOff() const { return AIVScript->vehicleStatus == VehicleStatus::EmptyOff; }

    void ShowNitro();
    float SpeedLimit() const;
    void EaseLimit();

    void MeasureSpeed();
    void ReadControls();
    void ApplyCareerRules();
    void ShiftAutomatically();
    void InvertThrottleInReverse();
    void ShowLamps() const;
    void RunEngine();
    void BrakeOrRoll(WheelComponent& wheel);
    void TuneTyre(Wheel& wheel) const;
    void SoundNitro();
    static void TurnModel(WheelComponent& wheel);
    void DriveAndSteer(const WheelComponent& wheel) const;
    float MotorTorque(const Wheel& wheel) const;
    void SoundEngine();

    float curTorque = 100;
    float lastSpeed = -10;
    float wantedRPM = 0;
    float w_rotate = 0;    ///< the spin at which a braked wheel's model is held
    float shiftDelay = 0;  ///< scene time before which no gear changes
    Vec3 steerCurAngle;
    bool exhaustShootAvalilable = true;
};

}  // namespace kerb
