// What a crash does to the player's car, and how a worn-out car shows it.
#pragma once

#include "platform/scene/object.h"

namespace kerb {

class AudioSource;
class ObjectShake;
class ParticleEmitter;
class VehicleControl;

/// On the car's solid body: answers each crash with damage, a shake, a bang and the client's anger.
class Ridu2017CarCollider : public Component {
public:
    Ref<AudioSource> audioSource;
    Ref<ObjectShake> cameraOut;
    Ref<VehicleControl> vc;
    Ref<Object> emoticon;  ///< the angry face over the car, while it lasts
    Ref<Object> emoticonPrefab;
    Ref<Object> emoticonPosition;
    Ref<Object> emoticon2d;  ///< the angry face of the cockpit view
    bool isFirst = true;     ///< a new body's first contact is free

    /// Takes the scene's references from the handler of the body that this one replaces.
    void TakeOver(const Ridu2017CarCollider& old);
    /// Makes the cockpit's face blink, unless it already does.
    void ShowAngryFace();

private:
    static constexpr int kBlinkSteps = 100;

    void OnStart() override;
    void OnStep() override;
    void OnCollisionEnter(const Collision& collision) override;
    void AngerClient();

    bool emoticonVisible = true;
    int emoticonVisibleCounter = 0;
};

/// Turns the force of a crash into lost condition and lost fare time.
class Ridu2017CarDestroyDetector : public Component {
public:
    static inline Ref<Ridu2017CarDestroyDetector> INSTANCE;

    /// `power` is the relative speed, in units per second. The first career knows no damage.
    static void Collision(float power);

private:
    void OnStart() override { INSTANCE = this; }
};

/// Makes a car with a third of its condition left smoke, and cough every five seconds.
class Ridu2017CarDestroyManager : public Component {
public:
    Ref<Object> carBody;
    Ref<ParticleEmitter> smokeEmiter;
    bool isActive = false;  ///< the car is worn out

private:
    void OnStart() override;
    void OnStep() override;
    void Cough();

    float lastTime = 0;  ///< of the last cough
    int steps = 0;
};

}  // namespace kerb
