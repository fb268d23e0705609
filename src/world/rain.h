// What a storm looks and sounds like. WeatherSystem says when.
#pragma once

#include "platform/scene/object.h"
#include "platform/time/sequence.h"

namespace kerb {

class AudioSource;
class Light;
class ParticleEmitter;

/// Lightning: a double flash every ten seconds.
class RainLights : public Component {
public:
    Ref<Light> rLight;
    float maxIntensity = 1;
    bool active = false;
    int frame = 0;  ///< steps into the pattern

    void StartEffect();
    void StopEffect();

private:
    void OnStep() override;
};

/// Keeps the falling rain above the car or, in the cockpit, above what the driver sees.
class RainParticle : public Component {
public:
    Ref<Object> car;
    Ref<Object> frontPosition;
    Ref<ParticleEmitter> particle;

    void SetCar(Ref<Object> t, Ref<Object> frontPos);
    void StartEffect();
    void StopEffect();

private:
    void OnStart() override { StopEffect(); }
    void OnStep() override;
};

/// One storm: the light fades, then thunder rolls, then the rain falls. The R key starts and ends one.
class Rain : public Component {
public:
    Ref<Object> car;
    Ref<Object> carRainFront;  ///< a point ahead of the driver
    Ref<RainParticle> rainParticle;
    Ref<AudioSource> rainSound;
    Ref<AudioSource> ThundersSounds;
    Ref<RainLights> rainLights;
    Ref<Light> sun;
    bool flare = false;  ///< the sun has a glare in fine weather
    bool isActive = false;

    void StartEffect();
    void EndEffect();
    /// Takes a storm up again after the weather was paused.
    void Resume();
    void PlayThunders();
    void StopThunders();
    Sequence StopSounds();

private:
    void OnStart() override;
    void OnFrame() override;

    Sequence Break();
    Sequence Fade(float from, float to, float seconds, void (*apply)(float));

    bool isFalling = false;
};

}  // namespace kerb
