// Storms, day and night.
#include "content/scenes/career/career_scene.h"
#include "content/scenes/city/city_scenery.h"
#include "content/sounds/sounds.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/particles.h"
#include "world/day_clock.h"
#include "world/props.h"
#include "world/rain.h"
#include "world/skybox.h"
#include "world/weather.h"

namespace kerb {
namespace {

constexpr Color kNightAmbient = Rgb(0x46588C);
constexpr Color kRaindrop = Rgb(0xE6F0FA, 0.62f);

/// The drops start up to 8 above the emitter and fall to just below the road.
ParticleStyle RainStyle() {
    return {.rate = 2600,
            .most = 1500,
            .box = {44, 44, 16},
            .coneAngle = 2,
            .lifetime = {0.55f},
            .speed = {30, 38},
            .size = {0.07f, 0.11f},
            .stretch = 0.045f,
            .startColor = kRaindrop,
            .endColor = kRaindrop};
}

Ref<RainLights> AddLightning(Ref<Object> parent) {
    const auto lightning = parent->AddChild("Lightning")->Add<RainLights>();
    lightning->rLight = lightning->object->Add<Light>(LightKind::Sun);
    lightning->rLight->color = Rgb(0xC4CFF0);
    lightning->rLight->intensity = 0;
    lightning->rLight->shadowStrength = 0;
    lightning->rLight->hasGlare = false;
    return lightning;
}

void AddStorms(CareerScene& scene, Ref<Object> sky) {
    scene.weather = sky->Add<WeatherSystem>();
    scene.weather->rainDelay = 330;  // The very first drive starts 210 s into it: two minutes of sun.
    const Ref<Object> visible = scene.weather->rainObj = sky->AddChild("Rain");
    // The storm itself is kept apart from what a pause switches off, so that its fades are not cut short.
    const auto rain = scene.weather->rain = sky->Add<Rain>();
    sky->Add<Thunderstorm>();
    rain->sun = scene.sun;
    rain->car = scene.playerCar;
    rain->carRainFront = scene.playerCar->AddChild("Rain Front", {0, 0, 27});  // No drop falls into the cab.
    rain->rainSound = AddSound(visible, Sound::Rain);
    rain->ThundersSounds = AddSound(visible, Sound::Thunder);
    rain->rainLights = AddLightning(visible);
    rain->rainParticle = visible->AddChild("Drops", kZero, {84, 0, 0})->Add<RainParticle>();
    rain->rainParticle->particle = rain->rainParticle->object->Add<ParticleEmitter>(RainStyle());
    rain->rainParticle->particle->playsOnEnable = false;
}

void AddDayClock(const CareerScene& scene, Ref<Object> sky) {
    const auto clock = sky->Add<Ridu2017DayNightCycle>();
    clock->isActive = scene.edition == GameName::DrivingSimulator;
    SceneEnvironment().hasNights = clock->isActive;
    clock->dayColor = SceneEnvironment().ambientSky;
    clock->nightColor = kNightAmbient;
    for (const Ref<Object>& glow : scene.city->scenery.lampGlows) {
        glow->Parent()->Add<Ridu2017StreetLamp>()->spark = glow;
        // Where no clock runs it is always day, and the lamps stay out.
        glow->SetActive(clock->isActive);
    }
    clock->FindAllStreetLamp();
    clock->streetLampsOff_Taxi1 = scene.city->scenery.lampGlows;
}

}  // namespace

void AddWeather(CareerScene& scene) {
    const Ref<Object> sky = NewObject("Weather");
    sky->Add<Skybox>();
    AddStorms(scene, sky);
    AddDayClock(scene, sky);
}

}  // namespace kerb
