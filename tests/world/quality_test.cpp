/*
 * Tests how the quality manager picks a level from the frame rate. Watched sets up the cameras and
 * the lists of object names, plays a frame and starts the detection. PlayAt then passes chosen
 * frame lengths to the loop, so the results do not depend on the speed of the machine that runs
 * the test.
 */
#include "world/quality.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/time/loop.h"
#include "support/play.h"

namespace kerb {
namespace {

struct Watched {
    Watched() {
        manager->cameraOut = manager->object->Add<Camera>();
        manager->cameraIn = NewObject("Cockpit")->Add<Camera>();
        // Houses is in all three lists and Benches in the high one alone, so a step down to medium
        // hides just the benches. "Missing" names an object that does not exist, which must do no
        // harm.
        manager->uLowObjectsNames = {"Houses"};
        manager->medObjectsNames = {"Houses", "Missing"};
        manager->highObjectsNames = {"Houses", "Benches"};
        PlayFrames();
        manager->DetectQuality();
    }

    static void PlayAt(double framesPerSecond, double seconds) {
        for (double played = 0; played < seconds; played += 1 / framesPerSecond)
            Loop::Frame(1 / framesPerSecond);
    }

    Ref<Object> houses = NewObject("Houses");
    Ref<Object> benches = NewObject("Benches");
    Ref<Ridu2017CameraCullDistanceManager> manager =
        NewObject("Camera")->Add<Ridu2017CameraCullDistanceManager>();
};

TEST(Quality, StepsDownOncePerSlowWindowToTheLowestLevel) {
    Watched watched;
    Watched::PlayAt(40, 5.2);
    EXPECT_EQ(watched.manager->GetQualityName(), "Medium Quality");
    EXPECT_TRUE(watched.houses->IsActive() && !watched.benches->IsActive());

    // The first 5.2 s gave one step down; these 10.2 s leave room for the remaining ones to level
    // 0, where the watch ends.
    Watched::PlayAt(40, 10.2);
    EXPECT_EQ(watched.manager->quality, 0);
    EXPECT_EQ(watched.manager->cameraIn->farClip, 150);
    EXPECT_FALSE(watched.manager->qDetectorIsActive);
}

TEST(Quality, AGoodWindowEndsTheWatchAlsoOnAFastDisplay) {
    Screen::SetRefreshRate(144);
    Screen::SetTargetFrameRate(60);
    Watched watched;
    Watched::PlayAt(60, 5.2);
    // Eleven slow seconds would be long enough to lower the level if the watch were still on.
    Watched::PlayAt(20, 11);
    EXPECT_EQ(watched.manager->quality, 3);
}

TEST(Quality, APauseDoesNotSpoilTheMean) {
    Watched watched;
    Time::SetScale(0);
    // If these ten frames of 1/60 s were counted, 40 frames in about 1.17 s would lift the mean to
    // about 34.
    PlayFrames(10);
    Time::SetScale(1);
    Watched::PlayAt(30, 1);
    EXPECT_NEAR(watched.manager->currentAverageFps, 30, 0.1f);
}

}  // namespace
}  // namespace kerb
