/*
 * Counts fixed steps and starts and ends the rain when the count meets its targets. TurnOn() sets
 * the targets and a head start, OnStep() adds one at a time, and the end of a storm sets the count
 * back to 0. Pause() halts the count and hides the rain until Resume().
 */
#include "world/weather.h"

#include "platform/core.h"
#include "platform/store/store.h"
#include "world/rain.h"
#include "world/skybox.h"

namespace kerb {
namespace {

constexpr int kStepsPerSecond = 50;
constexpr int kFirstDriveHeadStart = 10500;  // steps
constexpr int kHeadStart = 6000;
constexpr const char* kFirstTimeKey = "RainFirstTime";

}  // namespace

void WeatherSystem::OnCreate() {
    INSTANCE = this;
    if (Skybox::current) Skybox::current->weatherExposure = Skybox::kDaylight;
    // Converted in place, so this must run just once: 240 s become 12000 steps.
    rainDelay *= kStepsPerSecond;
    rainDuration *= kStepsPerSecond;
}

void WeatherSystem::TurnOn() {
    appTime = Time::RealNow();
    isActive = true;
    isPaused = false;
    timeStartTarget = rainDelay;
    timeStopTarget = rainDelay + rainDuration;
    const bool isFirstDrive = Store::GetInt(kFirstTimeKey, 1) == 1;
    // With a delay of 12000 steps, rain comes 1500 steps (30 s) into the first drive and 6000
    // steps (120 s) into later ones.
    time = isFirstDrive ? kFirstDriveHeadStart : kHeadStart;
    if (isFirstDrive) Store::SetInt(kFirstTimeKey, 0);
}

void WeatherSystem::Pause() {
    if (!INSTANCE) return;
    INSTANCE->isPaused = true;
    INSTANCE->rainObj->SetActive(false);
}

void WeatherSystem::Resume() {
    if (!INSTANCE) return;
    INSTANCE->isPaused = false;
    INSTANCE->rainObj->SetActive(true);
    INSTANCE->rain->Resume();
}

void WeatherSystem::OnStep() {
    if (!isActive || isPaused) return;
    ++time;
    if (time == timeStartTarget) {
        LogTime();
        rain->StartEffect();
    } else if (time == timeStopTarget) {
        LogTime();
        time = 0;
        rain->EndEffect();
    }
}

void WeatherSystem::LogTime() const {
    Log("WeatherSystem time: {} real time: {}", time / kStepsPerSecond, Time::RealNow() - appTime);
}

}  // namespace kerb
