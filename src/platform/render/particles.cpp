/*
 * Emits, moves and retires particles on the processor, drawing every random value from the
 * emitter's own dice. In each late frame the new ones are emitted first, then those about to hit
 * something are removed and the objects struck are told, and the rest move and age. Particles live
 * in world space, or in the object's space if they move with the emitter, and several steps depend
 * on which.
 */
#include "platform/render/particles.h"

#include "platform/physics/physics.h"
#include "platform/render/stage.h"
#include "platform/scene/message.h"
#include "platform/time/clock.h"

namespace kerb {

void ParticleEmitter::Play() {
    isEmitting = true;
    isPaused = false;
    // What is already in the air stays, as does the owed fraction; only the clock for the duration
    // starts again.
    playTime = 0;
    Emit(style.burst);
}

void ParticleEmitter::Emit(int count) {
    // Negative if `most` was lowered below the number alive; then the loop does not run.
    const int room = style.most - static_cast<int>(particles.size());
    for (int i = std::min(count, room); i > 0; --i) particles.push_back(NewParticle());
}

void ParticleEmitter::OnEnable() {
    TheStage().emitters.Add(*this);
    dice = Dice(Id().slot);  // Copies of one template should not smoke in step.
    if (playsOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    TheStage().emitters.Remove(*this);
    Clear();
    isEmitting = false;
}

void ParticleEmitter::OnLateFrame() {
    if (isPaused || Time::Delta() <= 0) return;
    EmitDue(Time::Delta());
    // Line casts need world positions, so particles in the object's space are left out. The cast
    // looks ahead from where a particle is now, so it must come before Advance().
    if (style.collidesWith != 0 && !style.movesWithEmitter) Collide(Time::Delta());
    Advance(Time::Delta());
}

void ParticleEmitter::EmitDue(float seconds) {
    if (!isEmitting) return;
    // At 90 a second and 1/60 s a frame, 1.5 are due: one leaves and 0.5 stays owed, so the next
    // frame emits two.
    owed += style.rate * seconds;
    const float due = std::floor(owed);
    owed -= due;
    const size_t firstNew = particles.size();
    Emit(static_cast<int>(due));
    // Spread over the frame, or a fast jet would leave in clumps.
    for (size_t i = firstNew; i < particles.size(); ++i) {
        particles[i].position -= particles[i].velocity * (seconds * dice.Value());
    }
    playTime += seconds;
    if (playTime >= style.duration) isEmitting = false;
}

void ParticleEmitter::Collide(float seconds) {
    std::vector<Ref<Object>> struck;
    std::erase_if(particles, [&](const Particle& particle) {
        // A little further than it will get, since it also speeds up in this frame.
        const Vec3 next =
            particle.position + (particle.velocity + style.acceleration * seconds) * (seconds * 1.1f);
        const std::optional<RayHit> hit = Physics::Linecast(particle.position, next, style.collidesWith);
        if (hit && std::ranges::count(struck, hit->collider->object) == 0)
            struck.push_back(hit->collider->object);
        return hit.has_value();
    });
    // Not SendMessage(): most of what a jet hits does not care, and that is no error.
    const Message message{kHitMessage, "", object};
    // Sent only after the erasing is done, so a handler may change this emitter's particles.
    for (const Ref<Object>& target : struck) {
        for (size_t i = 0; i < target->Components().size(); ++i) target->Components()[i]->OnMessage(message);
    }
}

void ParticleEmitter::Advance(float seconds) {
    // The acceleration is given in the world, so for particles in the object's space it is turned
    // back by the object's rotation.
    const Vec3 pull =
        style.movesWithEmitter ? Inverse(object->Rotation()) * style.acceleration : style.acceleration;
    // A drag of 2 over 0.1 s keeps 0.8 of the velocity. Without the clamp, a long frame would turn
    // particles round.
    const float kept = Clamp01(1 - style.drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity + pull * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

ParticleEmitter::Particle ParticleEmitter::NewParticle() {
    const auto draw = [this](Spread spread) { return dice.Range(spread.low, spread.high); };
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's cap. An
    // angle of 0 gives exactly +z, and 180 gives cosines from -1 to 1.
    const float along = dice.Range(std::cos(Radians(style.coneAngle)), 1);
    // Rounding could put the difference just below 0, whose root is not a number.
    const float across = std::sqrt(std::max(0.0f, 1 - along * along));
    const float around = dice.Range(0, 2 * kPi);
    Particle particle{
        .position = style.box * (Vec3{dice.Value(), dice.Value(), dice.Value()} - 0.5f),
        .velocity = Vec3{across * std::cos(around), across * std::sin(around), along} * draw(style.speed),
        .age = 0,
        .lifetime = draw(style.lifetime),
        .size = draw(style.size),
        .roll = dice.Range(0, 2 * kPi)};
    // World particles take the object's place and rotation at birth only, so they do not follow it
    // later. Its scale is not applied.
    if (!style.movesWithEmitter) {
        particle.position = object->Position() + object->Rotation() * particle.position;
        particle.velocity = object->Rotation() * particle.velocity;
    }
    return particle;
}

}  // namespace kerb
