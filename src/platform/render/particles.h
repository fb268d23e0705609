#pragma once

#include <vector>

#include "platform/math/random.h"
#include "platform/render/material.h"
#include "platform/scene/object.h"

namespace kerb {

/// Each particle draws its own value between the two.
struct Spread {
    float low = 0;
    float high = low;
};

/// What an emitter's particles are like. They leave along the object's +z.
struct ParticleStyle {
    float rate = 10;             ///< a second
    int burst = 0;               ///< at once, on Play()
    float duration = kInfinity;  ///< seconds after which emitting stops by itself
    int most = 500;

    Vec3 box = kZero;     ///< they start anywhere within a box of this size around the object
    float coneAngle = 0;  ///< degrees off +z at most; 180 is every way
    Spread lifetime{1};
    Spread speed{1};
    Vec3 acceleration = kZero;  ///< in the world: gravity, lift, wind
    float drag = 0;             ///< share of the speed lost each second

    Spread size{1};
    float growth = 1;   ///< size at death over size at birth
    float stretch = 0;  ///< above 0 a particle is a streak as long as the way it covers in so many seconds
    Color startColor = kWhite;
    Color endColor = kWhite.WithAlpha(0);
    TexturePtr texture = nullptr;  ///< none is a soft round puff
    Blend blend = Blend::Alpha;    ///< blended particles darken at night, additive ones glow

    bool movesWithEmitter = false;
    LayerMask collidesWith = 0;  ///< a particle that meets a solid collider on these layers ends there
};

/// Smoke, flames, rain and spray. It runs on game time, and with no picture drawn too.
class ParticleEmitter : public Component {
public:
    struct Particle {
        Vec3 position;  ///< in the world, or in the object's space if it moves with the emitter
        Vec3 velocity;
        float age;
        float lifetime;
        float size;
        float roll;  ///< radians
    };

    ParticleStyle style;
    bool playsOnEnable = true;

    ParticleEmitter() = default;
    explicit ParticleEmitter(ParticleStyle look) : style(std::move(look)) {}

    void Play();
    /// Emits no more; those in the air live on.
    void Stop() { isEmitting = false; }
    /// Switches the steady flow without a new burst.
    void SetEmitting(bool on) { isEmitting = on; }
    /// Freezes everything until Play().
    void Pause() { isPaused = true; }
    void Clear() { particles.clear(); }
    void Emit(int count);
    bool IsEmitting() const { return isEmitting && !isPaused; }
    const std::vector<Particle>& Particles() const { return particles; }

    /// What an object's components get, through OnMessage(), in each frame in which particles hit its
    /// collider. The message's object is the emitter's.
    static constexpr const char* kHitMessage = "OnParticleCollision";

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Advance(float seconds);
    void Collide(float seconds);
    void EmitDue(float seconds);
    Particle NewParticle();

    std::vector<Particle> particles;
    Dice dice;
    bool isEmitting = false;
    bool isPaused = false;
    float playTime = 0;
    float owed = 0;  ///< the fraction of a particle that is due
};

}  // namespace kerb
