#include "world/day_clock.h"

#include "career/state/edition.h"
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

}  // namespace
}  // namespace kerb
