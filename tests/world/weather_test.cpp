/*
 * Runs storms through simulated time and checks what can be seen and heard at chosen moments.
 * Skies wires up a scene by hand, and the tests then start a storm in it, either through the
 * weather's own timer or directly on the rain. Sounds, particles, light levels and a stored flag
 * serve as evidence.
 */
#include "world/weather.h"

#include "content/sounds/sounds.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/particles.h"
#include "platform/store/store.h"
#include "support/play.h"
#include "world/rain.h"
#include "world/skybox.h"

namespace kerb {
namespace {

struct Skies {
    // The members declared below are built before this body runs, in their order of declaration,
    // so sky must stay ahead of the components added to it.
    Skies() {
        weather->rainObj = sky->AddChild("Rain");
        weather->rain = rain;
        rain->sun = NewObject("Sun")->Add<Light>(LightKind::Sun);
        rain->rainSound = AddSound(weather->rainObj, Sound::Rain);
        rain->ThundersSounds = AddSound(weather->rainObj, Sound::Thunder);
        rain->rainLights = weather->rainObj->Add<RainLights>();
        rain->rainLights->rLight = weather->rainObj->Add<Light>();
        rain->rainParticle = weather->rainObj->Add<RainParticle>();
        rain->rainParticle->particle = weather->rainObj->Add<ParticleEmitter>();
        rain->rainParticle->particle->playsOnEnable = false;
        PlayFrames();
    }

    bool IsRaining() const {
        return rain->rainSound->IsPlaying() && rain->rainParticle->particle->IsEmitting();
    }

    Ref<Object> sky = NewObject("Weather");
    Ref<Skybox> skybox = sky->Add<Skybox>();
    Ref<WeatherSystem> weather = sky->Add<WeatherSystem>();
    Ref<Rain> rain = sky->Add<Rain>();
};

TEST(Weather, TheFirstDriveGetsAStormAfterHalfAMinuteAndLaterOnesAfterTwo) {
    Skies skies;
    skies.weather->TurnOn();
    Play(29.5f);
    EXPECT_FALSE(skies.rain->isActive);
    Play(6.5f);
    EXPECT_NEAR(SceneEnvironment().sky.exposure, 0.25f, 0.01f);
    EXPECT_NEAR(SceneEnvironment().ambientIntensity, 0.6f, 0.01f);
    EXPECT_TRUE(skies.rain->ThundersSounds->IsPlaying());
    EXPECT_FALSE(skies.IsRaining() || skies.rain->sun->hasGlare);
    Play(5);
    EXPECT_TRUE(skies.IsRaining());

    // Paused time does not count towards the storm. Before the pause 41 seconds were played, so
    // the rain is still there at 89 and gone by 93.
    WeatherSystem::Pause();
    Play(100);
    WeatherSystem::Resume();
    Play(48);
    EXPECT_TRUE(skies.IsRaining());
    Play(4);
    EXPECT_FALSE(skies.IsRaining());
    EXPECT_NEAR(SceneEnvironment().sky.exposure, 0.5f, 0.01f);

    // The default of 1 makes a missing value fail the check, so 0 shows that the first storm was
    // recorded.
    EXPECT_EQ(Store::GetInt("RainFirstTime", 1), 0);
    skies.weather->TurnOn();
    Play(119);
    EXPECT_FALSE(skies.rain->isActive);
    Play(2);
    EXPECT_TRUE(skies.rain->isActive);
}

TEST(Weather, AStormEndedEarlyNeverBreaks) {
    Skies skies;
    skies.rain->StartEffect();
    Play(1);
    skies.rain->EndEffect();
    // An uninterrupted storm rains within about 11 seconds of its start, so 13 in all would reveal
    // one that carried on.
    Play(12);
    EXPECT_FALSE(skies.IsRaining() || skies.rain->rainLights->active ||
                 skies.rain->ThundersSounds->IsPlaying());
    EXPECT_NEAR(SceneEnvironment().ambientIntensity, 1, 0.01f);
}

}  // namespace
}  // namespace kerb
