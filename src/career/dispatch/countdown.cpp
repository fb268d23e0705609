/*
 * Counts a job's time down on a label and tells the gameplay when none is left. SetTime gives the
 * allowance, and steps use it up only while the clock is active. The clock does not stop itself at
 * zero: TimeOut has to deactivate it, or the next step would report again.
 */
#include "career/dispatch/countdown.h"

#include "career/dispatch/bus_gameplay.h"
#include "career/dispatch/taxi_gameplay.h"
#include "career/state/edition.h"
#include "career/state/game_switch.h"
#include "platform/core.h"
#include "platform/ui/widget.h"

namespace kerb {

void Ridu2017Taxi1Clock::OnStart() {
    if (atlasRew && !Ridu2017GameSwitch::GameIsEngineV2()) atlasRew->SetActive(false);
}

void Ridu2017Taxi1Clock::SetTime(float secound) {
    time = 0;
    timeTarget = secound;
    // The clock is shown before its next step: without this it would open on the last job's figure.
    ShowLeft(secound);
}

void Ridu2017Taxi1Clock::OnStep() {
    if (!isActive) return;
    time += Time::Delta();
    const float left = GetTime();
    if (left <= 0) return RunOut();
    ShowLeft(left);
}

void Ridu2017Taxi1Clock::ShowLeft(float left) {
    timerLabel->color = left <= kAlertSeconds ? alertColor : normalColor;
    // Blank in alternate half seconds: at time 20.6 the doubled value truncates to 41 and the
    // figure shows, at 21.2 to 42 and it is blank.
    const bool isBlank = left > 1 && left <= kAlertSeconds && static_cast<int>(2 * time) % 2 == 0;
    const auto seconds = static_cast<int>(left);
    timerLabel->text = isBlank ? "" : fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void Ridu2017Taxi1Clock::RunOut() {
    timerLabel->text = "00:00";
    taxiV1Gameplay->TimeOut();
    if (IsBusEdition()) busV1Gameplay->TimeOut();
}

}  // namespace kerb
