/*
 * Checks how many particles an emitter keeps as it flows, pauses and stops, and that particles
 * which meet a collider end there and send its object a message.
 */
#include "platform/render/particles.h"

#include "platform/physics/physics.h"
#include "support/play.h"

namespace kerb {
namespace {

class HitCounter : public Component {
public:
    int hits = 0;

private:
    bool OnMessage(const Message& message) override {
        hits += message.name == ParticleEmitter::kHitMessage;
        return true;
    }
};

TEST(Particles, FlowAtTheirRateAndOutliveTheFlow) {
    const auto emitter = NewObject("Smoke")->Add<ParticleEmitter>(
        ParticleStyle{.rate = 20, .burst = 5, .duration = 1, .lifetime = {2}});
    Play(1.5f);
    // After 1.5 s there are the burst of 5 and 20 from the one second of flow, and none has
    // reached its age of 2.
    EXPECT_NEAR(emitter->Particles().size(), 25, 1);
    EXPECT_FALSE(emitter->IsEmitting());

    emitter->Pause();
    Play(3);
    EXPECT_NEAR(emitter->Particles().size(), 25, 1);
    emitter->Play();
    // Stop follows Play with no frame between, so the particles age again but no new ones join
    // them.
    emitter->Stop();
    Play(2.1f);
    EXPECT_TRUE(emitter->Particles().empty());
}

TEST(Particles, AJetEndsAtAWallAndTellsItOnceAFrame) {
    const Ref<Object> wall = NewObject("Wall", {0, 0, 10});
    wall->Add<Collider>(Collider::Box{.size = {8, 8, 0.1f}});
    const Ref<HitCounter> counter = wall->Add<HitCounter>();
    const auto jet = NewObject("Jet")->Add<ParticleEmitter>(
        ParticleStyle{.rate = 600, .speed = {40}, .collidesWith = kAllLayers});
    Play(1);

    // At a speed of 40 the jet reaches the wall in 0.25 s, so by now it strikes steadily.
    counter->hits = 0;
    PlayFrames(10);
    EXPECT_EQ(counter->hits, 10);
    for (const ParticleEmitter::Particle& particle : jet->Particles()) EXPECT_LT(particle.position.z, 10);
}

}  // namespace
}  // namespace kerb
