/*
 * Tests what the day and night cycle does to the sky's exposure, the ambient colour and the street
 * lamps, once with the clock running and once with it off under a bus game's identifier. Each test
 * builds a small city by hand, fills in the clock's fields before the first frame, and then plays.
 */
#include "world/day_clock.h"

#include "career/state/edition.h"
#include "platform/device/application.h"
#include "platform/render/environment.h"
#include "support/play.h"
#include "world/props.h"
#include "world/skybox.h"

namespace kerb {
namespace {

TEST(DayClock, DarkensTheSkyAndLightsTheLampsThroughTheNight) {
    const Ref<Object> city = NewObject("City");
    city->Add<Ridu2017EngineSettings>();
    const auto sky = city->Add<Skybox>();
    const auto lamp = city->Add<Ridu2017StreetLamp>();
    lamp->spark = city->AddChild("Glow");
    lamp->TurnOff();
    const auto clock = city->Add<Ridu2017DayNightCycle>();
    clock->isActive = true;
    clock->FindAllStreetLamp();

    // The rows follow the clock from afternoon through midnight into the morning, because each
    // wait goes on from the hour the last one reached. Lamps and sky do not switch together: at
    // 8.2 the exposure is back at 0.5 while the lamp still burns, and by 9 it is off.
    const struct {
        float hour;
        float exposure;
        bool isLit;
    } day[]{{15, 0.5f, false}, {17.5f, 0.13f, true}, {23, 0, true},
            {7, 0.259f, true}, {8.2f, 0.5f, true},   {9, 0.5f, false}};
    for (const auto& moment : day) {
        ASSERT_TRUE(PlayUntil([&] { return std::abs(clock->hour - moment.hour) < 0.05f; }, 10));
        EXPECT_NEAR(sky->exposure, moment.exposure, 0.005f) << moment.hour;
        EXPECT_EQ(lamp->spark->IsActive(), moment.isLit) << moment.hour;
    }
}

TEST(DayClock, StandsAtNoonWhenOffAndTheBusTownLosesItsLamps) {
    Application::identifier = "com.tarnwick.bus.simulator";
    const Ref<Object> city = NewObject("City");
    city->Add<Ridu2017EngineSettings>();
    const auto sky = city->Add<Skybox>();
    sky->exposure = 0.3f;
    const auto lamp = city->Add<Ridu2017StreetLamp>();
    lamp->spark = city->AddChild("Glow");
    lamp->TurnOff();
    const Ref<Object> busStopLamp = city->AddChild("Bus Stop Lamp");
    const auto clock = city->Add<Ridu2017DayNightCycle>();
    clock->dayColor = Rgb(0xFFEEDD);
    clock->nightColor = Rgb(0x102030);
    clock->streetLamps = {lamp};
    // Unlike the glow, this lamp is never switched off by the test itself, so the last check
    // depends on the clock doing it.
    clock->streetLampsOff_Taxi1 = {busStopLamp};

    Play(15);
    EXPECT_EQ(clock->hour, 12);
    // The value set above differs from the 0.5 of full day in the other test, so a write by the
    // clock would show.
    EXPECT_EQ(sky->exposure, 0.3f);
    EXPECT_EQ(SceneEnvironment().ambientSky, clock->dayColor);
    EXPECT_FALSE(lamp->spark->IsActive());
    EXPECT_FALSE(busStopLamp->IsActive());
}

}  // namespace
}  // namespace kerb
