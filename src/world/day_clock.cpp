/*
 * Runs the town's clock and lets sky, ambient light and street lamps follow it. OnStart() sets the
 * daytime look and, if the cycle is active, starts a repeating UpdateTime(), which advances the
 * hour, switches lamps at the set hours and relights the sky.
 */
#include "world/day_clock.h"

#include "career/state/edition.h"
#include "platform/core.h"
#include "platform/render/environment.h"
#include "world/props.h"
#include "world/skybox.h"

namespace kerb {
namespace {

// An hour on the clock thus lasts about a second of play, and a whole day about 24.
constexpr float kTick = 0.1f;  // in seconds of play, and in hours on the clock
constexpr float kLampsOffHour = 8.5f;
constexpr float kLampsOnHour = 17;

}  // namespace

void Ridu2017DayNightCycle::OnStart() {
    skyBoxMaterial = Skybox::current;
    SceneEnvironment().ambientSky = dayColor;
    DisableStreetLamps();
    if (!isActive) return;
    // dayTime is the divisor in LightTheSky(), so the clock isn't started with zero.
    if (dayTime == 0) return LogError("Ridu2017DayNightCycle: a day needs a length");
    Every(0, kTick, [this] { UpdateTime(); });
}

void Ridu2017DayNightCycle::UpdateTime() {
    hour += kTick;
    if (hour > 24) {
        // Skipping the lamps on this tick loses nothing, as neither switching condition holds at
        // hour 0.
        hour = 0;
    } else {
        SwitchLampsIfDue();
    }
    actualTime = hour * 60;
    LightTheSky();
}

void Ridu2017DayNightCycle::SwitchLampsIfDue() {
    // isNight makes each switch happen once per change rather than on every tick. Before 8.5
    // neither branch applies, so the lamps stay as they were.
    if (isNight && hour > kLampsOffHour && hour < kLampsOnHour) {
        isNight = false;
        TurnOffTheLamps();
    } else if (!isNight && hour > kLampsOnHour) {
        isNight = true;
        TurnOnTheLamps();
    }
}

void Ridu2017DayNightCycle::LightTheSky() {
    // With a dayTime of 1440, noon gives cos(0) = 1 and 8:00 gives 0.5, doubled to 1; at 6:00 it
    // is 0. Full daylight therefore lasts from 8 to 16, and from 18 to 6 the clamp holds it at 0.
    const float daylight = Clamp01(2 * std::cos(2 * kPi * actualTime / dayTime - kPi));
    sin = Skybox::kDaylight * daylight;
    skyBoxMaterial->exposure = sin;
    SceneEnvironment().ambientSky = Lerp(nightColor, dayColor, daylight);
}

void Ridu2017DayNightCycle::TurnOnTheLamps() {
    for (const auto& lamp : streetLamps) lamp->TurnOn();
}

void Ridu2017DayNightCycle::TurnOffTheLamps() {
    for (const auto& lamp : streetLamps) lamp->TurnOff();
}

void Ridu2017DayNightCycle::DisableStreetLamps() {
    if (Ridu2017EngineSettings::GetGameName() != GameName::Bus_1) return;
    for (const Ref<Object>& lamp : streetLampsOff_Taxi1) {
        if (lamp) lamp->SetActive(false);
    }
}

void Ridu2017DayNightCycle::FindAllStreetLamp() { streetLamps = FindAll<Ridu2017StreetLamp>(); }

}  // namespace kerb
