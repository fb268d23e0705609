/*
 * Builds only the phone map, a car and the settings, then sets a journey and checks the route's
 * length, its line and the sign for no signal. A step is played after each change of journey or
 * place, because the route is worked out then.
 */
#include "career/jobs/gps.h"

#include "career/state/game_switch.h"
#include "content/scenes/career/career_scene.h"
#include "content/scenes/city/street_plan.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/scenes.h"
#include "support/play.h"

namespace kerb {
namespace {

TEST(Gps, DrawsTheRouteAlongTheStreetsOrSaysThatThereIsNone) {
    CareerScene scene;
    Scenes::BuildWhole([&] {
        scene.gameSwitch = NewObject("Settings")->Add<Ridu2017GameSwitch>();
        scene.playerCar = NewObject("Car", {-116, 0, -400}, {0, 30, 0});
        AddPhoneMap(scene);
    });
    PlayFrames();
    const auto route = Ridu2017GPSRoute::INSTANCE;
    // The map turns with the car, so the way ahead is always up.
    EXPECT_TRUE(IsNear(scene.mapCamera->object->Up(), scene.playerCar->Forward()));

    Ridu2017GPS::SetJourney({110, 0, -70});
    PlaySteps(1);
    const float length = Ridu2017GPSRoute::GetDistance();
    // The streets run 330 along z and 226 along x, 556 in all. A straight line would be about 400,
    // well outside the tolerance.
    EXPECT_NEAR(length, 330 + 226, 60);
    // The line's pattern repeats every 50 units, about 11 times here, so it is not stretched on
    // longer routes.
    EXPECT_NEAR(route->lineRenderer->material->uvScale.x, length / 50, 0.01f);
    EXPECT_TRUE(IsNear(route->lineRenderer->points.front(), {-116, 60, -400}));
    EXPECT_FALSE(route->noSignal->IsActive());

    scene.playerCar->SetPosition(OpenCityPlan().parkLoop.waypoints[4]);
    PlaySteps(1);
    EXPECT_TRUE(route->noSignal->IsActive());
    EXPECT_EQ(Ridu2017GPSRoute::GetDistance(), 0);

    Ridu2017GPS::DeactiveJourney();
    // No step is played before this, so ending the journey must hide the sign by itself.
    EXPECT_FALSE(route->noSignal->IsActive());
}

}  // namespace
}  // namespace kerb
