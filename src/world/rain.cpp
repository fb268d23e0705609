/*
 * Stages a storm as timed sequences over shared light settings. `StartEffect` launches two fades
 * beside `Break`, which brings in thunder and lightning and later the rain; `EndEffect` cancels
 * whatever is still running and fades the light back. The lightning and the rain emitter then run
 * on their own steps until stopped.
 */
#include "world/rain.h"

#include "career/vehicle/camera_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core.h"
#include "platform/input/input.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/particles.h"
#include "world/skybox.h"

namespace kerb {
namespace {

constexpr float kStormAmbient = 0.6f;
constexpr float kDarkenTime = 5;  // seconds
constexpr float kBrightenTime = 2.5f;
constexpr float kThunderDelay = 5;
constexpr float kRainDelay = 10;
constexpr float kRainHeight = 10;
constexpr int kLightningSteps = 500;

void SetAmbient(float level) { SceneEnvironment().ambientIntensity = level; }

void SetExposure(float level) {
    // Scenes without a sky are passed over.
    if (Skybox::current) Skybox::current->weatherExposure = level;
}

}  // namespace

void RainLights::StartEffect() {
    frame = 0;
    rLight->intensity = 0;
    active = true;
}

void RainLights::StopEffect() {
    active = false;
    rLight->intensity = 0;
}

void RainLights::OnStep() {
    if (!active) return;
    frame %= kLightningSteps;
    // Of the 500 steps, 0 to 4 and 10 to 14 are lit, which makes the two flashes; the rest are
    // dark.
    rLight->intensity = frame < 5 || (frame >= 10 && frame < 15) ? 1 : 0;
    ++frame;
}

void RainParticle::SetCar(Ref<Object> t, Ref<Object> frontPos) {
    car = t;
    frontPosition = frontPos;
}

void RainParticle::StartEffect() { particle->Play(); }

void RainParticle::StopEffect() {
    particle->Pause();
    // Pausing alone would leave the drops already in the air hanging there.
    particle->Clear();
}

void RainParticle::OnStep() {
    if (!car) return;
    const Vec3 below = (Ridu2017CameraMenager::CameraInside() ? frontPosition : car)->Position();
    // Only the horizontal place depends on the camera; the height is the car's plus 10, so a car
    // at 2 has its rain at 12.
    object->SetPosition(WithY(below, car->Position().y + kRainHeight));
}

void Rain::OnStart() {
    // Remembered before any storm turns the glare off, so that `EndEffect` can restore it.
    flare = sun->hasGlare;
    rainParticle->SetCar(car, carRainFront);
}

void Rain::OnFrame() {
    if (Input::KeyPressed("R")) isActive ? EndEffect() : StartEffect();
}

void Rain::StartEffect() {
    // Ends a brightening fade that may still be running, which would otherwise write to the same
    // light.
    StopSequences();
    isActive = true;
    sun->hasGlare = false;
    Break();
    Fade(1, kStormAmbient, kDarkenTime, SetAmbient);
    // This is only the weather's share: `Skybox` multiplies it by the clock's daylight, and
    // thickens the clouds as it nears `kStormLight`.
    Fade(Skybox::kDaylight, Skybox::kStormLight, kDarkenTime, SetExposure);
}

Sequence Rain::Break() {
    co_await Seconds(kThunderDelay);
    PlayThunders();
    rainLights->StartEffect();
    // Five more seconds after the thunder, so the rain begins ten seconds into the storm.
    co_await Seconds(kRainDelay - kThunderDelay);
    isFalling = true;
    rainSound->Play();
    rainParticle->StartEffect();
}

void Rain::EndEffect() {
    // Comes first, or a waiting `Break` could start thunder or rain after they have been stopped
    // below.
    StopSequences();
    isActive = isFalling = false;
    sun->hasGlare = flare;
    rainParticle->StopEffect();
    rainLights->StopEffect();
    rainSound->Stop();
    StopThunders();
    Fade(kStormAmbient, 1, kBrightenTime, SetAmbient);
    Fade(Skybox::kStormLight, Skybox::kDaylight, kBrightenTime, SetExposure);
}

Sequence Rain::Fade(float from, float to, float seconds, void (*apply)(float)) {
    for (float elapsed = 0; elapsed < seconds;) {
        apply(Lerp(from, to, elapsed / seconds));
        elapsed += Time::Delta();
        // Spreads the fade over frames; without the wait, the loop would run through in one.
        co_await NextFrame();
    }
}

void Rain::Resume() {
    if (!isActive) return;
    rainSound->Play();
    PlayThunders();
    // In the first ten seconds the rain is not yet due, and `Break` will start it.
    if (isFalling) rainParticle->StartEffect();
}

void Rain::PlayThunders() { ThundersSounds->Play(); }

void Rain::StopThunders() { ThundersSounds->Stop(); }

Sequence Rain::StopSounds() {
    StopThunders();
    co_await Seconds(5);
}

}  // namespace kerb
