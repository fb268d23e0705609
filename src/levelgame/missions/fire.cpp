/*
 * Burns and douses flames, reports when a group of them is out, and works the cannon. A hit of
 * water reaches Fire as a message and takes waterPower from its fuel, while OnStep gives fuelPower
 * back, so the jet has to outpace the regrowth. TurnOff clears active, the flag that FireMenager
 * polls before it runs its list. WaterCannon ignores input until TurnOn.
 */
#include "levelgame/missions/fire.h"

#include "levelgame/sound_class.h"
#include "levelgame/state/level_core.h"
#include "platform/audio/audio_source.h"
#include "platform/core.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/particles.h"

namespace kerb {
namespace {

constexpr float kSmallestFlame = 0.5f;
constexpr float kFireRadius = 1.5f;
constexpr float kAimSpeed = 30;
constexpr float kHighestPitch = -50;

/// The axis that holds both keys of a pair, with `winningKey` pulling it to -1 even against the other.
float AimAxis(std::string_view axis, std::string_view winningKey) {
    return Input::Key(winningKey) ? -1 : Input::Axis(axis);
}

}  // namespace

void Fire::OnStart() {
    fuel = startFuel;
    // The list needs at least one emitter, as at() throws on an empty one. A high size of 2 leaves
    // 1.5 here.
    size = emiters.at(0)->style.size.high - kSmallestFlame;
    if (const Ref<Collider> target = object->Get<Collider>(); target && target->Is<Collider::Sphere>()) {
        target->SetShape(
            Collider::Sphere{kFireRadius, std::get<Collider::Sphere>(target->GetShape()).center});
    }
    audio = object->Get<AudioSource>();
    if (!smoke) return;
    smoke->SetParent(object->Parent());
    smokeParticle = smoke->Get<ParticleEmitter>();
}

void Fire::OnStep() {
    if (!active) return;
    fuel = std::min(fuel + fuelPower, startFuel);
    // The flame stays at full size until less than one hit of fuel is left: with waterPower 1 and
    // size 1.5, fuel 0.5 gives 0.5 * 1.5 + 0.5 = 1.25.
    emiters.front()->style.size = {std::min(fuel / waterPower, 1.0f) * size + kSmallestFlame};
}

bool Fire::OnMessage(const Message& message) {
    return Answer(this, message,
                  {{ParticleEmitter::kHitMessage, &Fire::TakeWater}, {"TurnOff", &Fire::TurnOff}});
}

void Fire::TakeWater() {
    if (!active) return;
    fuel = std::max(fuel - waterPower, 0.0f);
    if (fuel == 0) TurnOff();
}

void Fire::TurnOff() {
    active = false;
    for (const Ref<ParticleEmitter>& flame : emiters) flame->Stop();
    if (const Ref<Collider> target = object->Get<Collider>()) target->SetEnabled(false);
    if (smokeParticle) smokeParticle->Stop();
    if (audio) audio->Stop();
}

void FireMenager::OnStart() {
    fires = object->GetAllInChildren<Fire>();
    fireCount = static_cast<int>(fires.size());
}

void FireMenager::OnStep() {
    // With no fires at all this passes in the first step. Clearing isActive keeps Finish from
    // being scheduled again while sleepTime runs.
    if (!isActive || std::ranges::any_of(fires, [](const Ref<Fire>& fire) { return fire->active; })) return;
    isActive = false;
    After(sleepTime, &FireMenager::Finish);
}

void FireMenager::Finish() {
    SendMessages();
    Destroy(object);
}

void WaterCannon::TurnOn() {
    isActive = true;
    water->object->SetActive(true);
}

void WaterCannon::TurnOff() {
    isActive = false;
    water->Stop();
    water->object->SetActive(false);
    SoundClass::StopWaterJet();
}

void WaterCannon::OnFrame() {
    if (!isActive) return;
    WorkValve();
    // A button released during a pause still closes the jet; only the aim is held.
    if (!LevelCore::PAUSE) Aim();
}

void WaterCannon::WorkValve() {
    if (Input::Key("E")) water->SetEmitting(!water->IsEmitting());
    if (Input::ButtonPressed("Water")) {
        water->SetEmitting(true);
        SoundClass::PlayWaterJet();
    }
    if (Input::ButtonReleased("Water")) {
        water->SetEmitting(false);
        SoundClass::StopWaterJet();
    }
}

void WaterCannon::Aim() {
    horizontalSpeed = kAimSpeed * AimAxis("Horizontal", "A");
    verticalSpeed = -kAimSpeed * AimAxis("Vertical", "S");
    horizontal->Rotate(kForward * (horizontalSpeed * Time::Delta()));
    angles = vertical->LocalEuler();
    // The angle is made signed before the clamp: 312 becomes -48, a turn of -3 gives -51, the
    // clamp -50, and Repeat 310. Clamped as 312, a raised barrel would snap to level.
    angles.x = Repeat(Clamp(DeltaAngle(0, angles.x) + verticalSpeed * Time::Delta(), kHighestPitch, 0), 360);
    vertical->SetLocalEuler(angles);
}

}  // namespace kerb
