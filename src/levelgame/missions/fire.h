// Fires, and the water cannon that puts them out.
#pragma once

#include "levelgame/missions/script.h"

namespace kerb {

class AudioSource;
class ParticleEmitter;

/// One flame. It loses fuel in each frame in which water hits its collider, and regains some in each step.
class Fire : public Component {
public:
    float startFuel = 20;
    float fuel = 0;
    float waterPower = 1;
    float fuelPower = 0.1f;
    std::vector<Ref<ParticleEmitter>> emiters;  ///< the first one's size shows the fire's strength
    bool active = true;
    Ref<Object> smoke;  ///< optional, as are a sphere collider and a sound on the fire's object

    bool Extinguished() const { return !active; }

private:
    void OnStart() override;
    void OnStep() override;
    bool OnMessage(const Message& message) override;
    void TakeWater();
    void TurnOff();

    float size = 1;  ///< of the full flame, beyond that of the smallest
    Ref<ParticleEmitter> smokeParticle;
    Ref<AudioSource> audio;
};

/// Runs its list `sleepTime` after the last fire below it has gone out, and then removes its object.
class FireMenager : public ScriptedList {
public:
    FireMenager() : ScriptedList(Dialect::Switches) { sleepTime = 2.5f; }

    std::vector<Ref<Fire>> fires;
    int fireCount = 0;
    bool isActive = true;

private:
    void OnStart() override;
    void OnStep() override;
    void Finish();
};

/// Aimed with the keys or the on-screen arrows while it is manned. The button "Water" opens the jet.
class WaterCannon : public Component {
public:
    Ref<ParticleEmitter> water;
    Ref<Object> horizontal;                        ///< swings about its z
    Ref<Object> vertical;                          ///< pitches about its x, from level to 50 degrees up
    float horizontalSpeed = 0, verticalSpeed = 0;  ///< degrees a second
    Vec3 angles;                                   ///< the barrel's
    bool isActive = false;

    void TurnOn();
    void TurnOff();

private:
    void OnFrame() override;
    void WorkValve();
    void Aim();
};

/// Marks the fire truck.
class FireTruck : public Component {};

}  // namespace kerb
