/*
 * Sets how much time a countdown allows and how much is used, plays a single step, and compares
 * the text and color of the label.
 */
#include "career/dispatch/countdown.h"

#include "platform/ui/widget.h"
#include "support/play.h"

namespace kerb {
namespace {

TEST(Countdown, ReadsMinutesAndSecondsAndBlinksThroughItsLastTenSeconds) {
    constexpr Color kCalm = kWhite, kAlarm = Rgb(0xFF2020);
    const auto clock = NewObject("Countdown")->Add<Ridu2017Taxi1Clock>();
    clock->timerLabel = clock->object->Add<Text>();
    clock->normalColor = kCalm;
    clock->alertColor = kAlarm;
    PlayFrames();
    clock->Active();

    struct Case {
        float allowed, used;
        std::string_view shown;
        Color color;
    };
    // Seconds are rounded down: 800 less 45.2 leaves 754.8, which reads 12:34. The blink is dark
    // with 9.75 left and lit with 9.5 left.
    for (const Case& at : {Case{150, 0, "02:30", kCalm},
                           {800, 45.2f, "12:34", kCalm},
                           {20, 9.75f, "00:10", kCalm},
                           {10, 0, "", kAlarm},  // the blink's dark half, at exactly ten left
                           {20, 10.25f, "", kAlarm},
                           {20, 10.5f, "00:09", kAlarm},
                           {20, 19.5f, "00:00", kAlarm}}) {
        clock->timeTarget = at.allowed;
        // The step played next adds its own length, so the label is written at exactly the used
        // time.
        clock->time = at.used - Time::kStep;
        PlaySteps(1);
        EXPECT_EQ(clock->timerLabel->text, at.shown) << at.allowed << " " << at.used;
        EXPECT_EQ(clock->timerLabel->color, at.color) << at.allowed << " " << at.used;
    }
}

}  // namespace
}  // namespace kerb
