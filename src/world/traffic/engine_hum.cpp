#include "world/traffic/engine_hum.h"

#include <array>

#include "platform/audio/audio_source.h"
#include "platform/math/math.h"
#include "platform/time/clock.h"

namespace kerb {
namespace {

/// Taken in turn by the vehicles as they come, so that neighbours seldom share one.
constexpr std::array kVoices = {0.92f, 1.05f, 0.86f, 1.12f, 0.98f, 0.89f, 1.08f};
constexpr float kTopSpeed = 15;     ///< where the pitch stops rising
constexpr float kRise = 0.35f;      ///< of the voice, at the top speed
constexpr float kSmoothing = 2.5f;  ///< per second

size_t nextVoice = 0;

}  // namespace

void EngineHum::OnEnable() {
    voice = kVoices[nextVoice++ % kVoices.size()];
    lastPosition = object->Position();
    speed = 0;
}

void EngineHum::OnLateFrame() {
    const float delta = Time::Delta();
    if (!engine || delta <= 0) return;
    const float moved = Length(object->Position() - std::exchange(lastPosition, object->Position()));
    speed += (moved / delta - speed) * Clamp01(delta * kSmoothing);
    engine->pitch = voice * (1 + kRise * Clamp01(speed / kTopSpeed));
}

}  // namespace kerb
